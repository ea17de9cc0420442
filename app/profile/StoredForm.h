#pragma once
// The names and member types under which the profile's records, lists and map are stored in the
// profile file: the game's own classes by bare name in the game's library, the list, map, pair
// and comparer forms of the base library by their qualified generic names.

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/profile/PlayerFile.h"
#include "app/profile/ProfileFileError.h"
#include "app/profile/RecordSchema.h"
#include "platform/nrbf/MemberType.h"

namespace vq::stored {

using platform::nrbf::MemberType;
using platform::nrbf::PrimitiveType;

inline const std::string Lib = PlayerFile::AssemblyName;
inline const std::string Int32Name = "System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
inline const std::string DictionaryName = "System.Collections.Generic.Dictionary`2[[" + Int32Name + "],[" + Int32Name + "]]";
inline const std::string ComparerName = "System.Collections.Generic.GenericEqualityComparer`1[[" + Int32Name + "]]";
inline const std::string PairName = "System.Collections.Generic.KeyValuePair`2[[" + Int32Name + "],[" + Int32Name + "]]";

// What a list element is stored as.
template <class T>
struct Element;
template <>
struct Element<int> {
    static std::string QualifiedName() { return Int32Name; }
    static MemberType ItemsType() { return MemberType::OfPrimitiveArray(PrimitiveType::Int32); }
    static MemberType Type() { return MemberType::OfPrimitive(PrimitiveType::Int32); }
};
template <class T>
    requires StoredEnum<T> || StoredRecord<T>
struct Element<T> {
    static const char* Name() {
        if constexpr (StoredEnum<T>) return EnumName<T>::Name;
        else return Record<T>::Name;
    }
    static std::string QualifiedName() { return std::string(Name()) + ", " + Lib; }
    static MemberType ItemsType() { return MemberType::OfClass(std::string(Name()) + "[]", Lib); }
    static MemberType Type() { return MemberType::OfClass(Name(), Lib); }
};
template <class R>
struct Element<std::shared_ptr<R>> : Element<R> {};

template <class T>
const std::string& ListName() {
    static const std::string name = "System.Collections.Generic.List`1[[" + Element<T>::QualifiedName() + "]]";
    return name;
}

/// A record's stored members: their names and declared types, in the order of its field list.
using StoredMembers = std::vector<std::pair<const char*, MemberType>>;

class MemberTypeList {
public:
    void Field(const char* n, const Text&) { Add(n, MemberType::OfString()); }
    void Field(const char* n, const int&) { Add(n, MemberType::OfPrimitive(PrimitiveType::Int32)); }
    void Field(const char* n, const uint32_t&) { Add(n, MemberType::OfPrimitive(PrimitiveType::UInt32)); }
    void Field(const char* n, const bool&) { Add(n, MemberType::OfPrimitive(PrimitiveType::Boolean)); }
    void Field(const char* n, const platform::DateTime&) { Add(n, MemberType::OfPrimitive(PrimitiveType::DateTime)); }
    template <class T>
        requires StoredEnum<T> || StoredRecord<T>
    void Field(const char* n, const T&) {
        Add(n, Element<T>::Type());
    }
    template <class R>
    void Field(const char* n, const std::shared_ptr<R>&) {
        Add(n, Element<R>::Type());
    }
    template <class T>
    void Field(const char* n, const List<T>&) {
        Add(n, MemberType::OfSystemClass(ListName<T>()));
    }
    void Field(const char* n, const Dictionary<int, int>&) { Add(n, MemberType::OfSystemClass(DictionaryName)); }
    void Array(const char* n, const List<bool>&) { Add(n, MemberType::OfPrimitiveArray(PrimitiveType::Boolean)); }

    StoredMembers members;

private:
    void Add(const char* n, MemberType t) { members.emplace_back(n, std::move(t)); }
};

template <class R>
const StoredMembers& MembersOf() {
    static const StoredMembers members = [] {
        MemberTypeList list;
        R sample{};
        Record<R>::Visit(list, std::as_const(sample));
        return std::move(list.members);
    }();
    return members;
}

/// The classes a profile file may hold; `library` is empty for the base library's own.
inline bool IsAccepted(std::string_view className, std::string_view library) {
    using Names = std::set<std::string, std::less<>>;
    static const Names own = [] {
        Names names;
        for (const char* n : {EnumName<TrophyType>::Name, EnumName<LeaguePosition>::Name, EnumName<LeagueDivisions>::Name,
                              EnumName<DailyMissionsType>::Name, EnumName<DailyEventsType>::Name,
                              EnumName<MonthlyEventGameResult>::Name, Record<DailyRewardData>::Name, Record<BonusData>::Name,
                              Record<MonthlyEventData>::Name, Record<DailyGamesData>::Name, Record<TrakingEventsData>::Name,
                              Record<WeekendPiggyData>::Name, Record<TrophyRoomItem>::Name, Record<LeaguePlayer>::Name,
                              Record<LeaguesData>::Name, Record<DailyMissionsData>::Name, Record<DailyMission>::Name,
                              Record<DailyEventsData>::Name, Record<DailyEvent>::Name, Record<Player>::Name})
            names.emplace(n);
        return names;
    }();
    static const Names system = {ListName<int>(), ListName<TrophyRoomItem>(), ListName<LeaguePlayer>(),
                                 ListName<MonthlyEventGameResult>(), ListName<std::shared_ptr<DailyMission>>(),
                                 ListName<std::shared_ptr<DailyEvent>>(), DictionaryName, ComparerName, PairName};
    if (library.empty()) return system.find(className) != system.end();
    return library == Lib && own.find(className) != own.end();
}

/// The bucket count stored for a map of `count` pairs: a prime of at least 3 and the count (the base
/// library's reader drops every pair of a map stored with 0).
inline int HashSize(int count) {
    auto prime = [](int n) {
        for (int d = 2; d * d <= n; ++d)
            if (n % d == 0) return false;
        return true;
    };
    int n = count < 3 ? 3 : count;
    while (!prime(n)) ++n;
    return n;
}

/// The limits a profile file is read under.
inline constexpr int MaxDepth = 8;
inline constexpr size_t MaxElements = 1 << 18;
inline constexpr size_t MaxObjects = 1 << 18;

/// Where a value sits in the profile, spelt out only for error messages.
struct Path {
    const Path* parent;
    const char* member;
    int index = -1;
    std::string str() const {
        std::string s = parent ? parent->str() + "." : std::string();
        s += member;
        if (index >= 0) s.append("[").append(std::to_string(index)).append("]");
        return s;
    }
};

[[noreturn]] inline void Bad(const Path& where, const std::string& what) { throw ProfileFileError(where.str() + ": " + what); }

}  // namespace vq::stored
