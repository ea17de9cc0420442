/*
 * Builds the runtime record of a component type: its names, its instance test and the function
 * that adds it to an object.
 */
#include "engine/core/ComponentType.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace engine {

// The short name is cut from fullName_, so fullName_ must stay declared before shortName_ in the
// class.
ComponentType::ComponentType(const std::type_info& type, std::function<bool(const Component&)> isInstance, Adder add)
    : id_(type), fullName_(NameOf(type)), shortName_(ShortNameOf(fullName_)), isInstance_(std::move(isInstance)),
      add_(std::move(add)) {}

Component* ComponentType::AddTo(GameObject& object) const {
    if (!add_) throw std::logic_error("Cannot add a component of abstract type " + fullName_);
    return add_(object);
}

std::string ComponentType::NameOf(const std::type_info& type) {
    int status = 0;
    // The demangler allocates with malloc, hence free as the deleter. On failure the raw type name
    // is returned.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string ComponentType::ShortNameOf(const std::string& fullName) {
    // Only separators outside angle brackets count: "ns::Box<a::B>" gives "Box<a::B>".
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < fullName.size(); ++i) {
        char c = fullName[i];
        if (c == '<') ++depth;
        else if (c == '>') --depth;
        else if (depth == 0 && c == ':' && i + 1 < fullName.size() && fullName[i + 1] == ':') start = i + 2;
    }
    std::string name = fullName.substr(start);
    return name;
}

}  // namespace engine
