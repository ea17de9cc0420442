#include "framework/utils/UiRectUtil.h"

#include "engine/math/Mathf.h"
#include "framework/query/NullReferenceError.h"

namespace vq {

using engine::Mathf;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

Vector2 UiRectUtil::Round(Vector2 value) { return {Mathf::Round(value.x), Mathf::Round(value.y)}; }

Vector3 UiRectUtil::Round(Vector3 value) { return {Mathf::Round(value.x), Mathf::Round(value.y), Mathf::Round(value.z)}; }

void UiRectUtil::LocalMirrorByX(Transform* object) {
    if (!object) throw NullReferenceError();
    Vector3 p = object->localPosition();
    object->SetLocalPosition({-p.x, p.y, p.z});
}

void UiRectUtil::LocalMirrorByY(Transform* object) {
    if (!object) throw NullReferenceError();
    Vector3 p = object->localPosition();
    object->SetLocalPosition({p.x, -p.y, p.z});
}

void UiRectUtil::LocalMirroByXY(Transform* object) {
    LocalMirrorByX(object);
    LocalMirrorByY(object);
}

}  // namespace vq
