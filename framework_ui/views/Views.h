#pragma once
// View bases: a per-frame view, and a view bound to an observable model.

#include <memory>

#include "framework/base/MonoScheduledBehaviour.h"
#include "framework/observable/Observable.h"

namespace OrvaneGames::UI {

class UIView : public vq::MonoScheduledBehaviour {
public:
    /// The scheduled step, then OnUpdate once.
    void Tick() final { MonoScheduledBehaviour::Tick(); }
};

/// Registered with at most one model at a time; releasing the view unregisters it.
template <class T>
class UIViewWithModel : public UIView, public vq::Observer {
public:
    void OnObjectChanged(vq::Observable*) final { OnModelChanged(); }
    const std::shared_ptr<T>& Model() const { return _model; }
    /// Leaves the old model, takes the new one and applies it.
    virtual void SetModel(std::shared_ptr<T> model) {
        if (auto* old = dynamic_cast<vq::Observable*>(_model.get())) old->RemoveObserver(this);
        _model = std::move(model);
        if (_model) {
            if (auto* observable = dynamic_cast<vq::Observable*>(_model.get())) observable->AddObserver(this);
            ApplyModel();
            OnModelChanged();
        }
    }
    void OnReleaseResources() final {
        UIView::OnReleaseResources();
        ReleaseViewResources();
        SetModel(nullptr);
    }

protected:
    virtual void ReleaseViewResources() {}
    virtual void ApplyModel() {}
    virtual void OnModelChanged() {}

    std::shared_ptr<T> _model;
};

}  // namespace OrvaneGames::UI
