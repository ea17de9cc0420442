#pragma once
// Component types as values: what the engine needs to add a component when all it has is a type held in a
// variable (a rule table, an argument list), to test whether a live component is of that type, and to name it.
// One record per type, made on first use of ComponentType::Of<T>() and kept for the run.

#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

class ComponentType {
public:
    /// The record of T; abstract types can be named and tested against but not added.
    template <class T>
    static const ComponentType& Of() {
        static_assert(std::is_base_of_v<Component, T>);
        static const ComponentType type(typeid(T), [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; },
                                        Factory<T>());
        return type;
    }

    std::type_index id() const { return id_; }
    /// The qualified name, "ns::Type".
    const std::string& fullName() const { return fullName_; }
    /// The name without its namespaces.
    const std::string& shortName() const { return shortName_; }
    bool isAbstract() const { return !add_; }

    /// Whether the component is of this type or derives from it.
    bool IsInstance(const Component& component) const { return isInstance_(component); }
    /// Adds a new component of this type to the object; throws std::logic_error for an abstract type.
    Component* AddTo(GameObject& object) const;

    /// The demangled name of any type.
    static std::string NameOf(const std::type_info& type);
    /// The name after the last "::" outside template arguments.
    static std::string ShortNameOf(const std::string& fullName);

    friend bool operator==(const ComponentType& a, const ComponentType& b) { return a.id_ == b.id_; }

private:
    using Adder = std::function<Component*(GameObject&)>;
    ComponentType(const std::type_info& type, std::function<bool(const Component&)> isInstance, Adder add);

    template <class T>
    static Adder Factory() {
        if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>) {
            return {};
        } else {
            return [](GameObject& go) -> Component* { return go.AddComponent<T>(); };
        }
    }

    std::type_index id_;
    std::string fullName_;
    std::string shortName_;
    std::function<bool(const Component&)> isInstance_;
    Adder add_;
};

}  // namespace engine
