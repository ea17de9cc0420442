/*
 * Keeps one process-wide store of enumeration members and type annotations, filled by the
 * registrations and read by the lookups. Each of them takes the store's single lock. Lookups
 * return copies of the lists, so a result stays usable after a later registration replaces the
 * entry.
 */
#include "framework/utils/AnnotationRegistry.h"

#include <map>
#include <mutex>
#include <set>

namespace vq {

namespace {

struct TypeEntry {
    std::vector<AttributePtr> attributes;
    std::optional<std::type_index> baseType;
};

struct Store {
    std::mutex lock;
    std::map<std::type_index, std::vector<EnumMemberInfo>> enums;
    std::map<std::type_index, TypeEntry> types;
};

// The local static is built on first use, so registrations made by static initialisers elsewhere
// find it ready.
Store& TheStore() {
    static Store store;
    return store;
}

}  // namespace

void AnnotationRegistry::SetEnum(std::type_index type, std::vector<EnumMemberInfo> members) {
    Store& s = TheStore();
    std::lock_guard<std::mutex> hold(s.lock);
    s.enums[type] = std::move(members);
}

void AnnotationRegistry::RegisterType(std::type_index type, std::vector<AttributePtr> attributes,
                                      std::optional<std::type_index> baseType) {
    Store& s = TheStore();
    std::lock_guard<std::mutex> hold(s.lock);
    // A second registration replaces the annotations and the base type together; nothing is
    // merged.
    s.types.insert_or_assign(type, TypeEntry{std::move(attributes), baseType});
}

std::vector<EnumMemberInfo> AnnotationRegistry::EnumMembers(std::type_index enumType) {
    Store& s = TheStore();
    std::lock_guard<std::mutex> hold(s.lock);
    auto it = s.enums.find(enumType);
    return it == s.enums.end() ? std::vector<EnumMemberInfo>{} : it->second;
}

std::vector<AttributePtr> AnnotationRegistry::TypeAttributes(std::type_index type) {
    Store& s = TheStore();
    std::lock_guard<std::mutex> hold(s.lock);
    std::vector<AttributePtr> result;
    std::set<std::type_index> seen;  // a base chain declared in a loop ends all the same
    std::optional<std::type_index> current = type;
    // If A names B as its base and B names A, the walk takes A, then B, and stops when A cannot be
    // inserted again.
    while (current && seen.insert(*current).second) {
        auto it = s.types.find(*current);
        // An unregistered base ends the walk, and what was gathered so far is still returned.
        if (it == s.types.end()) break;
        result.insert(result.end(), it->second.attributes.begin(), it->second.attributes.end());
        current = it->second.baseType;
    }
    return result;
}

}  // namespace vq
