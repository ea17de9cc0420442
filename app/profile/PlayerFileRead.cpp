// Reading the profile file straight into the records: the stream is checked and indexed once
// (platform/nrbf/StreamIndex), then each record is filled from its bytes by walking its field
// list, with no object graph in between. Members are matched by name as stored, so members a file
// lacks keep their defaults and members the game no longer has are skipped.
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "app/profile/PlayerFile.h"
#include "app/profile/ProfileFileError.h"
#include "app/profile/RecordSchema.h"
#include "app/profile/StoredForm.h"
#include "platform/nrbf/NrbfError.h"
#include "platform/nrbf/StreamIndex.h"

namespace vq {
namespace {

using namespace platform::nrbf;
using namespace vq::stored;
using Kind = StreamIndex::Kind;
using Object = StreamIndex::Object;
using Ref = StreamIndex::ValueRef;

// The field names of a record, in the order its field list visits them.
class NameList {
public:
    template <class T>
    void Field(const char* n, const T&) {
        names.push_back(n);
    }
    template <class T>
    void Array(const char* n, const T&) {
        names.push_back(n);
    }
    std::vector<const char*> names;
};

template <class R>
const std::vector<const char*>& FieldNames() {
    static const std::vector<const char*> names = [] {
        NameList list;
        R sample{};
        Record<R>::Visit(list, std::as_const(sample));
        return std::move(list.names);
    }();
    return names;
}

// The index of a member by name, searching from `hint` and wrapping around (-1: no such member).
int IndexOf(const StreamIndex::Layout& layout, std::string_view name, size_t hint = 0) {
    size_t n = layout.members.size();
    for (size_t k = 0; k < n; ++k) {
        size_t i = (hint + k) % n;
        if (layout.members[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

class Decoder;

// Fills one record from its class object, field by field in the order of its field list.
class FieldReader {
public:
    FieldReader(Decoder& d, const Object& o, const std::vector<int>& members, const Path& where)
        : d_(d), o_(o), members_(members), where_(where) {}

    void Field(const char* n, Text& t);
    void Field(const char* n, int& out);
    void Field(const char* n, uint32_t& out);
    void Field(const char* n, bool& out);
    void Field(const char* n, platform::DateTime& out);
    template <class T>
        requires StoredEnum<T> || StoredRecord<T>
    void Field(const char* n, T& out);
    template <class R>
    void Field(const char* n, std::shared_ptr<R>& out);
    template <class T>
    void Field(const char* n, List<T>& out);
    void Field(const char* n, Dictionary<int, int>& out);
    void Array(const char* n, List<bool>& out);

private:
    bool Get(Ref& v);

    Decoder& d_;
    const Object& o_;
    const std::vector<int>& members_;
    const Path& where_;
    size_t next_ = 0;
};

class Decoder {
public:
    explicit Decoder(const StreamIndex& ix) : ix(ix), facts_(ix.LayoutCount()) {}

    template <class R>
    void Fill(const Object& o, R& r, const Path& where) {
        static const std::string name = Record<R>::Name;
        if (!Is(o, name, Lib)) Bad(where, "expected " + name);
        FieldReader reader(*this, o, MembersOf<R>(o), where);
        Record<R>::Visit(reader, r);
    }

    const Object& ObjectOf(const Ref& v, const std::string& name, std::string_view library, const Path& where) {
        if (v.kind != Kind::Class) Bad(where, "expected " + name);
        if (!Is(*v.object, name, library)) Bad(where, "expected " + name + ", found " + std::string(ix.LayoutOf(*v.object).className));
        return *v.object;
    }

    // The member `name` of a list, map, pair or enum value, by the index IndexOf(name, hint) gives;
    // each such class has at most two looked up, in `slot` 0 and 1.
    int Member(const Object& o, int slot, const char* name, size_t hint = 0) {
        int& i = facts_[o.layout].member[slot];
        if (i == Unknown) i = IndexOf(ix.LayoutOf(o), name, hint);
        return i;
    }
    int Int32At(const Object& o, int i, const char* name, const Path& where, int fallback) const {
        return i < 0 ? fallback : Int32Of(ix.ValueAt(o, i), Path{&where, name});
    }

    static uint64_t PrimitiveOf(const Ref& v, PrimitiveType type, const Path& where) {
        if (v.kind != Kind::Primitive || v.primitive != type) Bad(where, "value of the wrong type");
        return v.bits;
    }
    static int Int32Of(const Ref& v, const Path& where) { return static_cast<int32_t>(PrimitiveOf(v, PrimitiveType::Int32, where)); }


    // Every element a list, map or flag array of the file adds; files whose arrays are shared
    // over and over would otherwise grow without bound.
    void Spend(size_t elements, const Path& where) {
        if (elements > budget_) Bad(where, "more elements than a profile holds");
        budget_ -= elements;
    }

    void From(const Ref& v, int& out, const Path& where) const {
        if (v.kind != Kind::Primitive || v.primitive != PrimitiveType::Int32) Bad(where, "expected a whole number");
        out = static_cast<int32_t>(v.bits);
    }
    template <class E>
        requires StoredEnum<E>
    void From(const Ref& v, E& out, const Path& where) {
        static const std::string name = EnumName<E>::Name;
        const Object& o = ObjectOf(v, name, Lib, where);
        out = static_cast<E>(Int32At(o, Member(o, 0, "value__"), "value__", where, 0));
    }
    template <class R>
        requires StoredRecord<R>
    void From(const Ref& v, R& out, const Path& where) {
        if (v.kind == Kind::Null) return;  // an empty slot of a value-record array holds the default
        if (v.kind != Kind::Class) Bad(where, "expected " + std::string(Record<R>::Name));
        Fill(*v.object, out, where);
    }
    template <class R>
    void From(const Ref& v, std::shared_ptr<R>& out, const Path& where) {
        if (v.kind == Kind::Null) return out.reset();
        if (v.kind != Kind::Class) Bad(where, "expected " + std::string(Record<R>::Name));
        out = std::make_shared<R>();
        Fill(*v.object, *out, where);
    }

    const StreamIndex& ix;

private:
    // Which member holds each field of R: looked up by name as the fields come, each search
    // starting after the last member found. Worked out once per stored layout.
    template <class R>
    const std::vector<int>& MembersOf(const Object& o) {
        std::vector<int>& members = facts_[o.layout].fields;
        if (members.empty()) {
            const auto& layout = ix.LayoutOf(o);
            size_t hint = 0;
            for (const char* n : FieldNames<R>()) {
                int i = IndexOf(layout, n, hint);
                if (i >= 0) hint = i + 1;
                members.push_back(i);
            }
        }
        return members;
    }

    // True when the object is of the class; a layout found to be of it is not compared again.
    bool Is(const Object& o, const std::string& name, std::string_view library) {
        const void*& known = facts_[o.layout].is;
        if (known == &name) return true;
        const auto& layout = ix.LayoutOf(o);
        if (layout.className != name || layout.library != library) return false;
        known = &name;
        return true;
    }

    static constexpr int Unknown = -2;
    // What was found out about one stored layout.
    struct Facts {
        const void* is = nullptr;          ///< the name it was found to be of
        int member[2] = {Unknown, Unknown};
        std::vector<int> fields;           ///< a record's: the member of each field
    };
    std::vector<Facts> facts_;
    size_t budget_ = MaxElements;
};

bool FieldReader::Get(Ref& v) {
    int i = members_[next_++];
    if (i < 0) return false;
    v = d_.ix.ValueAt(o_, i);
    return true;
}

void FieldReader::Field(const char* n, Text& t) {
    Ref v;
    if (!Get(v)) return;
    if (v.kind == Kind::Null) return t.reset();
    if (v.kind != Kind::String) Bad(Path{&where_, n}, "value of the wrong type");
    t = std::string(d_.ix.Text(*v.object));
}

void FieldReader::Field(const char* n, int& out) {
    Ref v;
    if (Get(v)) out = Decoder::Int32Of(v, Path{&where_, n});
}

void FieldReader::Field(const char* n, uint32_t& out) {
    Ref v;
    if (Get(v)) out = static_cast<uint32_t>(Decoder::PrimitiveOf(v, PrimitiveType::UInt32, Path{&where_, n}));
}

void FieldReader::Field(const char* n, bool& out) {
    Ref v;
    if (Get(v)) out = Decoder::PrimitiveOf(v, PrimitiveType::Boolean, Path{&where_, n}) != 0;
}

void FieldReader::Field(const char* n, platform::DateTime& out) {
    Ref v;
    if (!Get(v)) return;
    uint64_t raw = Decoder::PrimitiveOf(v, PrimitiveType::DateTime, Path{&where_, n});
    try {
        out = platform::DateTime::FromRaw(raw);
    } catch (const std::out_of_range&) {
        Bad(Path{&where_, n}, "date-time out of range");
    }
}

template <class T>
    requires StoredEnum<T> || StoredRecord<T>
void FieldReader::Field(const char* n, T& out) {
    Ref v;
    if (!Get(v)) return;
    Path here{&where_, n};
    if (v.kind == Kind::Null) Bad(here, "missing value");
    d_.From(v, out, here);
}

template <class R>
void FieldReader::Field(const char* n, std::shared_ptr<R>& out) {
    Ref v;
    if (Get(v)) d_.From(v, out, Path{&where_, n});
}

template <class T>
void FieldReader::Field(const char* n, List<T>& out) {
    Ref v;
    if (!Get(v)) return;
    if (v.kind == Kind::Null) return out.reset();
    Path here{&where_, n};
    const Object& l = d_.ObjectOf(v, ListName<T>(), "", here);
    int at = d_.Member(l, 0, "_items");
    int size = d_.Int32At(l, d_.Member(l, 1, "_size"), "_size", here, 0);
    Ref items = at >= 0 ? d_.ix.ValueAt(l, at) : Ref{};
    if (items.kind != Kind::Array) Bad(here, "list without items");
    if (size < 0 || size > items.object->length) Bad(here, "list size beyond its items");
    d_.Spend(size, here);
    out = NewList<T>();
    out->reserve(size);
    StreamIndex::Elements elements(d_.ix, *items.object);
    for (int i = 0; i < size; ++i) {
        T e{};
        d_.From(elements.Next(), e, Path{&where_, n, i});
        out->push_back(std::move(e));
    }
}

void FieldReader::Field(const char* n, Dictionary<int, int>& out) {
    Ref v;
    if (!Get(v)) return;
    if (v.kind == Kind::Null) return out.reset();
    Path here{&where_, n};
    const Object& d = d_.ObjectOf(v, DictionaryName, "", here);
    out = NewDictionary<int, int>();
    int at = d_.Member(d, 0, "KeyValuePairs");
    Ref pairs = at >= 0 ? d_.ix.ValueAt(d, at) : Ref{};
    if (pairs.kind == Kind::Null) return;  // a map never filled has no pairs member
    if (pairs.kind != Kind::Array) Bad(here, "pairs are not an array");
    d_.Spend(pairs.object->length, here);
    out->Reserve(pairs.object->length);
    std::unordered_set<int> keys(pairs.object->length);
    StreamIndex::Elements elements(d_.ix, *pairs.object);
    for (int32_t i = 0; i < pairs.object->length; ++i) {
        const Object& pair = d_.ObjectOf(elements.Next(), PairName, "", here);
        int k = d_.Member(pair, 0, "key");
        int key = d_.Int32At(pair, k, "key", here, 0);
        int value = d_.Int32At(pair, d_.Member(pair, 1, "value", k + 1), "value", here, 0);
        if (!keys.insert(key).second) Bad(here, "key " + std::to_string(key) + " twice");
        out->AddNew(key, value);
    }
}

void FieldReader::Array(const char* n, List<bool>& out) {
    Ref v;
    if (!Get(v)) return;
    if (v.kind == Kind::Null) return out.reset();
    Path here{&where_, n};
    if (v.kind != Kind::Array) Bad(here, "not an array");
    d_.Spend(v.object->length, here);
    out = NewList<bool>();
    out->reserve(v.object->length);
    StreamIndex::Elements elements(d_.ix, *v.object);
    for (int32_t i = 0; i < v.object->length; ++i)
        out->push_back(Decoder::PrimitiveOf(elements.Next(), PrimitiveType::Boolean, here) != 0);
}

}  // namespace

std::shared_ptr<Player> PlayerFile::Read(std::span<const uint8_t> bytes) {
    ReadOptions options;
    options.acceptClass = IsAccepted;
    options.maxDepth = MaxDepth;
    options.maxElements = MaxElements;
    options.maxObjects = MaxObjects;
    try {
        StreamIndex index(bytes, options);
        if (index.Root().kind != Kind::Class) throw ProfileFileError("the root is not a Player");
        auto player = std::make_shared<Player>();
        Decoder(index).Fill(index.Root(), *player, Path{nullptr, "Player"});
        return player;
    } catch (const NrbfError& e) {
        throw ProfileFileError(e.what());
    }
}

}  // namespace vq
