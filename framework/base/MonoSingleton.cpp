/*
 * Supplies the parts of the singletons that do not depend on T: the shared root and readable type
 * names.
 */
#include "framework/base/MonoSingleton.h"

namespace vq {

engine::GameObject* MonoSingletonBase::GetRootObject() {
    if (engine::GameObject* live = _rootObject.get()) return live;
    engine::GameObject* found = engine::GameObject::Find(ROOT_NAME);
    if (!found) {
        found = engine::GameObject::Create(ROOT_NAME);
        engine::Object::DontDestroyOnLoad(found);
    }
    _rootObject = found;
    return found;
}

std::string MonoSingletonBase::TypeName(const std::type_info& t) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter; on failure the
    // mangled name is returned.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(t.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(t.name());
}

}  // namespace vq
