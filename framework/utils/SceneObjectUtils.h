#pragma once
// Searching and changing trees of scene objects. A missing object where one is needed throws
// NullReferenceError. Names compare case-insensitively over ASCII letters.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/Camera.h"
#include "engine/fx/Renderer.h"
#include "engine/physics/BoxCollider.h"
#include "framework/query/NullReferenceError.h"

namespace vq {

class SceneObjectUtils {
public:
    using GameObject = engine::GameObject;
    using Transform = engine::Transform;

    /// On an object whose own active flag is on: first on each child, then the alpha of the
    /// object's own colour (r, g, b kept): its sprite renderer's, else its interface graphic's,
    /// else its renderer's own material "_Color". An inactive object (children included) is left alone.
    static void setAlpha(GameObject* object, float alpha);
    /// Sets local z to 0 on every object of the tree, children before their parent.
    static void AlignZ(GameObject* root);
    /// The first direct child named exactly name (case-sensitive), or none.
    static GameObject* childByName(GameObject* parent, std::string_view name);
    /// The state names of the object's legacy animation component, in the component's order.
    static std::vector<std::string> getAnimationsNames(GameObject* object);
    /// A random one of the state names containing `name` (ignoring case); "Walk" falls back to "Fly". Throws
    /// std::out_of_range when no name matches.
    static std::string getRandomAnimation(GameObject* object, std::string_view name);
    /// Sets the layer where it differs, then on each child.
    static void setLayer(GameObject* object, int layer);
    /// Sets the layer of the component's object, then of each child.
    static void setLayer(engine::Component* component, int layer);

    /// Destroys every component of type T on the parent and its active descendants (at the end
    /// of the frame).
    template <class T>
    static void DestroyComponentInChilds(GameObject* parent) {
        Require(parent);
        for (T* component : parent->GetComponentsInChildren<T>(false)) engine::Object::Destroy(component);
    }

    /// Depth-first, each object after its children: the first object whose name equals name
    /// ignoring case. Inactive children (and what is below them) are skipped unless
    /// findInactive; the starting object itself is always looked at.
    static GameObject* RecursiveChildByName(GameObject* parent, std::string_view name, bool findInactive);
    static Transform* RecursiveChildByName(Transform* parent, std::string_view name, bool findInactive);
    /// Every object of the tree whose name equals name ignoring case, in the same walk order.
    static std::vector<GameObject*> RecursiveChildsByName(GameObject* parent, std::string_view name, bool findInactive);
    /// Every object whose lower-cased name contains name as given (name itself is not lowered).
    static std::vector<GameObject*> RecursiveChildsContainsName(GameObject* parent, std::string_view name,
                                                                bool findInactive);
    /// The names from the root down to the object, joined with ".".
    static std::string FullNameByPlacement(GameObject* object);
    /// The direct children ordered by name (letters compared ignoring case first).
    static std::vector<Transform*> SortChildByNames(GameObject* object);

    /// Same as intersectBox.
    static bool intersects(engine::BoxCollider* first, engine::BoxCollider* second);
    /// Overlap of two boxes in x and y only (touching edges overlap): each box is centred on its
    /// object's world position plus the collider's centre offset (unrotated, unscaled), with half
    /// its size times the object's world scale on each side.
    static bool intersectBox(engine::BoxCollider* first, engine::BoxCollider* second);

    /// The point, converted to the camera's viewport, lies within 0 to 1 on x and y (ends
    /// included); depth is not looked at, so a point behind the camera can pass.
    static bool CheckPositionInCameraView(engine::Camera* camera, engine::Vector3 position);

    /// Both corners of the renderer's world bounds (minimum first) pass CheckPositionInCameraView.
    static bool IsObjectInCameraView(engine::Camera* camera, engine::Renderer* renderer);

    /// The component of type T on the object, else on its nearest ancestor that has one; none
    /// for a missing object.
    template <class T>
    static T* FindInParents(GameObject* object) {
        if (!object) return nullptr;
        for (Transform* t = object->transform(); t; t = t->parent())
            if (T* c = t->gameObject()->GetComponent<T>()) return c;
        return nullptr;
    }

private:
    template <class P>
    static void Require(P* p) {
        if (!p) throw NullReferenceError();
    }
};

}  // namespace vq
