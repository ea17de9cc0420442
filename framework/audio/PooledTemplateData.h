#pragma once
// The pool's record of one template: its free objects (taken from the end of the list) and the taken or
// waiting ones.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "framework/audio/ITemplateObjectPool.h"
#include "framework/audio/PooledObjectData.h"

namespace vq {

template <class T, class O>
class PooledTemplateData {
public:
    virtual ~PooledTemplateData() = default;

    /// The template's name (its key).
    std::string name;
    /// Key of the template in the engine's template registry.
    std::string templateKey;
    std::vector<std::shared_ptr<O>> availableObjects;
    std::vector<std::shared_ptr<O>> unavailableObjects;
    ITemplateObjectPool<T>* pool = nullptr;
    /// Next running number given to a new object.
    int index = 0;
    /// Objects made by the editor-time fill.
    int count = 1;
    bool isLocked = false;

    /// Connects the records as saved with the scene: references, and the numbering of the free objects.
    void Init() {
        int n = 0;
        for (auto& rec : availableObjects) {
            if (!rec) continue;
            Connect(*rec);
            rec->index = n++;
        }
        for (auto& rec : unavailableObjects)
            if (rec) Connect(*rec);
        index = static_cast<int>(availableObjects.size());
    }

    /// A free object (the newest given back first), or a new one; none when the template cannot be built.
    T* GetOrCreateObject() {
        std::shared_ptr<O> taken;
        for (auto i = static_cast<std::ptrdiff_t>(availableObjects.size()) - 1; i >= 0; --i) {
            auto rec = availableObjects[static_cast<std::size_t>(i)];
            if (!rec) {
                engine::Debug::LogError("poobData is null. poolname " + name);
                availableObjects.erase(availableObjects.begin() + i);
                continue;
            }
            availableObjects.erase(availableObjects.begin() + i);
            if (!rec->poob) continue;  // destroyed meanwhile: dropped
            taken = std::move(rec);
            break;
        }
        if (!taken) {
            taken = MakeObject();
            if (!taken) return nullptr;
        }
        T* obj = taken->poob.get();
        obj->gameObject()->name = name + "_" + std::to_string(taken->index);
        taken->isTaken = true;
        if (auto* p = taken->IPoob()) p->OnObjectTakenFromPool();
        if (pool && pool->ActivateOnSpawn()) obj->gameObject()->SetActive(true);
        unavailableObjects.push_back(taken);
        return obj;
    }

    /// Takes an object back: at once, or after the pool's availability delay (see Step).
    void ReturnObject(T* obj) {
        auto it = std::find_if(unavailableObjects.begin(), unavailableObjects.end(),
                               [obj](const std::shared_ptr<O>& r) { return r && r->poob.get() == obj; });
        if (it == unavailableObjects.end() || !(*it)->isTaken) return;
        std::shared_ptr<O> rec = *it;
        bool delayed = pool && pool->DelayObjectAvailabilityBy() > 0;
        if (!delayed) unavailableObjects.erase(it);
        if (!rec->poob) {
            engine::Debug::LogError("poobData.poob is null");
            return;
        }
        Prepare(*rec);
        if (delayed) return;
        Returning(*rec);
        availableObjects.push_back(rec);
    }

    /// Makes given-back objects available once their delay has passed.
    void Step(float deltaTime) {
        for (auto i = static_cast<std::ptrdiff_t>(unavailableObjects.size()) - 1; i >= 0; --i) {
            if (i >= static_cast<std::ptrdiff_t>(unavailableObjects.size())) continue;
            auto rec = unavailableObjects[static_cast<std::size_t>(i)];
            if (!rec || rec->isTaken) continue;
            rec->elapasedTime += deltaTime;
            float delay = pool ? pool->DelayObjectAvailabilityBy() : 0.0f;
            if (rec->elapasedTime >= delay) {
                unavailableObjects.erase(unavailableObjects.begin() + i);
                if (!rec->poob) continue;
                Returning(*rec);
                availableObjects.push_back(rec);
            }
        }
    }

    /// Editor-time fill: new lists holding n inactive objects.
    void Fill(int n) {
        availableObjects.clear();
        unavailableObjects.clear();
        for (int i = 0; i < n; ++i)
            if (auto rec = MakeObject()) {
                rec->poob->gameObject()->SetActive(false);
                availableObjects.push_back(std::move(rec));
            }
    }

    /// Destroys every object of the record and empties its lists.
    void Clear() {
        for (auto* list : {&availableObjects, &unavailableObjects}) {
            for (auto& rec : *list)
                if (rec && rec->poob) engine::Object::Destroy(rec->poob->gameObject());
            list->clear();
        }
    }

private:
    void Connect(O& rec) {
        if (auto* p = rec.IPoob()) {
            p->SetTemplateReference(templateKey);
            p->SetPoolReference(pool);
        }
    }

    /// Builds a new object from the template and runs the created-object step.
    std::shared_ptr<O> MakeObject() {
        engine::GameObject* go = engine::Templates::Instantiate(templateKey);
        if (!go) return nullptr;
        T* obj = go->GetComponent<T>();
        if (!obj) {
            engine::Debug::LogError("Pool " + name + ": template '" + templateKey + "' has no pooled component");
            engine::Object::Destroy(go);
            return nullptr;
        }
        auto rec = std::make_shared<O>(obj);
        Created(*rec);
        return rec;
    }

    void Created(O& rec) {
        Connect(rec);
        engine::Transform* t = rec.poob->transform();
        engine::Vector3 templateScale = t->localScale();
        if (pool && pool->PoolObjectsParent()) {
            t->SetParent(pool->PoolObjectsParent(), true);
            if (pool->KeepTemplateLocalScale()) t->SetLocalScale(templateScale);
        }
        rec.isTaken = false;
        rec.index = index++;
    }

    void Prepare(O& rec) {
        rec.poob->gameObject()->SetActive(false);
        rec.isTaken = false;
        rec.elapasedTime = 0;
    }

    void Returning(O& rec) {
        if (pool && pool->ReturnToParent()) rec.poob->transform()->SetParent(pool->PoolObjectsParent(), true);
        if (auto* p = rec.IPoob()) p->OnObjectReturnToPool();
    }
};

}  // namespace vq
