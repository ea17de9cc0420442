#pragma once

#include "framework/observable/Observable.h"

namespace vq {

/// A model setter: stores the value and notifies only when it differs from the stored one.
template <class T>
void SetObserved(Observable& model, T& field, T value) {
    if (field == value) return;
    field = value;
    model.SetChanged();
}

}  // namespace vq
