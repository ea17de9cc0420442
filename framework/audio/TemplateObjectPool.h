#pragma once
// A pool of objects made from templates, reused instead of rebuilt. P is the per-template record (derived from
// PooledTemplateData<T, O>), O the per-object record (derived from PooledObjectData<T>).

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "framework/audio/ITemplateObjectPool.h"
#include "framework/audio/PooledTemplateData.h"

namespace vq {

template <class T, class P, class O>
class TemplateObjectPool : public ITemplateObjectPool<T> {
public:
    std::string poolName;
    /// Template keys from which the editor-time set-up makes the records.
    std::vector<std::string> templatesToPool;
    std::vector<P> poolTemplateDataList;
    engine::Ref<engine::Transform> poolObjectsParent;
    bool returnToParent = false;
    bool keepTemplateLocalScale = true;
    bool activateOnSpawn = true;
    bool isSingleTemplateHolder = false;
    float delayObjectAvailabilityBy = 0;

    engine::Transform* PoolObjectsParent() const override { return poolObjectsParent.get(); }
    bool KeepTemplateLocalScale() const override { return keepTemplateLocalScale; }
    bool ActivateOnSpawn() const override { return activateOnSpawn; }
    bool ReturnToParent() const override { return returnToParent; }
    float DelayObjectAvailabilityBy() const override { return delayObjectAvailabilityBy; }

    void ReturnObject(T* obj) override {
        if (isSingleTemplateHolder && !poolTemplateDataList.empty()) {
            poolTemplateDataList.front().ReturnObject(obj);
            return;
        }
        if (!obj) return;
        auto* p = dynamic_cast<IPoolableObject<T>*>(obj);
        if (!p) return;
        for (auto& rec : poolTemplateDataList)
            if (rec.templateKey == p->TemplateReference()) {
                rec.ReturnObject(obj);
                return;
            }
    }

    /// Editor-time: clears every record (destroying its objects) and makes one record per template.
    virtual void CreateTemplateData() {
        for (auto& rec : poolTemplateDataList) rec.Clear();
        poolTemplateDataList.clear();
        for (auto& key : templatesToPool) {
            P rec;
            rec.pool = this;
            rec.templateKey = key;
            rec.name = key;
            poolTemplateDataList.push_back(std::move(rec));
        }
    }
    /// Editor-time: fills every record with its `count` of inactive objects.
    virtual void PreloadObjects() {
        for (auto& rec : poolTemplateDataList) {
            rec.Clear();
            rec.pool = this;
            rec.Fill(rec.count);
        }
    }

    void Init() {
        isSingleTemplateHolder = poolTemplateDataList.size() == 1;
        for (auto& rec : poolTemplateDataList) {
            rec.pool = this;
            rec.Init();
        }
    }

    void Step(float deltaTime) {
        for (auto& rec : poolTemplateDataList) rec.Step(deltaTime);
    }

    /// An object of the only template; none when the pool holds several templates (or none).
    T* CreateObject() {
        if (!isSingleTemplateHolder || poolTemplateDataList.empty()) return nullptr;
        return poolTemplateDataList.front().GetOrCreateObject();
    }

    bool AllObjectsAvailable() const {
        for (auto& rec : poolTemplateDataList)
            for (auto& o : rec.unavailableObjects)
                if (o) return false;
        return true;
    }
};

}  // namespace vq
