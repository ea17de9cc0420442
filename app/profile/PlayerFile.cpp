/*
 * Turns a Player into the bytes of the profile file and back, with an object graph as the step in
 * between. Both directions walk the same field lists, Record<R>::Visit: GraphWriter::Build adds a
 * member to the graph for each field, and GraphReader::Fill looks each member up by name and
 * stores it in the record. Nested records, lists and maps recurse through ToValue when writing and
 * through From when reading. The type names at the top serve both directions, so a changed name
 * alters what is written and what is still recognised. Read failures carry the path of the value,
 * beginning with Player.
 */
#include "app/profile/PlayerFile.h"

#include <set>
#include <string>
#include <type_traits>

#include "app/profile/ProfileFileError.h"
#include "app/profile/RecordSchema.h"
#include "platform/nrbf/ArrayObject.h"
#include "platform/nrbf/ClassObject.h"
#include "platform/nrbf/NrbfError.h"
#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfWriter.h"

namespace vq {
namespace {

using namespace platform::nrbf;

// Stored as the library of each of the game's own classes and compared as a whole when reading, so
// changing any part of it makes existing files unreadable.
const std::string Lib = PlayerFile::AssemblyName;
// The names below are compared as exact text, spaces and commas included. Their order here matters
// too: globals of one source file are initialised from top to bottom, and the later names are
// built from this one.
const std::string Int32Name = "System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
const std::string DictionaryName = "System.Collections.Generic.Dictionary`2[[" + Int32Name + "],[" + Int32Name + "]]";
const std::string ComparerName = "System.Collections.Generic.GenericEqualityComparer`1[[" + Int32Name + "]]";
const std::string PairName = "System.Collections.Generic.KeyValuePair`2[[" + Int32Name + "],[" + Int32Name + "]]";

// What a list element is stored as.
template <class T>
struct Element;
// Whole numbers lie directly in a primitive array, with no object around each element. ItemsType
// is the type of the list's array member, Type that of a single element.
template <>
struct Element<int> {
    static std::string QualifiedName() { return Int32Name; }
    static MemberType ItemsType() { return MemberType::OfPrimitiveArray(PrimitiveType::Int32); }
    static MemberType Type() { return MemberType::OfPrimitive(PrimitiveType::Int32); }
};
// Enums and records are both stored as classes of the game's library, so they differ only in where
// the name comes from. The array type is the element's name followed by a pair of square brackets.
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
// A record held by pointer has the same stored type as the record itself; the pointer matters only
// for null, which ToValue and From handle.
template <class R>
struct Element<std::shared_ptr<R>> : Element<R> {};

// The element's qualified name, with its library, is part of the list's name. A list of one
// element type is therefore refused where a list of another is expected, even when both are empty.
template <class T>
std::string ListName() {
    return "System.Collections.Generic.List`1[[" + Element<T>::QualifiedName() + "]]";
}

// Each entry is the class name, a line break and the library, the same key that Read builds for
// its accept test. A new stored record, enum or list type must be entered here as well as in its
// field list, or the test turns it down.
std::set<std::string> AcceptedClasses() {
    std::set<std::string> names;
    for (const char* n : {EnumName<TrophyType>::Name, EnumName<LeaguePosition>::Name, EnumName<LeagueDivisions>::Name,
                          EnumName<DailyMissionsType>::Name, EnumName<DailyEventsType>::Name,
                          EnumName<MonthlyEventGameResult>::Name, Record<DailyRewardData>::Name, Record<BonusData>::Name,
                          Record<MonthlyEventData>::Name, Record<DailyGamesData>::Name, Record<TrakingEventsData>::Name,
                          Record<WeekendPiggyData>::Name, Record<TrophyRoomItem>::Name, Record<LeaguePlayer>::Name,
                          Record<LeaguesData>::Name, Record<DailyMissionsData>::Name, Record<DailyMission>::Name,
                          Record<DailyEventsData>::Name, Record<DailyEvent>::Name, Record<Player>::Name})
        names.insert(std::string(n) + '\n' + Lib);
    // Base library classes are written with an empty library, so their keys end at the line break.
    for (const std::string& n : {ListName<int>(), ListName<TrophyRoomItem>(), ListName<LeaguePlayer>(),
                                 ListName<MonthlyEventGameResult>(), ListName<std::shared_ptr<DailyMission>>(),
                                 ListName<std::shared_ptr<DailyEvent>>(), DictionaryName, ComparerName, PairName})
        names.insert(n + '\n');
    return names;
}

// Builds the graph of one record.
class GraphWriter {
public:
    // Keeps a reference to the object it fills, which must outlive the writer; Build holds both
    // for the length of one walk.
    explicit GraphWriter(ClassObject& o) : o_(o) {}

    // An absent text is still added as a member, of type string with a null value, so it reads
    // back as absent and not as an empty string.
    void Field(const char* n, const Text& t) { o_.Add(n, MemberType::OfString(), t ? Value::String(*t) : Value()); }
    void Field(const char* n, const int& v) { o_.Add(n, MemberType::OfPrimitive(PrimitiveType::Int32), Value::Int32(v)); }
    void Field(const char* n, const uint32_t& v) { o_.Add(n, MemberType::OfPrimitive(PrimitiveType::UInt32), Value::UInt32(v)); }
    void Field(const char* n, const bool& v) { o_.Add(n, MemberType::OfPrimitive(PrimitiveType::Boolean), Value::Bool(v)); }
    void Field(const char* n, const platform::DateTime& v) {
        o_.Add(n, MemberType::OfPrimitive(PrimitiveType::DateTime), Value::DateTimeRaw(v.ToRaw()));
    }
    template <class T>
        requires StoredEnum<T> || StoredRecord<T>
    void Field(const char* n, const T& v) {
        o_.Add(n, Element<T>::Type(), ToValue(v));
    }
    template <class R>
    void Field(const char* n, const std::shared_ptr<R>& r) {
        o_.Add(n, Element<R>::Type(), ToValue(r));
    }
    // Copies the layout of the base library's list: an array, a used size and a change counter.
    // The list 5, 7 becomes items 5 and 7, size 2 and version 0. An absent list becomes a null
    // member, while an empty one becomes an object with an array of length 0.
    template <class T>
    void Field(const char* n, const List<T>& list) {
        if (!list) return o_.Add(n, MemberType::OfSystemClass(ListName<T>()), Value());
        auto items = std::make_shared<ArrayObject>(Element<T>::Type());
        for (const T& e : *list) items->elements.push_back(ToValue(e));
        auto l = std::make_shared<ClassObject>(ListName<T>(), "");
        l->Add("_items", Element<T>::ItemsType(), Value::Array(items));
        l->Add("_size", MemberType::OfPrimitive(PrimitiveType::Int32), Value::Int32(static_cast<int>(list->size())));
        l->Add("_version", MemberType::OfPrimitive(PrimitiveType::Int32), Value::Int32(0));
        o_.Add(n, MemberType::OfSystemClass(ListName<T>()), Value::Object(l));
    }
    // Writes the map as its list of pairs plus the values the base library needs to rebuild its
    // hash table. GraphReader uses only the pairs.
    void Field(const char* n, const Dictionary<int, int>& map) {
        if (!map) return o_.Add(n, MemberType::OfSystemClass(DictionaryName), Value());
        auto d = std::make_shared<ClassObject>(DictionaryName, "");
        auto i32 = MemberType::OfPrimitive(PrimitiveType::Int32);
        d->Add("Version", i32, Value::Int32(map->Count()));
        d->Add("Comparer", MemberType::OfSystemClass(ComparerName), Value::Object(Comparer()));
        // The base library's reader drops every pair when the size is 0, so a filled map gets a prime above its count.
        d->Add("HashSize", i32, Value::Int32(map->Count() ? HashSize(map->Count()) : 0));
        // An empty map gets no pairs member at all, which the reader takes as an empty map rather
        // than an absent one.
        if (map->Count()) {
            auto pairs = std::make_shared<ArrayObject>(MemberType::OfSystemClass(PairName));
            for (const auto& [key, value] : *map) {
                // The last argument marks the pair as a value type, as Build does for value
                // records.
                auto pair = std::make_shared<ClassObject>(PairName, "", true);
                pair->Add("key", i32, Value::Int32(key));
                pair->Add("value", i32, Value::Int32(value));
                pairs->elements.push_back(Value::Object(pair));
            }
            d->Add("KeyValuePairs", MemberType::OfSystemClass(PairName + "[]"), Value::Array(pairs));
        }
        o_.Add(n, MemberType::OfSystemClass(DictionaryName), Value::Object(d));
    }
    // Has its own name because Field would store the flags as a list object. Here they become a
    // bare array of booleans, so the field list must call Array for such a member in both
    // directions.
    void Array(const char* n, const List<bool>& flags) {
        if (!flags) return o_.Add(n, MemberType::OfPrimitiveArray(PrimitiveType::Boolean), Value());
        auto a = std::make_shared<ArrayObject>(MemberType::OfPrimitive(PrimitiveType::Boolean));
        for (bool f : *flags) a->elements.push_back(Value::Bool(f));
        o_.Add(n, MemberType::OfPrimitiveArray(PrimitiveType::Boolean), Value::Array(a));
    }

    // Creates the object for one record and lets the record's field list call back into the
    // writer. The order of that list is the order of the members in the file.
    template <class R>
    static std::shared_ptr<ClassObject> Build(const R& r) {
        auto o = std::make_shared<ClassObject>(Record<R>::Name, Lib, Record<R>::IsValue);
        GraphWriter w(*o);
        Record<R>::Visit(w, r);
        return o;
    }

private:
    static Value ToValue(int v) { return Value::Int32(v); }
    // An enum is stored as an object with a single member, value__, holding its number.
    template <class E>
        requires StoredEnum<E>
    static Value ToValue(E e) {
        auto o = std::make_shared<ClassObject>(EnumName<E>::Name, Lib, true);
        o->Add("value__", MemberType::OfPrimitive(PrimitiveType::Int32), Value::Int32(static_cast<int32_t>(e)));
        return Value::Object(o);
    }
    template <class R>
        requires StoredRecord<R>
    static Value ToValue(const R& r) {
        return Value::Object(Build(r));
    }
    template <class R>
    static Value ToValue(const std::shared_ptr<R>& r) {
        return r ? Value::Object(Build(*r)) : Value();
    }
    // Gives the smallest prime that is at least the count and at least 3: counts 0 to 3 give 3, 4
    // gives 5, and 8 passes over 9 and 10 to give 11. The trial division needs no case for 0 or 1,
    // as it starts at 3.
    static int HashSize(int count) {
        auto prime = [](int n) {
            for (int d = 2; d * d <= n; ++d)
                if (n % d == 0) return false;
            return true;
        };
        int n = count < 3 ? 3 : count;
        while (!prime(n)) ++n;
        return n;
    }
    // One object serves all maps, which works because it has no members that could differ between
    // them.
    std::shared_ptr<ClassObject> Comparer() {
        static const auto shared = std::make_shared<ClassObject>(ComparerName, "");
        return shared;
    }

    ClassObject& o_;
};

// Declared as not returning, so a function with a result, such as As, can end a branch with it.
[[noreturn]] void Bad(const std::string& where, const std::string& what) { throw ProfileFileError(where + ": " + what); }

// Fills one record from its graph.
class GraphReader {
public:
    // Refers to an object inside the graph, which must stay alive while the reader is used. The
    // path is copied, since callers often pass a temporary.
    GraphReader(const ClassObject& o, std::string where) : o_(o), where_(std::move(where)) {}

    // Tells two cases apart: a missing member leaves the text as it was, while a stored null makes
    // it absent.
    void Field(const char* n, Text& t) {
        if (const Value* v = Get(n)) t = v->IsNull() ? Text() : Text(As(n, [&] { return v->AsString(); }));
    }
    void Field(const char* n, int& out) {
        if (const Value* v = Get(n)) out = As(n, [&] { return v->AsInt32(); });
    }
    void Field(const char* n, uint32_t& out) {
        if (const Value* v = Get(n)) out = As(n, [&] { return v->AsUInt32(); });
    }
    void Field(const char* n, bool& out) {
        if (const Value* v = Get(n)) out = As(n, [&] { return v->AsBool(); });
    }
    void Field(const char* n, platform::DateTime& out) {
        if (const Value* v = Get(n)) {
            uint64_t raw = As(n, [&] { return v->AsDateTimeRaw(); });
            // Read translates only NrbfError, so the range error of the date-time type is turned
            // into a profile error here, where the path is known.
            try {
                out = platform::DateTime::FromRaw(raw);
            } catch (const std::out_of_range&) {
                Bad(where_ + "." + n, "date-time out of range");
            }
        }
    }
    template <class T>
        requires StoredEnum<T> || StoredRecord<T>
    void Field(const char* n, T& out) {
        if (const Value* v = Get(n)) {
            // From accepts a null record quietly for the sake of array slots, so a null in a field
            // of its own has to be refused before the call.
            if (v->IsNull()) Bad(where_ + "." + n, "missing value");
            From(*v, out, where_ + "." + n);
        }
    }
    template <class R>
    void Field(const char* n, std::shared_ptr<R>& out) {
        if (const Value* v = Get(n)) From(*v, out, where_ + "." + n);
    }
    // Takes the first _size items and ignores the rest, because the base library's list keeps
    // spare room in its array: 4 slots with size 3 give 3 elements, while size 5 is an error.
    // Without a _size member the list comes out empty.
    template <class T>
    void Field(const char* n, List<T>& out) {
        const Value* v = Get(n);
        if (!v) return;
        std::string where = where_ + "." + n;
        if (v->IsNull()) return out.reset();
        const ClassObject& l = ObjectOf(*v, ListName<T>(), "", where);
        const Value* items = l.Find("_items");
        int size = 0;
        GraphReader(l, where).Field("_size", size);
        if (!items || items->IsNull() || !items->IsArray()) Bad(where, "list without items");
        const auto& elements = items->AsArray()->elements;
        // The sign is tested before the cast, since a negative size would turn into a huge
        // unsigned number.
        if (size < 0 || static_cast<size_t>(size) > elements.size()) Bad(where, "list size beyond its items");
        out = NewList<T>();
        out->reserve(size);
        for (int i = 0; i < size; ++i) {
            T e{};
            // The index becomes part of the path, so an error in the third element ends in [2].
            From(elements[i], e, where + "[" + std::to_string(i) + "]");
            out->push_back(std::move(e));
        }
    }
    void Field(const char* n, Dictionary<int, int>& out) {
        const Value* v = Get(n);
        if (!v) return;
        std::string where = where_ + "." + n;
        if (v->IsNull()) return out.reset();
        const ClassObject& d = ObjectOf(*v, DictionaryName, "", where);
        out = NewDictionary<int, int>();
        const Value* pairs = d.Find("KeyValuePairs");
        if (!pairs || pairs->IsNull()) return;  // a map never filled has no pairs member
        if (!pairs->IsArray()) Bad(where, "pairs are not an array");
        for (const Value& e : pairs->AsArray()->elements) {
            const ClassObject& pair = ObjectOf(e, PairName, "", where);
            // A pair that lacks its key or value member counts as having 0 there.
            int key = 0, value = 0;
            GraphReader pr(pair, where);
            pr.Field("key", key);
            pr.Field("value", value);
            // A repeated key means the file is damaged; it is reported instead of letting one of
            // the two values win.
            if (out->ContainsKey(key)) Bad(where, "key " + std::to_string(key) + " twice");
            out->Add(key, value);
        }
    }
    void Array(const char* n, List<bool>& out) {
        const Value* v = Get(n);
        if (!v) return;
        if (v->IsNull()) return out.reset();
        std::string where = where_ + "." + n;
        if (!v->IsArray()) Bad(where, "not an array");
        out = NewList<bool>();
        for (const Value& e : v->AsArray()->elements) out->push_back(As(n, [&] { return e.AsBool(); }));
    }

    // Checks the class before touching any field, as the object may be the root or sit where
    // another record belongs. Members are then fetched by name, so their order in the file does
    // not matter.
    template <class R>
    static void Fill(const ClassObject& o, R& r, const std::string& where) {
        if (o.name != Record<R>::Name || o.library != Lib) Bad(where, "expected " + std::string(Record<R>::Name));
        GraphReader reader(o, where);
        Record<R>::Visit(reader, r);
    }

private:
    const Value* Get(const char* n) const { return o_.Find(n); }

    // Runs one conversion and replaces the graph library's type error with one that names the
    // member. The return type follows the conversion passed in.
    template <class F>
    auto As(const char* n, F f) const -> decltype(f()) {
        try {
            return f();
        } catch (const NrbfError&) {
            Bad(where_ + "." + n, "value of the wrong type");
        }
    }

    // Checks kind, class name and library together. The returned reference points into the graph
    // and is valid as long as the graph is.
    static const ClassObject& ObjectOf(const Value& v, const std::string& name, const std::string& library,
                                       const std::string& where) {
        if (!v.IsObject()) Bad(where, "expected " + name);
        const ClassObject& o = *v.AsObject();
        if (o.name != name || o.library != library) Bad(where, "expected " + name + ", found " + o.name);
        return o;
    }

    // Elements have no member name to give to As, so the type is tested before the conversion and
    // the error carries the element's path.
    static void From(const Value& v, int& out, const std::string& where) {
        if (!v.IsPrimitive() || v.AsPrimitive().type != PrimitiveType::Int32) Bad(where, "expected a whole number");
        out = v.AsInt32();
    }
    // Goes through a short-lived reader on the enum's object, so a wrong type in value__ is
    // reported under the enum's own path. Without that member the number stays 0.
    template <class E>
        requires StoredEnum<E>
    static void From(const Value& v, E& out, const std::string& where) {
        int raw = 0;
        GraphReader(ObjectOf(v, EnumName<E>::Name, Lib, where), where).Field("value__", raw);
        out = static_cast<E>(raw);
    }
    template <class R>
        requires StoredRecord<R>
    static void From(const Value& v, R& out, const std::string& where) {
        if (v.IsNull()) return;  // an empty slot of a value-record array holds the default
        if (!v.IsObject()) Bad(where, "expected " + std::string(Record<R>::Name));
        Fill(*v.AsObject(), out, where);
    }
    // Starts from a newly made record, so members the file lacks hold that record's defaults and
    // not values left from an earlier one.
    template <class R>
    static void From(const Value& v, std::shared_ptr<R>& out, const std::string& where) {
        if (v.IsNull()) return out.reset();
        if (!v.IsObject()) Bad(where, "expected " + std::string(Record<R>::Name));
        out = std::make_shared<R>();
        Fill(*v.AsObject(), *out, where);
    }

    const ClassObject& o_;
    std::string where_;
};

}  // namespace

std::vector<uint8_t> PlayerFile::Write(const Player& player) { return NrbfWriter::Write(GraphWriter::Build(player)); }

std::shared_ptr<Player> PlayerFile::Read(std::span<const uint8_t> bytes) {
    // Built on the first call and reused by later ones, as the accepted names do not change while
    // the program runs.
    static const std::set<std::string> accepted = AcceptedClasses();
    ReadOptions options;
    options.acceptClass = [](std::string_view name, std::string_view library) {
        std::string key(name);
        key += '\n';
        key += library;
        return accepted.count(key) > 0;
    };
    // These bounds keep a damaged or oversized file from using up stack or memory before any field
    // is checked; 1 << 18 is 262144.
    options.maxDepth = 8;
    options.maxElements = 1 << 18;
    options.maxObjects = 1 << 18;
    try {
        ReadResult r = NrbfReader::Read(bytes, options);
        if (!r.root.IsObject()) throw ProfileFileError("the root is not a Player");
        // The record is filled while still private to this function. If any field throws, it is
        // dropped, and the caller never sees a half-read profile.
        auto player = std::make_shared<Player>();
        GraphReader::Fill(*r.root.AsObject(), *player, "Player");
        return player;
    } catch (const NrbfError& e) {
        throw ProfileFileError(e.what());
    }
}

}  // namespace vq
