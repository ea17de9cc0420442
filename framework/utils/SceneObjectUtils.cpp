/*
 * Searches, changes and measures objects in the scene tree. The recursive searches share one walk
 * that handles children before their parent and can skip inactive branches; a callback decides
 * what to keep and when to stop. Alpha, depth and layer changes recurse on their own and alter the
 * objects in place. The remaining functions test boxes and points against each other or the
 * camera, and list or pick animation states by name.
 */
#include "framework/utils/SceneObjectUtils.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <stdexcept>

#include "engine/anim/Animation.h"
#include "engine/core/Random.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/ui/Graphic.h"

namespace vq {

using engine::GameObject;
using engine::Transform;

namespace {

// The cast to unsigned char is required: std::tolower is undefined for negative char values other
// than EOF.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) { return a.size() == b.size() && Lower(a) == Lower(b); }

/// Walks the tree, each object after its children, skipping inactive children unless findInactive;
/// visit returns true to stop the walk.
bool WalkChildrenFirst(Transform* node, bool findInactive, const std::function<bool(Transform*)>& visit) {
    // Only children are tested for being inactive, so the node the walk starts from is visited
    // even when it is inactive itself. Skipping a child skips everything below it.
    for (Transform* child : node->children()) {
        if (!findInactive && !child->gameObject()->activeSelf()) continue;
        // Passes the stop signal up through every level, so no further sibling or ancestor is
        // visited.
        if (WalkChildrenFirst(child, findInactive, visit)) return true;
    }
    return visit(node);
}

std::vector<GameObject*> Collect(GameObject* parent, bool findInactive, const std::function<bool(const std::string&)>& match) {
    if (!parent) throw NullReferenceError();
    std::vector<GameObject*> found;
    // The callback returns false each time, so the whole tree is walked. Matches are listed
    // children first, and parent itself comes last if its name matches.
    WalkChildrenFirst(parent->transform(), findInactive, [&](Transform* t) {
        if (match(t->gameObject()->name)) found.push_back(t->gameObject());
        return false;
    });
    return found;
}

/// Text order of names: letters compared ignoring case first, then lower case before upper case.
bool NameBefore(const std::string& a, const std::string& b) {
    // Ignoring case puts "apple" before "Banana", where a plain byte comparison would put the
    // capital first.
    std::string la = Lower(a), lb = Lower(b);
    if (la != lb) return la < lb;
    // Equal lower-case forms mean equal lengths, so b[i] is valid. "ab" and "aB" first differ at
    // index 1, where the lower-case letter wins and "ab" comes first.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return std::islower(static_cast<unsigned char>(a[i])) != 0;
    // Identical names are not before each other, as std::sort requires of its comparison.
    return false;
}

}  // namespace

void SceneObjectUtils::setAlpha(GameObject* object, float alpha) {
    Require(object);
    // An inactive object ends the recursion here, so its children keep their alpha even if they
    // are active themselves.
    if (!object->activeSelf()) return;
    for (Transform* child : object->transform()->children()) setAlpha(child->gameObject(), alpha);
    // Replaces alpha and leaves the color channels alone; the old alpha is not multiplied in.
    auto withAlpha = [alpha](engine::Color c) { return engine::Color(c.r, c.g, c.b, alpha); };
    // The first component found in this order is the one changed, and the others on the same
    // object are left as they are. The material is the last resort, for a renderer that is not a
    // SpriteRenderer.
    if (auto* sprite = object->GetComponent<engine::SpriteRenderer>()) {
        sprite->SetColor(withAlpha(sprite->color()));
    } else if (auto* graphic = object->GetComponent<engine::Graphic>()) {
        graphic->SetColor(withAlpha(graphic->color()));
    } else if (auto* renderer = object->GetComponent<engine::Renderer>()) {
        std::shared_ptr<engine::Material> material = renderer->material();
        // Not every material has this property, so it is looked up before being read and written.
        if (material && material->HasProperty("_Color")) material->SetColor("_Color", withAlpha(material->GetColor("_Color")));
    }
}

void SceneObjectUtils::AlignZ(GameObject* root) {
    Require(root);
    for (Transform* child : root->transform()->children()) AlignZ(child->gameObject());
    // x and y are kept. Since every level gets a local z of 0, root and all its descendants are
    // flattened, inactive ones included.
    engine::Vector3 p = root->transform()->localPosition();
    root->transform()->SetLocalPosition({p.x, p.y, 0.0f});
}

// Looks at direct children only, active or not, and compares names with case. The first match in
// child order wins; without one the result is null.
GameObject* SceneObjectUtils::childByName(GameObject* parent, std::string_view name) {
    Require(parent);
    for (Transform* child : parent->transform()->children())
        if (child->gameObject()->name == name) return child->gameObject();
    return nullptr;
}

void SceneObjectUtils::setLayer(GameObject* object, int layer) {
    Require(object);
    if (object->layer != layer) object->layer = layer;
    // Descends even where the layer already matched, because children may be on other layers.
    for (int i = 0; i < object->transform()->childCount(); ++i) setLayer(object->transform()->GetChild(i)->gameObject(), layer);
}

void SceneObjectUtils::setLayer(engine::Component* component, int layer) {
    Require(component);
    component->gameObject()->layer = layer;
    Transform* t = component->transform();
    // The cast selects this same overload, with the child's transform standing in as its
    // component.
    for (int i = 0; i < t->childCount(); ++i) setLayer(static_cast<engine::Component*>(t->GetChild(i)), layer);
}

GameObject* SceneObjectUtils::RecursiveChildByName(GameObject* parent, std::string_view name, bool findInactive) {
    Require(parent);
    // Both overloads give the same match; this one converts between objects and their transforms.
    Transform* found = RecursiveChildByName(parent->transform(), name, findInactive);
    return found ? found->gameObject() : nullptr;
}

Transform* SceneObjectUtils::RecursiveChildByName(Transform* parent, std::string_view name, bool findInactive) {
    Require(parent);
    Transform* found = nullptr;
    WalkChildrenFirst(parent, findInactive, [&](Transform* t) {
        // Returning true ends the walk at the first match in children-first order. If "Arm"
        // contains "Hand" and that contains "hand", a search for "hand" finds the inner one. The
        // starting object is tested last and can be the result.
        if (!SameIgnoringCase(t->gameObject()->name, name)) return false;
        found = t;
        return true;
    });
    return found;
}

std::vector<GameObject*> SceneObjectUtils::RecursiveChildsByName(GameObject* parent, std::string_view name,
                                                                 bool findInactive) {
    return Collect(parent, findInactive, [&](const std::string& n) { return SameIgnoringCase(n, name); });
}

std::vector<GameObject*> SceneObjectUtils::RecursiveChildsContainsName(GameObject* parent, std::string_view name,
                                                                       bool findInactive) {
    return Collect(parent, findInactive, [&](const std::string& n) { return Lower(n).find(name) != std::string::npos; });
}

std::string SceneObjectUtils::FullNameByPlacement(GameObject* object) {
    Require(object);
    std::string name = object->name;
    // Each ancestor is put in front, so the path reads from the root down: "Root.Arm.Hand".
    for (Transform* t = object->transform()->parent(); t; t = t->parent()) name = t->gameObject()->name + "." + name;
    return name;
}

std::vector<Transform*> SceneObjectUtils::SortChildByNames(GameObject* object) {
    Require(object);
    // A separate list is sorted, so the order of the children in the scene stays the same.
    // Children with identical names may come out in any order among themselves.
    std::vector<Transform*> children = object->transform()->children();
    std::sort(children.begin(), children.end(),
              [](Transform* a, Transform* b) { return NameBefore(a->gameObject()->name, b->gameObject()->name); });
    return children;
}

bool SceneObjectUtils::IsObjectInCameraView(engine::Camera* camera, engine::Renderer* renderer) {
    Require(renderer);
    engine::Renderer::Bounds b = renderer->bounds();
    // Both opposite corners of the bounds must be in view. An object with one of them outside
    // gives false even while part of it shows.
    return CheckPositionInCameraView(camera, b.min()) && CheckPositionInCameraView(camera, b.max());
}

bool SceneObjectUtils::intersects(engine::BoxCollider* first, engine::BoxCollider* second) {
    return intersectBox(first, second);
}

bool SceneObjectUtils::intersectBox(engine::BoxCollider* first, engine::BoxCollider* second) {
    Require(first);
    Require(second);
    auto centre = [](engine::BoxCollider* box) { return box->transform()->position() + box->center(); };
    auto half = [](engine::BoxCollider* box) {
        // Half the box size in world units: size 2 at scale 3 gives 3.
        return engine::Vector3::Scale(box->size(), box->transform()->lossyScale()) * 0.5f;
    };
    engine::Vector3 c1 = centre(first), h1 = half(first), c2 = centre(second), h2 = half(second);
    // The boxes are apart on an axis when one ends before the other begins. Centres 0 and 3 with
    // halves 1 and 2 meet at 1, and such touching counts as an intersection. The z axis is not
    // compared.
    if (c1.x - h1.x > c2.x + h2.x || c1.x + h1.x < c2.x - h2.x) return false;
    if (c1.y - h1.y > c2.y + h2.y || c1.y + h1.y < c2.y - h2.y) return false;
    return true;
}

bool SceneObjectUtils::CheckPositionInCameraView(engine::Camera* camera, engine::Vector3 position) {
    Require(camera);
    engine::Vector3 v = camera->WorldToViewportPoint(position);
    // Viewport coordinates run from 0 to 1 across the view, and points exactly on an edge count as
    // inside.
    return v.x >= 0.0f && v.x <= 1.0f && v.y >= 0.0f && v.y <= 1.0f;
}

std::vector<std::string> SceneObjectUtils::getAnimationsNames(GameObject* object) {
    Require(object);
    auto* animation = object->GetComponent<engine::Animation>();
    // An object without an Animation component is handled like a missing object.
    Require(animation);
    std::vector<std::string> names;
    for (auto* state : animation->states()) names.push_back(state->name());
    return names;
}

std::string SceneObjectUtils::getRandomAnimation(GameObject* object, std::string_view name) {
    auto lower = [](std::string_view text) {
        std::string out(text);
        for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return out;
    };
    const std::string wanted = lower(name);
    std::vector<std::string> found;
    for (auto& n : getAnimationsNames(object))
        if (lower(n).find(wanted) != std::string::npos) found.push_back(n);
    if (found.empty()) {
        // A request for exactly "Walk" falls back to "Fly" when nothing matches. The second call
        // cannot fall back again, so the recursion ends after one step and throws if that fails
        // too.
        if (name == "Walk") return getRandomAnimation(object, "Fly");
        throw std::out_of_range("no animation state matches '" + std::string(name) + "'");
    }
    // The upper bound is exclusive and found is not empty here, so the index is valid.
    return found[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(found.size())))];
}

}  // namespace vq
