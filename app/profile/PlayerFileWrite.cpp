// Writing the profile file straight from the records, laid out as the base library's formatter
// lays out an object graph: the header, the game's library, the Player record, then every
// referenced object once in first-seen order; value records, enum values and map pairs inline
// with negative ids; the first record of each class with its member names and types, later ones
// pointing back at it. Ids are given in a fixed order, so one profile always gives the same bytes.
#include <atomic>
#include <cstring>
#include <type_traits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/profile/PlayerFile.h"
#include "app/profile/RecordSchema.h"
#include "app/profile/StoredForm.h"
#include "platform/nrbf/LengthPrefix.h"
#include "platform/nrbf/RecordType.h"

namespace vq {
namespace {

using namespace platform::nrbf;
using namespace vq::stored;

// The one library record comes first, right after the root's id was given.
constexpr int32_t RootId = 1;
// Id 1 is the root and 2 the library, so numbering of everything else starts at 3. Classes written
// with own set, and Class member types, end with this id.
constexpr int32_t LibraryId = 2;

// Append-only buffer, used for the whole file and also for building each class's metadata ahead of
// time.
class Bytes {
public:
    void U8(uint8_t v) { out.push_back(v); }
    void Rec(RecordType rt) { U8(static_cast<uint8_t>(rt)); }
    void Raw(const void* p, size_t n) {
        // An empty vector's data() may be null, and memcpy must not be given a null pointer even
        // for zero bytes.
        if (n == 0) return;
        size_t at = out.size();
        out.resize(at + n);
        std::memcpy(out.data() + at, p, n);  // the format and this machine are little-endian
    }
    void I32(int32_t v) { Raw(&v, 4); }
    void U64(uint64_t v) { Raw(&v, 8); }
    void LengthPrefixed(std::string_view s) { AppendLengthPrefixed(out, s); }
    // Writes only what follows the binary type byte, which the caller has already written.
    // Primitive kinds add one byte, class kinds add a name, and the remaining kinds add nothing.
    void Type(const MemberType& t) {
        switch (t.binaryType) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: U8(static_cast<uint8_t>(t.primitive)); break;
            case BinaryType::SystemClass: LengthPrefixed(t.className); break;
            case BinaryType::Class:
                LengthPrefixed(t.className);
                I32(LibraryId);
                break;
            default: break;
        }
    }
    std::vector<uint8_t> out;
};

// A class as its first record spells it: the record type and what follows the object id (name,
// member names, member types, library). Each class has a slot for the id of its first record.
struct ClassForm {
    RecordType record;
    std::vector<uint8_t> metadata;
    // Index into Encoder::firstOfClass_. The form is shared by all encoders, so the id itself,
    // which differs from file to file, is kept there and not here.
    size_t slot;

    ClassForm(const std::string& name, bool own, std::initializer_list<std::pair<const char*, MemberType>> members)
        : ClassForm(name, own, StoredMembers(members)) {}
    ClassForm(const std::string& name, bool own, const StoredMembers& members)
        : record(own ? RecordType::ClassWithMembersAndTypes : RecordType::SystemClassWithMembersAndTypes), slot(NextSlot()) {
        Bytes b;
        b.LengthPrefixed(name);
        b.I32(static_cast<int32_t>(members.size()));
        // Names, type bytes and extra type data are three separate runs in the format, hence three
        // passes over the members. An enum form gives: name, count 1, "value__", the Primitive
        // byte, the Int32 byte, library id.
        for (const auto& m : members) b.LengthPrefixed(m.first);
        for (const auto& m : members) b.U8(static_cast<uint8_t>(m.second.binaryType));
        for (const auto& m : members) b.Type(m.second);
        if (own) b.I32(LibraryId);
        metadata = std::move(b.out);
    }
    static size_t NextSlot();
};
constexpr size_t MaxClasses = 64;
// The counter is atomic because forms are function-local statics, and two threads may build
// different ones at once. Slots depend on which form is used first, but they never reach the
// output, so the bytes stay the same.
size_t ClassForm::NextSlot() {
    static std::atomic<size_t> next = 0;
    size_t slot = next++;
    // Slots 0 to 63 are valid. Throwing here keeps ClassHeader from indexing past the end of
    // firstOfClass_.
    if (slot >= MaxClasses) throw std::logic_error("profile file: more stored classes than slots");
    return slot;
}

const MemberType Int32Type = MemberType::OfPrimitive(PrimitiveType::Int32);

// One form per record type, built on first use and then read by every encoder.
template <class R>
const ClassForm& RecordForm() {
    static const ClassForm form(Record<R>::Name, true, MembersOf<R>());
    return form;
}
template <class E>
const ClassForm& EnumForm() {
    static const ClassForm form(EnumName<E>::Name, true, {{"value__", Int32Type}});
    return form;
}
// Each item type makes its own class name and takes its own slot, so lists of different items
// never share metadata.
template <class T>
const ClassForm& ListForm() {
    static const ClassForm form(ListName<T>(), false, {{"_items", Element<T>::ItemsType()}, {"_size", Int32Type}, {"_version", Int32Type}});
    return form;
}
// Both forms carry the same class name but differ in members. Separate slots keep a filled map
// from pointing back at the three-member metadata of an empty one, which would make a reader miss
// the pairs.
const ClassForm& MapForm(bool filled) {
    static const ClassForm empty(DictionaryName, false,
                                 {{"Version", Int32Type}, {"Comparer", MemberType::OfSystemClass(ComparerName)}, {"HashSize", Int32Type}});
    static const ClassForm full(DictionaryName, false,
                                {{"Version", Int32Type},
                                 {"Comparer", MemberType::OfSystemClass(ComparerName)},
                                 {"HashSize", Int32Type},
                                 {"KeyValuePairs", MemberType::OfSystemClass(PairName + "[]")}});
    return filled ? full : empty;
}
const ClassForm& PairForm() {
    static const ClassForm form(PairName, false, {{"key", Int32Type}, {"value", Int32Type}});
    return form;
}
const ClassForm& ComparerForm() {
    static const ClassForm form(ComparerName, false, {});
    return form;
}

// Serves a single Run, since ids, class slots and queue are not reset. The queue holds raw
// pointers into the player's data, so the player must stay alive and unchanged until Run returns.
class Encoder {
public:
    std::vector<uint8_t> Run(const Player& player) {
        b_.out.reserve(16 * 1024);
        b_.Rec(RecordType::SerializedStreamHeader);
        b_.I32(RootId);
        b_.I32(-1);
        b_.I32(1);
        b_.I32(0);
        nextId_ = LibraryId + 1;
        b_.Rec(RecordType::BinaryLibrary);
        b_.I32(LibraryId);
        b_.LengthPrefixed(Lib);
        WriteRecord(player, RootId);
        // Writers push further objects while this loop runs, which can reallocate the queue. That
        // is why it goes by index, reads size() again on each pass and hands over the entry's
        // values as copies.
        for (size_t i = 0; i < queue_.size(); ++i) queue_[i].write(*this, queue_[i].what, queue_[i].id);
        b_.Rec(RecordType::MessageEnd);
        return std::move(b_.out);
    }

    // The member values of one record, in the order of its field list.
    void Field(const char*, const Text& t) {
        // Null and empty text stay distinct: null is one record byte, while empty text is a string
        // record with an id and length 0. Strings are written in place but still use up a positive
        // id.
        if (!t) return b_.Rec(RecordType::ObjectNull);
        b_.Rec(RecordType::BinaryObjectString);
        b_.I32(nextId_++);
        b_.LengthPrefixed(*t);
    }
    // Numbers, flags and dates have no record byte in front. A reader knows their width only from
    // the member type in the class metadata, so that type must agree with the overload chosen
    // here.
    void Field(const char*, const int& v) { b_.I32(v); }
    void Field(const char*, const uint32_t& v) { b_.Raw(&v, 4); }
    void Field(const char*, const bool& v) { b_.U8(v ? 1 : 0); }
    void Field(const char*, const platform::DateTime& v) { b_.U64(v.ToRaw()); }
    template <class E>
        requires StoredEnum<E>
    void Field(const char*, const E& e) {
        WriteEnum(e);
    }
    template <class R>
        requires StoredRecord<R>
    void Field(const char*, const R& r) {
        // The id is taken before the record's own members are visited, so an outer record may get
        // -1 and a record inside it -2.
        WriteRecord(r, nextInlineId_--);
    }
    template <class R>
    void Field(const char*, const std::shared_ptr<R>& r) {
        if (!r) return b_.Rec(RecordType::ObjectNull);
        Reference(&Encoder::WriteShared<R>, r.get());
    }
    template <class T>
    void Field(const char*, const List<T>& list) {
        if (!list) return b_.Rec(RecordType::ObjectNull);
        Reference(&Encoder::WriteList<T>, list.get());
    }
    void Field(const char*, const Dictionary<int, int>& map) {
        if (!map) return b_.Rec(RecordType::ObjectNull);
        Reference(&Encoder::WriteMap, map.get());
    }
    // Kept apart from Field because the list overload would write a list object with _items, _size
    // and _version, whereas this refers directly to a bare Boolean array.
    void Array(const char*, const List<bool>& flags) {
        if (!flags) return b_.Rec(RecordType::ObjectNull);
        Reference(&Encoder::WriteFlags, flags.get());
    }

private:
    using Writer = void (*)(Encoder&, const void*, int32_t);
    // The type of the object is lost in the void pointer, so write must be the function that casts
    // what back to the type it was taken from.
    struct Pending {
        Writer write;
        const void* what;
        int32_t id;
    };

    // A member reference to an object written later, at the end of the queue.
    void Reference(Writer write, const void* what) {
        // The id is fixed now and used twice: in the reference written here and as the object's
        // own id when its turn in the queue comes.
        int32_t id = nextId_++;
        queue_.push_back({write, what, id});
        b_.Rec(RecordType::MemberReference);
        b_.I32(id);
    }

    void ClassHeader(const ClassForm& form, int32_t id) {
        // Zero can mean "class not seen yet" because no object has id 0: referenced ones count up
        // from 1 and inline ones down from -1. The stored id may be negative. If the first pair is
        // -5, the second is written as ClassWithId, -6, -5.
        int32_t& first = firstOfClass_[form.slot];
        if (first) {
            b_.Rec(RecordType::ClassWithId);
            b_.I32(id);
            b_.I32(first);
            return;
        }
        first = id;
        b_.Rec(form.record);
        b_.I32(id);
        b_.Raw(form.metadata.data(), form.metadata.size());
    }

    template <class R>
    void WriteRecord(const R& r, int32_t id) {
        ClassHeader(RecordForm<R>(), id);
        Record<R>::Visit(*this, r);
    }
    template <class E>
    void WriteEnum(E e) {
        // An enum value is a class record with one integer member. After the first of its class it
        // takes 13 bytes: record byte, own id, id of the first, value.
        ClassHeader(EnumForm<E>(), nextInlineId_--);
        b_.I32(static_cast<int32_t>(e));
    }
    template <class R>
    static void WriteShared(Encoder& e, const void* r, int32_t id) {
        e.WriteRecord(*static_cast<const R*>(r), id);
    }

    template <class T>
    static void WriteList(Encoder& e, const void* p, int32_t id) {
        const auto& list = *static_cast<const std::vector<T>*>(p);
        e.ClassHeader(ListForm<T>(), id);
        // The three values must follow the order in ListForm: _items, _size, _version. The same
        // vector pointer is queued again, this time for the writer of its items.
        e.Reference(&Encoder::WriteItems<T>, p);
        e.b_.I32(static_cast<int32_t>(list.size()));
        e.b_.I32(0);  // _version
    }

    void ArrayHeader(RecordType rt, int32_t id, size_t length) {
        // Checked before the cast below, which would otherwise give a wrong length. It also keeps
        // runs of empty slots within four bytes.
        if (length > INT32_MAX) throw std::invalid_argument("profile file: list too long");
        b_.Rec(rt);
        b_.I32(id);
        if (rt == RecordType::BinaryArray) {
            b_.U8(0);  // single-dimension
            b_.I32(1);
        }
        b_.I32(static_cast<int32_t>(length));
    }

    // A list's items: the numbers as one primitive array, records and enum values inline in a
    // binary array of their class, record references with runs of empty slots folded.
    template <class T>
    static void WriteItems(Encoder& e, const void* p, int32_t id) {
        const auto& items = *static_cast<const std::vector<T>*>(p);
        if constexpr (std::is_same_v<T, int>) {
            e.ArrayHeader(RecordType::ArraySinglePrimitive, id, items.size());
            e.b_.U8(static_cast<uint8_t>(PrimitiveType::Int32));
            // The items lie next to each other in memory exactly as the file needs them, so one
            // copy does. An empty list copies nothing.
            e.b_.Raw(items.data(), items.size() * sizeof(int));
        } else {
            e.ArrayHeader(RecordType::BinaryArray, id, items.size());
            e.b_.U8(static_cast<uint8_t>(BinaryType::Class));
            e.b_.Type(Element<T>::Type());
            for (size_t i = 0; i < items.size();) {
                if constexpr (StoredEnum<T>) {
                    e.WriteEnum(items[i++]);
                } else if constexpr (StoredRecord<T>) {
                    e.WriteRecord(items[i++], e.nextInlineId_--);
                } else {
                    // For {a, null, null, b} the passes write a, then a run of 2, then b. Only one
                    // of the two steps moves i in a pass: i++ for an item, i += run for empty
                    // slots. Empty slots at the end are written too, so the slots add up to the
                    // array length.
                    size_t run = 0;
                    while (i + run < items.size() && !items[i + run]) ++run;
                    if (run == 0) e.Field("", items[i++]);
                    else e.NullRun(run);
                    i += run;
                }
            }
        }
    }

    void NullRun(size_t run) {
        if (run == 1) {
            // Picks the shortest record: one byte for a single slot, two for up to 255, five
            // beyond that. A run of 256 no longer fits the one-byte count.
            b_.Rec(RecordType::ObjectNull);
        } else if (run <= 255) {
            b_.Rec(RecordType::ObjectNullMultiple256);
            b_.U8(static_cast<uint8_t>(run));
        } else {
            b_.Rec(RecordType::ObjectNullMultiple);
            b_.I32(static_cast<int32_t>(run));
        }
    }

    // The map: its modification count (the pair count), the shared comparer, the bucket count and,
    // once it holds pairs, the pairs array.
    static void WriteMap(Encoder& e, const void* p, int32_t id) {
        const auto& map = *static_cast<const OrderedDictionary<int, int>*>(p);
        int count = map.Count();
        // The form chosen here must agree with the last line of this method: KeyValuePairs is
        // declared only when count is above 0, and only then is a reference written for it.
        e.ClassHeader(MapForm(count > 0), id);
        e.b_.I32(count);
        // All maps in a file point at one comparer object. The first map gives it an id and queues
        // it; later ones only repeat the reference, so Reference, which makes a new id each time,
        // is not used.
        if (!e.comparerId_) {
            e.comparerId_ = e.nextId_++;
            e.queue_.push_back({&Encoder::WriteComparer, nullptr, e.comparerId_});
        }
        e.b_.Rec(RecordType::MemberReference);
        e.b_.I32(e.comparerId_);
        e.b_.I32(count ? HashSize(count) : 0);
        if (count) e.Reference(&Encoder::WritePairs, p);
    }
    static void WritePairs(Encoder& e, const void* p, int32_t id) {
        const auto& map = *static_cast<const OrderedDictionary<int, int>*>(p);
        e.ArrayHeader(RecordType::BinaryArray, id, map.Count());
        e.b_.U8(static_cast<uint8_t>(BinaryType::SystemClass));
        e.b_.LengthPrefixed(PairName);
        for (const auto& [key, value] : map) {
            // Pairs are values inside the array, so they take negative ids. The first one in the
            // file carries the key and value types.
            e.ClassHeader(PairForm(), e.nextInlineId_--);
            e.b_.I32(key);
            e.b_.I32(value);
        }
    }
    // The class has no members, so the header is the entire object and the null pointer it was
    // queued with is never read.
    static void WriteComparer(Encoder& e, const void*, int32_t id) { e.ClassHeader(ComparerForm(), id); }
    static void WriteFlags(Encoder& e, const void* p, int32_t id) {
        const auto& flags = *static_cast<const std::vector<bool>*>(p);
        e.ArrayHeader(RecordType::ArraySinglePrimitive, id, flags.size());
        e.b_.U8(static_cast<uint8_t>(PrimitiveType::Boolean));
        // std::vector<bool> packs its flags into bits and has no byte array to copy, so each is
        // written as its own byte.
        for (bool f : flags) e.b_.U8(f ? 1 : 0);
    }

    Bytes b_;
    // Run moves this to 3 before anything takes an id from it.
    int32_t nextId_ = 1;
    int32_t nextInlineId_ = -1;
    // Stays 0 until the first non-null map is written.
    int32_t comparerId_ = 0;
    // Indexed by ClassForm::slot, 0 where the class has not been written in this file.
    int32_t firstOfClass_[MaxClasses] = {};
    // Entries are never removed; their order is the order of the objects in the file.
    std::vector<Pending> queue_;
};

}  // namespace

// A fresh Encoder per call starts the ids and class slots anew, so every file carries its own full
// class metadata.
std::vector<uint8_t> PlayerFile::Write(const Player& player) { return Encoder().Run(player); }

}  // namespace vq
