// The profile file read and written through the general object-graph codec: the profile turned
// into a graph of class objects and back. The game reads and writes its file straight from the
// bytes; this slower path is the reference the tests and the fuzz target hold that codec to.
#include "PlayerGraph.h"

#include <string>
#include <type_traits>
#include <utility>

#include "app/profile/ProfileFileError.h"
#include "app/profile/RecordSchema.h"
#include "app/profile/StoredForm.h"
#include "platform/nrbf/ArrayObject.h"
#include "platform/nrbf/ClassObject.h"
#include "platform/nrbf/NrbfError.h"
#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfWriter.h"

namespace vq::graph {
namespace {

using namespace platform::nrbf;
using namespace vq::stored;

// Names and types are filled side by side, so index i of one belongs to index i of the other.
// Callers keep the result in a static and share it among the objects of that class; an empty
// library marks a class of the base library.
std::shared_ptr<const ClassLayout> MakeLayout(std::string className, std::string library,
                                              std::initializer_list<std::pair<const char*, MemberType>> members) {
    auto l = std::make_shared<ClassLayout>();
    l->className = std::move(className);
    l->library = std::move(library);
    for (const auto& [n, t] : members) {
        l->names.emplace_back(n);
        l->types.push_back(t);
    }
    return l;
}

const MemberType& Int32Type() {
    static const MemberType t = MemberType::OfPrimitive(PrimitiveType::Int32);
    return t;
}

// The layout of a record's graph objects.
template <class R>
const std::shared_ptr<const ClassLayout>& LayoutOf() {
    // Built once for each record type and shared by its objects. The order of MembersOf must be
    // the order in which Record<R>::Visit calls the fields, because GraphWriter fills the values
    // by position and not by name.
    static const std::shared_ptr<const ClassLayout> layout = [] {
        auto l = std::make_shared<ClassLayout>();
        l->className = Record<R>::Name;
        l->library = Lib;
        for (const auto& [n, t] : MembersOf<R>()) {
            l->names.emplace_back(n);
            l->types.push_back(t);
        }
        return std::shared_ptr<const ClassLayout>(std::move(l));
    }();
    return layout;
}

// Builds the graph of one record; the fields come in the order of the record's layout.
class GraphWriter {
public:
    explicit GraphWriter(ClassObject& o) : o_(o) {}

    // An absent text becomes a null value, while an empty one becomes a string of length zero, so
    // the two stay distinct in the file.
    void Field(const char*, const Text& t) { Next() = t ? Value::String(*t) : Value(); }
    void Field(const char*, const int& v) { Next() = Value::Int32(v); }
    void Field(const char*, const uint32_t& v) { Next() = Value::UInt32(v); }
    void Field(const char*, const bool& v) { Next() = Value::Bool(v); }
    void Field(const char*, const platform::DateTime& v) { Next() = Value::DateTimeRaw(v.ToRaw()); }
    template <class T>
        requires StoredEnum<T> || StoredRecord<T>
    void Field(const char*, const T& v) {
        Next() = ToValue(v);
    }
    template <class R>
    void Field(const char*, const std::shared_ptr<R>& r) {
        Next() = ToValue(r);
    }
    template <class T>
    void Field(const char*, const List<T>& list) {
        // Even an absent list must take its slot through Next(), or the fields after it would land
        // one place too early. The cast to void lets the assignment stand in a return.
        if (!list) return void(Next() = Value());
        // The order here fixes the indexes used below: 0 for the items, 1 for the size, 2 for the
        // version.
        static const auto layout = MakeLayout(ListName<T>(), "", {{"_items", Element<T>::ItemsType()}, {"_size", Int32Type()}, {"_version", Int32Type()}});
        // Gets exactly as many elements as the list has, with no spare places, so _size always
        // equals the length of the array.
        auto items = std::make_shared<ArrayObject>(Element<T>::Type());
        items->elements.reserve(list->size());
        for (const T& e : *list) items->elements.push_back(ToValue(e));
        auto l = std::make_shared<ClassObject>(false, layout);
        l->ValueAt(0) = Value::Array(std::move(items));
        l->ValueAt(1) = Value::Int32(static_cast<int>(list->size()));
        // A constant, so the bytes depend on the list's content and not on how often it was
        // changed.
        l->ValueAt(2) = Value::Int32(0);
        Next() = Value::Object(std::move(l));
    }
    void Field(const char*, const Dictionary<int, int>& map) {
        if (!map) return void(Next() = Value());
        // A map without entries has no KeyValuePairs member at all, hence two layouts. The first
        // three members agree, so the indexes 0 to 2 hold for both.
        static const auto emptyLayout = MakeLayout(DictionaryName, "", {{"Version", Int32Type()},
                                                    {"Comparer", MemberType::OfSystemClass(ComparerName)},
                                                    {"HashSize", Int32Type()}});
        static const auto filledLayout = MakeLayout(DictionaryName, "", {{"Version", Int32Type()},
                                                     {"Comparer", MemberType::OfSystemClass(ComparerName)},
                                                     {"HashSize", Int32Type()},
                                                     {"KeyValuePairs", MemberType::OfSystemClass(PairName + "[]")}});
        static const auto pairLayout = MakeLayout(PairName, "", {{"key", Int32Type()}, {"value", Int32Type()}});
        // One object serves all maps in all graphs of the process, so a change made to it through
        // one graph would show in the others.
        static const auto comparer = std::make_shared<ClassObject>(ComparerName, "");
        auto d = std::make_shared<ClassObject>(false, map->Count() ? filledLayout : emptyLayout);
        d->ValueAt(0) = Value::Int32(map->Count());
        d->ValueAt(1) = Value::Object(comparer);
        // The base library's reader drops every pair when the size is 0, so a filled map gets a prime above its count.
        d->ValueAt(2) = Value::Int32(map->Count() ? HashSize(map->Count()) : 0);
        if (map->Count()) {
            auto pairs = std::make_shared<ArrayObject>(MemberType::OfSystemClass(PairName));
            pairs->elements.reserve(map->Count());
            for (const auto& [key, value] : *map) {
                // The true marks a value record, as it does for enums below.
                auto pair = std::make_shared<ClassObject>(true, pairLayout);
                pair->ValueAt(0) = Value::Int32(key);
                pair->ValueAt(1) = Value::Int32(value);
                pairs->elements.push_back(Value::Object(std::move(pair)));
            }
            d->ValueAt(3) = Value::Array(std::move(pairs));
        }
        Next() = Value::Object(std::move(d));
    }
    // Flags go in as the bare array, without the object holding _items and _size that a list gets.
    void Array(const char*, const List<bool>& flags) {
        if (!flags) return void(Next() = Value());
        auto a = std::make_shared<ArrayObject>(MemberType::OfPrimitive(PrimitiveType::Boolean));
        for (bool f : *flags) a->elements.push_back(Value::Bool(f));
        Next() = Value::Array(std::move(a));
    }

    // Makes the object with its layout, then lets Visit drive a new GraphWriter over it, whose
    // position starts at 0. Records inside come back here through ToValue, so the recursion
    // follows the nesting of the profile.
    template <class R>
    static std::shared_ptr<ClassObject> Build(const R& r) {
        auto o = std::make_shared<ClassObject>(Record<R>::IsValue, LayoutOf<R>());
        GraphWriter w(*o);
        Record<R>::Visit(w, r);
        return o;
    }

private:
    // Each Field or Array call must take exactly one slot, nulls included: the third call writes
    // index 2.
    Value& Next() { return o_.ValueAt(next_++); }
    static Value ToValue(int v) { return Value::Int32(v); }
    template <class E>
        requires StoredEnum<E>
    static Value ToValue(E e) {
        // An enum is an object with one value__ member instead of a plain number, and the reader
        // insists on that form.
        static const auto layout = MakeLayout(EnumName<E>::Name, Lib, {{"value__", Int32Type()}});
        auto o = std::make_shared<ClassObject>(true, layout);
        o->ValueAt(0) = Value::Int32(static_cast<int32_t>(e));
        return Value::Object(std::move(o));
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

    ClassObject& o_;
    size_t next_ = 0;
};

// Fills one record from its graph. Members are looked up by name, starting where the last one was
// found: files written in the stored order are read straight through.
class GraphReader {
public:
    // Both arguments are kept by reference, so the object and the path must outlive the reader.
    GraphReader(const ClassObject& o, const Path& where) : o_(o), where_(where) {}

    void Field(const char* n, Text& t) {
        // A missing member leaves the text as it was, and a null one clears it. The other fields
        // share the first half of this rule, which is how older files keep the defaults.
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
            // Read outside the try below, so a value of the wrong type is reported by As and only
            // a bad tick count as out of range.
            uint64_t raw = As(n, [&] { return v->AsDateTimeRaw(); });
            try {
                out = platform::DateTime::FromRaw(raw);
            } catch (const std::out_of_range&) {
                Bad(Path{&where_, n}, "date-time out of range");
            }
        }
    }
    template <class T>
        requires StoredEnum<T> || StoredRecord<T>
    void Field(const char* n, T& out) {
        if (const Value* v = Get(n)) {
            Path here{&where_, n};
            // As a member, a null here is an error. The same null in a slot of a record list is
            // accepted by From and leaves the default.
            if (v->IsNull()) Bad(here, "missing value");
            From(*v, out, here);
        }
    }
    template <class R>
    void Field(const char* n, std::shared_ptr<R>& out) {
        if (const Value* v = Get(n)) From(*v, out, Path{&where_, n});
    }
    template <class T>
    void Field(const char* n, List<T>& out) {
        const Value* v = Get(n);
        if (!v) return;
        if (v->IsNull()) return out.reset();
        Path here{&where_, n};
        // ListName depends on T, so a list of another element type is refused by its class name
        // before its items are looked at.
        const ClassObject& l = ObjectOf(*v, ListName<T>(), "", here);
        const Value* items = l.Find("_items");
        // Stays 0 if the file has no _size, in which case the list reads as empty.
        int size = 0;
        GraphReader(l, here).Field("_size", size);
        if (!items || !items->IsArray()) Bad(here, "list without items");
        const auto& elements = items->AsArray()->elements;
        // The sign is tested first, because the cast would turn -1 into a huge number. An array
        // longer than the size is fine: with size 2 and four slots, the last two are ignored.
        if (size < 0 || static_cast<size_t>(size) > elements.size()) Bad(here, "list size beyond its items");
        out = NewList<T>();
        out->reserve(size);
        for (int i = 0; i < size; ++i) {
            // Starts from the default, which is what an empty slot of a value record keeps.
            T e{};
            From(elements[i], e, Path{&where_, n, i});
            out->push_back(std::move(e));
        }
    }
    void Field(const char* n, Dictionary<int, int>& out) {
        const Value* v = Get(n);
        if (!v) return;
        if (v->IsNull()) return out.reset();
        Path here{&where_, n};
        const ClassObject& d = ObjectOf(*v, DictionaryName, "", here);
        // Set before the pairs are looked for, so a map without them comes back present and empty,
        // not absent.
        out = NewDictionary<int, int>();
        // The pairs alone decide content and order. The stored version, comparer and hash size are
        // not consulted.
        const Value* pairs = d.Find("KeyValuePairs");
        if (!pairs || pairs->IsNull()) return;  // a map never filled has no pairs member
        if (!pairs->IsArray()) Bad(here, "pairs are not an array");
        for (const Value& e : pairs->AsArray()->elements) {
            const ClassObject& pair = ObjectOf(e, PairName, "", here);
            // A pair that lacks one of its members keeps 0 for it.
            int key = 0, value = 0;
            GraphReader pr(pair, here);
            pr.Field("key", key);
            pr.Field("value", value);
            if (out->ContainsKey(key)) Bad(here, "key " + std::to_string(key) + " twice");
            out->Add(key, value);
        }
    }
    void Array(const char* n, List<bool>& out) {
        const Value* v = Get(n);
        if (!v) return;
        if (v->IsNull()) return out.reset();
        if (!v->IsArray()) Bad(Path{&where_, n}, "not an array");
        out = NewList<bool>();
        // The array carries no size of its own, so all elements are taken. A null or a number
        // among them is reported under the array's name, without an index.
        for (const Value& e : v->AsArray()->elements) out->push_back(As(n, [&] { return e.AsBool(); }));
    }

    // The class and its library are checked before a field is touched. Fields that the object
    // lacks keep what r already holds, so callers pass a newly made record.
    template <class R>
    static void Fill(const ClassObject& o, R& r, const Path& where) {
        if (o.Name() != Record<R>::Name || o.Library() != Lib) Bad(where, "expected " + std::string(Record<R>::Name));
        GraphReader reader(o, where);
        Record<R>::Visit(reader, r);
    }

private:
    const Value* Get(const char* n) {
        // The search begins behind the last hit: after a member found at index 1 it starts at 2. A
        // miss leaves the cursor where it was, so a member absent from the file does not disturb
        // the lookup of the next one.
        auto i = o_.IndexOf(n, cursor_);
        if (!i) return nullptr;
        cursor_ = *i + 1;
        return &o_.ValueAt(*i);
    }

    // Runs one accessor and turns its type error into a refusal that carries the path of the
    // member, which the accessor itself does not know.
    template <class F>
    auto As(const char* n, F f) const -> decltype(f()) {
        try {
            return f();
        } catch (const NrbfError&) {
            Bad(Path{&where_, n}, "value of the wrong type");
        }
    }

    static const ClassObject& ObjectOf(const Value& v, const std::string& name, const std::string& library, const Path& where) {
        // A null is no object either, so an empty slot among the pairs of a map is refused here.
        if (!v.IsObject()) Bad(where, "expected " + name);
        const ClassObject& o = *v.AsObject();
        if (o.Name() != name || o.Library() != library) Bad(where, "expected " + name + ", found " + o.Name());
        return o;
    }

    static void From(const Value& v, int& out, const Path& where) {
        // List elements do not pass through As, so the type is tested here to get a message with
        // the element's path.
        if (!v.IsPrimitive() || v.AsPrimitive().type != PrimitiveType::Int32) Bad(where, "expected a whole number");
        out = v.AsInt32();
    }
    template <class E>
        requires StoredEnum<E>
    static void From(const Value& v, E& out, const Path& where) {
        static const std::string name = EnumName<E>::Name;
        // Without a value__ member the enum becomes 0. The number is cast without a check against
        // the enumerators, so an unknown one survives reading and writing.
        int raw = 0;
        GraphReader(ObjectOf(v, name, Lib, where), where).Field("value__", raw);
        out = static_cast<E>(raw);
    }
    template <class R>
        requires StoredRecord<R>
    static void From(const Value& v, R& out, const Path& where) {
        if (v.IsNull()) return;  // an empty slot of a value-record array holds the default
        if (!v.IsObject()) Bad(where, "expected " + std::string(Record<R>::Name));
        Fill(*v.AsObject(), out, where);
    }
    template <class R>
    static void From(const Value& v, std::shared_ptr<R>& out, const Path& where) {
        if (v.IsNull()) return out.reset();
        if (!v.IsObject()) Bad(where, "expected " + std::string(Record<R>::Name));
        // A new record for each reference, so two slots that point to one stored object end up
        // with separate copies.
        out = std::make_shared<R>();
        Fill(*v.AsObject(), *out, where);
    }

    const ClassObject& o_;
    const Path& where_;
    size_t cursor_ = 0;
};

}  // namespace

std::shared_ptr<ClassObject> ToGraph(const Player& player) { return GraphWriter::Build(player); }

std::vector<uint8_t> Write(const Player& player) { return NrbfWriter::Write(ToGraph(player)); }

std::shared_ptr<Player> Read(std::span<const uint8_t> bytes) {
    ReadOptions options;
    // These limits work while the bytes are being parsed, so a stream with a foreign class or too
    // much nesting is stopped before the profile is filled.
    options.acceptClass = IsAccepted;
    options.maxDepth = MaxDepth;
    options.maxElements = MaxElements;
    options.maxObjects = MaxObjects;
    try {
        ReadResult r = NrbfReader::Read(bytes, options);
        if (!r.root.IsObject()) throw ProfileFileError("the root is not a Player");
        // Begins as a default Player, whose values stand for the members that the file does not
        // have.
        auto player = std::make_shared<Player>();
        GraphReader::Fill(*r.root.AsObject(), *player, Path{nullptr, "Player"});
        return player;
    } catch (const NrbfError& e) {
        // The parser's message is passed on unchanged, because the tests compare it word for word
        // with the direct codec's.
        throw ProfileFileError(e.what());
    }
}

}  // namespace vq::graph
