/*
 * Parses a binary object graph in one pass over the records, then joins its references in a second
 * step. Run numbers the top-level records, and the read methods register each object under its id,
 * leaving a null and a Fixup where a reference stands. Resolve fills those places after the end
 * record, because a reference may point forward, and notes which record refers to which for the
 * cycle check. A throw on the way leaves ok_ false, and the destructor then empties the registered
 * objects.
 */
#include "platform/nrbf/NrbfReader.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/nrbf/ArrayObject.h"
#include "platform/nrbf/ByteReader.h"
#include "platform/nrbf/ClassObject.h"
#include "platform/nrbf/GraphArena.h"
#include "platform/nrbf/IdTable.h"
#include "platform/nrbf/NrbfError.h"
#include "platform/nrbf/RecordType.h"
#include "platform/nrbf/ReferenceCycles.h"

namespace platform::nrbf {
namespace {

// Good for one Run: the counters, tables and fixups are never reset. `options` is kept by
// reference and must outlive the parser.
class Parser {
public:
    // The limit is one above the stream's length: with 100 bytes, ids 1 to 100 index the vectors
    // and 101 goes to the map.
    Parser(std::span<const uint8_t> data, const ReadOptions& options) : in_(data), opt_(options), ids_(data.size() + 1) {}

    // Resolve joins references before the cycle check runs, so a rejected ring is already closed
    // here and its shared pointers would keep it alive.
    ~Parser() {
        if (ok_) return;
        // Break whatever references were already joined so that nothing outlives a failed read.
        auto breakUp = [](Entry& e) {
            if (e.value.IsObject()) e.value.AsObject()->Clear();
            else if (e.value.IsArray()) e.value.AsArray()->elements.clear();
        };
        ids_.ForEach(breakUp);
    }

    ReadResult Run() {
        if (U8() != static_cast<uint8_t>(RecordType::SerializedStreamHeader)) throw NrbfError("missing stream header");
        int32_t rootId = I32();
        I32();  // header id
        int32_t major = I32(), minor = I32();
        if (major != 1 || minor != 0) throw NrbfError("unsupported format version");
        for (;;) {
            auto rt = static_cast<RecordType>(U8());
            if (rt == RecordType::MessageEnd) break;
            ++top_;
            switch (rt) {
                case RecordType::BinaryLibrary: ReadLibrary(); break;
                case RecordType::ClassWithId:
                case RecordType::SystemClassWithMembersAndTypes:
                case RecordType::ClassWithMembersAndTypes: ReadClass(rt, 0, false); break;
                case RecordType::BinaryObjectString: ReadString(false); break;
                case RecordType::BinaryArray:
                case RecordType::ArraySinglePrimitive: ReadArray(rt, 0); break;
                default: throw NrbfError("unexpected record at top level: " + std::to_string(static_cast<int>(rt)));
            }
        }
        Resolve();
        const Entry* root = FindId(rootId);
        if (!root) throw NrbfError("root object missing");
        // Nested objects and arrays count as part of their top-level record and can't be referred
        // to, so a ring of objects must show as a ring of record numbers. Numbers run from 1 to
        // top_, hence top_ + 1, with 0 unused.
        CheckAcyclic(top_ + 1, edges_);
        ReadResult result{root->value, in_.Pos()};
        ok_ = true;
        return result;
    }

private:
    // A place waiting for its value; one of `object` and `array` is set, the other null. It keeps
    // an index, not a pointer to the slot, because an array's vector may move as it grows. The raw
    // pointers stay good because ids_ holds the owner from before its contents are read.
    struct Fixup {
        ClassObject* object;
        ArrayObject* array;
        size_t index;
        int32_t id;
        int top;  ///< the top-level record that holds the reference
    };

    // An object of the stream by its id: its value, the top-level record that holds it, and whether
    // it is nested inside that record's values rather than being the record itself.
    struct Entry {
        Value value;
        int top = 0;
        bool nested = false;
        bool used = false;
    };

    Entry* FindId(int32_t id) { return ids_.Find(id); }

    void Need(size_t n) const { in_.Need(n); }
    size_t Left() const { return in_.Left(); }
    uint8_t U8() { return in_.U8(); }
    uint64_t LittleEndian(int bytes) { return in_.LittleEndian(bytes); }
    int32_t I32() { return in_.I32(); }
    int32_t Count() { return in_.Count(); }
    std::string LengthPrefixed() { return std::string(in_.LengthPrefixed()); }

    // Fixed-size bits are zero-extended: the four bytes FF FF FF FF give 0xFFFFFFFF, and only the
    // type tells that an Int32 means -1.
    Primitive ReadPrimitive(PrimitiveType type) {
        Primitive p{type, 0, {}};
        if (int size = FixedSize(type)) {
            p.bits = LittleEndian(size);
        } else if (type == PrimitiveType::Char) {
            p.bits = in_.Char();
        } else if (type == PrimitiveType::Decimal) {
            p.decimalText = std::make_shared<const std::string>(LengthPrefixed());
        } else {
            throw NrbfError("bad primitive type");
        }
        return p;
    }

    PrimitiveType PrimitiveCode() { return in_.PrimitiveCode(); }

    MemberType AdditionalInfo(BinaryType bt) {
        MemberType t;
        t.binaryType = bt;
        switch (bt) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: t.primitive = PrimitiveCode(); break;
            case BinaryType::SystemClass: t.className = LengthPrefixed(); break;
            case BinaryType::Class: {
                t.className = LengthPrefixed();
                t.libraryName = Library(I32());
                break;
            }
            case BinaryType::String:
            case BinaryType::Object:
            case BinaryType::ObjectArray:
            case BinaryType::StringArray: break;
            default: throw NrbfError("bad binary type code");
        }
        return t;
    }

    const std::string& Library(int32_t id) {
        auto it = libraries_.find(id);
        if (it == libraries_.end()) throw NrbfError("unknown library id");
        return it->second;
    }

    void ReadLibrary() {
        int32_t id = I32();
        std::string name = LengthPrefixed();
        if (!libraries_.emplace(id, std::move(name)).second) throw NrbfError("duplicate library id");
    }

    // Strings, arrays and class objects all come through here, so maxObjects bounds them together:
    // a limit of 10 lets ten in and throws at the eleventh.
    void Register(int32_t id, Value v, bool nested) {
        if (id == 0) throw NrbfError("object id 0");
        if (++objectCount_ > opt_.maxObjects) throw NrbfError("too many objects");
        Entry& e = ids_.New(id);
        e.value = std::move(v);
        e.top = top_;
        e.nested = nested;
    }

    std::shared_ptr<ClassObject> ReadClass(RecordType rt, int depth, bool isInline) {
        int32_t id = I32();
        std::shared_ptr<const ClassLayout> meta;
        if (rt == RecordType::ClassWithId) {
            auto it = metaById_.find(I32());
            if (it == metaById_.end()) throw NrbfError("class metadata id unknown");
            meta = it->second;
        } else {
            auto layout = std::make_shared<ClassLayout>();
            layout->className = LengthPrefixed();
            int32_t count = Count();
            // Each name takes at least its one-byte length prefix, so a count above the bytes left
            // can't be true. Checking before the reserve keeps a false count of two billion from
            // allocating.
            if (static_cast<size_t>(count) > Left()) throw NrbfError("member count beyond the stream");
            layout->names.reserve(count);
            for (int32_t i = 0; i < count; ++i) layout->names.push_back(LengthPrefixed());
            Need(count);
            std::vector<BinaryType> kinds(count);
            for (auto& k : kinds) k = static_cast<BinaryType>(U8());
            layout->types.reserve(count);
            for (auto k : kinds) layout->types.push_back(AdditionalInfo(k));
            if (rt == RecordType::ClassWithMembersAndTypes) layout->library = Library(I32());
            // Asked once per layout read, as a ClassWithId record can only name one that passed.
            // For a system class the library is empty.
            if (opt_.acceptClass && !opt_.acceptClass(layout->className, layout->library))
                throw NrbfError("class not accepted: " + layout->className);
            meta = std::move(layout);
        }
        // Stored before the members are read, so a member of the same class can already name this
        // layout. If object 1 brings the layout and object 2 reuses it, object 3 must name 1, not
        // 2.
        if (rt != RecordType::ClassWithId) metaById_[id] = meta;
        auto obj = MakeInGraph<ClassObject>(arena_, isInline, meta);
        Register(id, Value::Object(obj), isInline);
        for (size_t i = 0; i < obj->MemberCount(); ++i) {
            const MemberType& t = obj->MemberTypeAt(i);
            obj->ValueAt(i) = t.binaryType == BinaryType::Primitive ? Value::Of(ReadPrimitive(t.primitive))
                                                                    : ReadRecordValue(depth, obj.get(), nullptr, i, nullptr);
        }
        return obj;
    }

    Value ReadString(bool nested) {
        int32_t id = I32();
        Value v = Value::String(MakeInGraph<const std::string>(arena_, LengthPrefixed()));
        Register(id, v, nested);
        return v;
    }

    // A record standing as a member value or array element. `nullRun` receives the count of a
    // multiple-null record where one may stand (arrays only).
    Value ReadRecordValue(int depth, ClassObject* owner, ArrayObject* array, size_t index, size_t* nullRun) {
        for (;;) {
            auto rt = static_cast<RecordType>(U8());
            switch (rt) {
                case RecordType::BinaryLibrary: ReadLibrary(); continue;
                case RecordType::ObjectNull: return Value();
                case RecordType::ObjectNullMultiple256:
                case RecordType::ObjectNullMultiple: {
                    if (!nullRun) throw NrbfError("multiple-null record outside an array");
                    int32_t n = rt == RecordType::ObjectNullMultiple256 ? U8() : Count();
                    // Zero is refused because ReadArray takes a run of 0 to mean a single ordinary
                    // value.
                    if (n < 1) throw NrbfError("empty null run");
                    *nullRun = static_cast<size_t>(n);
                    return Value();
                }
                case RecordType::MemberReference: {
                    int32_t id = I32();
                    // The null returned holds the place until Resolve. For an array, `index` is
                    // the size before the push, the very slot the null lands in.
                    fixups_.push_back({owner, array, index, id, top_});
                    return Value();
                }
                case RecordType::BinaryObjectString: return ReadString(true);
                case RecordType::ClassWithId:
                case RecordType::SystemClassWithMembersAndTypes:
                case RecordType::ClassWithMembersAndTypes:
                    // With maxDepth 1 a top-level object at depth 0 may hold one level of nested
                    // records; the next would have depth 2 and throws. This bounds the recursion
                    // through ReadClass and ReadArray.
                    if (depth + 1 > opt_.maxDepth) throw NrbfError("records nested too deep");
                    return Value::Object(ReadClass(rt, depth + 1, true));
                case RecordType::BinaryArray:
                case RecordType::ArraySinglePrimitive:
                    if (depth + 1 > opt_.maxDepth) throw NrbfError("records nested too deep");
                    return Value::Array(ReadArray(rt, depth + 1));
                default: throw NrbfError("unexpected record as a value: " + std::to_string(static_cast<int>(rt)));
            }
        }
    }

    std::shared_ptr<ArrayObject> ReadArray(RecordType rt, int depth) {
        int32_t id = I32();
        MemberType elementType;
        int32_t length;
        if (rt == RecordType::ArraySinglePrimitive) {
            length = Count();
            elementType = MemberType::OfPrimitive(PrimitiveCode());
        } else {
            if (U8() != 0) throw NrbfError("only single-dimension arrays are supported");
            if (I32() != 1) throw NrbfError("only rank-1 arrays are supported");
            length = Count();
            elementType = AdditionalInfo(static_cast<BinaryType>(U8()));
        }
        // elements_ never passes maxElements, so the subtraction can't wrap: with a limit of 1000
        // and 900 used, 100 fit and 101 throw. Nulls count too, since a five-byte null run can
        // claim millions of elements.
        if (static_cast<size_t>(length) > opt_.maxElements - elements_) throw NrbfError("too many array elements");
        elements_ += length;
        bool primitive = elementType.binaryType == BinaryType::Primitive;
        if (primitive) {
            int size = FixedSize(elementType.primitive);
            // Elements without a fixed size count as at least one byte each. The 64-bit product
            // can't overflow for a 32-bit length.
            if (static_cast<uint64_t>(length) * static_cast<uint64_t>(size ? size : 1) > Left())
                throw NrbfError("array beyond the stream");
        }
        auto arr = MakeInGraph<ArrayObject>(arena_, std::move(elementType));
        Register(id, Value::Array(arr), depth > 0);
        // Null runs let the length exceed the bytes left, so the reserve is capped and the vector
        // grows when needed.
        arr->elements.reserve(std::min<size_t>(length, Left()));
        while (arr->elements.size() < static_cast<size_t>(length)) {
            if (primitive) {
                arr->elements.push_back(Value::Of(ReadPrimitive(arr->elementType.primitive)));
                continue;
            }
            size_t run = 0;
            Value v = ReadRecordValue(depth, nullptr, arr.get(), arr->elements.size(), &run);
            if (run) {
                // With length 10 and 7 elements read, a run of 3 fills the array and a run of 4
                // throws.
                if (run > static_cast<size_t>(length) - arr->elements.size()) throw NrbfError("null run past the array end");
                arr->elements.resize(arr->elements.size() + run);
            } else {
                arr->elements.push_back(std::move(v));
            }
        }
        return arr;
    }

    // Joins the references. A reference may name a top-level object or a string anywhere, never a
    // value nested inside another record (the formatter gives those no identity).
    void Resolve() {
        for (const Fixup& f : fixups_) {
            Entry* e = FindId(f.id);
            if (!e) throw NrbfError("reference to an unknown object id");
            if (e->nested && !e->value.IsString()) throw NrbfError("reference to a value nested in another record");
            if (f.object) f.object->ValueAt(f.index) = e->value;
            else f.array->elements[f.index] = e->value;
            // Strings hold no references and so can't close a ring. An object in record 3 that
            // refers to itself gives the edge 3 to 3.
            if (!e->value.IsString()) edges_.push_back({f.top, e->top});
        }
    }

    ByteReader in_;
    const ReadOptions& opt_;
    // The initializer reads opt_, so this must be declared after it. Null makes MakeInGraph use
    // the ordinary heap.
    std::shared_ptr<GraphArena> arena_ = opt_.useArena.value_or(UseGraphArena) ? std::make_shared<GraphArena>() : nullptr;
    bool ok_ = false;
    size_t elements_ = 0;
    std::unordered_map<int32_t, std::shared_ptr<const ClassLayout>> metaById_;
    std::unordered_map<int32_t, std::string> libraries_;
    IdTable<Entry> ids_;
    size_t objectCount_ = 0;
    int top_ = 0;
    std::vector<std::pair<int, int>> edges_;
    std::vector<Fixup> fixups_;
};

}  // namespace

// Texts are copied out of `data`, so the result doesn't depend on it afterwards. When Run throws,
// leaving this scope runs the parser's cleanup.
ReadResult NrbfReader::Read(std::span<const uint8_t> data, const ReadOptions& options) {
    Parser parser(data, options);
    return parser.Run();
}

}  // namespace platform::nrbf
