#include "platform/nrbf/StreamIndex.h"

#include <string>
#include <utility>

#include "platform/nrbf/ByteReader.h"
#include "platform/nrbf/NrbfError.h"
#include "platform/nrbf/RecordType.h"
#include "platform/nrbf/ReferenceCycles.h"

namespace platform::nrbf {

using Object = StreamIndex::Object;
using Kind = StreamIndex::Kind;

// Walks the stream once, making the graph reader's checks in the graph reader's order, and fills
// the index. References are only noted while walking; they are checked after the message end.
class Indexer {
public:
    Indexer(StreamIndex& ix, std::span<const uint8_t> data, const ReadOptions& options) : ix_(ix), in_(data), opt_(options) {
        ix_.memberOffsets_.reserve(data.size() / 4);
    }

    void Run() {
        if (in_.U8() != static_cast<uint8_t>(RecordType::SerializedStreamHeader)) throw NrbfError("missing stream header");
        int32_t rootId = in_.I32();
        in_.I32();  // header id
        int32_t major = in_.I32(), minor = in_.I32();
        if (major != 1 || minor != 0) throw NrbfError("unsupported format version");
        for (;;) {
            auto rt = static_cast<RecordType>(in_.U8());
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
        ix_.bytesRead_ = in_.Pos();
        Resolve();
        ix_.root_ = ix_.Find(rootId);
        if (!ix_.root_) throw NrbfError("root object missing");
        CheckAcyclic(top_ + 1, edges_);
    }

private:
    struct Reference {
        int32_t id;
        int top;
    };

    // The object's entry; valid until the next id is registered.
    Object& Register(int32_t id, Kind kind, bool nested) {
        if (id == 0) throw NrbfError("object id 0");
        if (++objectCount_ > opt_.maxObjects) throw NrbfError("too many objects");
        Object& e = ix_.ids_.New(id);
        e.kind = kind;
        e.top = top_;
        e.nested = nested;
        return e;
    }
    Object& Entry(int32_t id) { return *ix_.ids_.Find(id); }

    void ReadLibrary() {
        int32_t id = in_.I32();
        std::string_view name = in_.LengthPrefixed();
        if (!libraries_.emplace(id, name).second) throw NrbfError("duplicate library id");
    }

    std::string_view Library(int32_t id) const {
        auto it = libraries_.find(id);
        if (it == libraries_.end()) throw NrbfError("unknown library id");
        return it->second;
    }

    // The extra information of a member or element type: checked, only the primitive code kept.
    PrimitiveType AdditionalInfo(BinaryType bt) {
        switch (bt) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: return in_.PrimitiveCode();
            case BinaryType::SystemClass: in_.LengthPrefixed(); break;
            case BinaryType::Class:
                in_.LengthPrefixed();
                Library(in_.I32());
                break;
            case BinaryType::String:
            case BinaryType::Object:
            case BinaryType::ObjectArray:
            case BinaryType::StringArray: break;
            default: throw NrbfError("bad binary type code");
        }
        return PrimitiveType::Null;
    }

    void SkipPrimitive(PrimitiveType type) {
        if (int size = FixedSize(type)) in_.Skip(size);
        else if (type == PrimitiveType::Char) in_.Char();
        else if (type == PrimitiveType::Decimal) in_.LengthPrefixed();
        else throw NrbfError("bad primitive type");
    }

    uint32_t ReadLayout(RecordType rt) {
        StreamIndex::Layout layout;
        layout.className = in_.LengthPrefixed();
        int32_t count = in_.Count();
        if (static_cast<size_t>(count) > in_.Left()) throw NrbfError("member count beyond the stream");
        layout.members.resize(count);
        for (auto& m : layout.members) m.name = in_.LengthPrefixed();
        in_.Need(count);
        for (auto& m : layout.members) m.type = static_cast<BinaryType>(in_.U8());
        for (auto& m : layout.members) {
            m.primitive = AdditionalInfo(m.type);
            m.size = m.type == BinaryType::Primitive ? static_cast<uint8_t>(FixedSize(m.primitive)) : 0;
        }
        if (rt == RecordType::ClassWithMembersAndTypes) layout.library = Library(in_.I32());
        if (opt_.acceptClass && !opt_.acceptClass(layout.className, layout.library))
            throw NrbfError("class not accepted: " + std::string(layout.className));
        ix_.layouts_.push_back(std::move(layout));
        return static_cast<uint32_t>(ix_.layouts_.size() - 1);
    }

    void ReadClass(RecordType rt, int depth, bool isInline) {
        int32_t id = in_.I32();
        uint32_t layout;
        const bool spelt = rt != RecordType::ClassWithId;
        if (!spelt) {
            const Object* known = ix_.Find(in_.I32());
            if (!known || !known->spellsLayout) throw NrbfError("class metadata id unknown");
            layout = known->layout;
        } else {
            layout = ReadLayout(rt);
        }
        size_t first = ix_.memberOffsets_.size();
        {
            Object& e = Register(id, Kind::Class, isInline);
            e.layout = layout;
            e.spellsLayout = spelt;
            e.begin = static_cast<uint32_t>(first);
        }
        // Nested records add layouts and may move the layout list, never a layout's members.
        const StreamIndex::Member* members = ix_.layouts_[layout].members.data();
        const size_t count = ix_.layouts_[layout].members.size();
        ix_.memberOffsets_.resize(first + count);
        for (size_t i = 0; i < count; ++i) {
            ix_.memberOffsets_[first + i] = static_cast<uint32_t>(in_.Pos());
            const StreamIndex::Member& m = members[i];
            if (m.size) in_.Skip(m.size);
            else if (m.type == BinaryType::Primitive) SkipPrimitive(m.primitive);
            else ReadRecordValue(depth, nullptr);
        }
        Entry(id).end = static_cast<uint32_t>(in_.Pos());
    }

    void ReadString(bool nested) {
        int32_t id = in_.I32();
        std::string_view s = in_.LengthPrefixed();
        Object& e = Register(id, Kind::String, nested);
        e.begin = static_cast<uint32_t>(s.data() - reinterpret_cast<const char*>(in_.Data()));
        e.length = static_cast<int32_t>(s.size());
        e.end = static_cast<uint32_t>(in_.Pos());
    }

    // A record standing as a member value or array element; `nullRun` receives the count of a
    // multiple-null record where one may stand (arrays only).
    void ReadRecordValue(int depth, int32_t* nullRun) {
        for (;;) {
            auto rt = static_cast<RecordType>(in_.U8());
            switch (rt) {
                case RecordType::BinaryLibrary: ReadLibrary(); continue;
                case RecordType::ObjectNull: return;
                case RecordType::ObjectNullMultiple256:
                case RecordType::ObjectNullMultiple: {
                    if (!nullRun) throw NrbfError("multiple-null record outside an array");
                    int32_t n = rt == RecordType::ObjectNullMultiple256 ? in_.U8() : in_.Count();
                    if (n < 1) throw NrbfError("empty null run");
                    *nullRun = n;
                    return;
                }
                case RecordType::MemberReference: references_.push_back({in_.I32(), top_}); return;
                case RecordType::BinaryObjectString: return ReadString(true);
                case RecordType::ClassWithId:
                case RecordType::SystemClassWithMembersAndTypes:
                case RecordType::ClassWithMembersAndTypes:
                    if (depth + 1 > opt_.maxDepth) throw NrbfError("records nested too deep");
                    return ReadClass(rt, depth + 1, true);
                case RecordType::BinaryArray:
                case RecordType::ArraySinglePrimitive:
                    if (depth + 1 > opt_.maxDepth) throw NrbfError("records nested too deep");
                    return ReadArray(rt, depth + 1);
                default: throw NrbfError("unexpected record as a value: " + std::to_string(static_cast<int>(rt)));
            }
        }
    }

    void ReadArray(RecordType rt, int depth) {
        int32_t id = in_.I32();
        int32_t length;
        bool primitive;
        PrimitiveType type;
        if (rt == RecordType::ArraySinglePrimitive) {
            length = in_.Count();
            type = in_.PrimitiveCode();
            primitive = true;
        } else {
            if (in_.U8() != 0) throw NrbfError("only single-dimension arrays are supported");
            if (in_.I32() != 1) throw NrbfError("only rank-1 arrays are supported");
            length = in_.Count();
            auto bt = static_cast<BinaryType>(in_.U8());
            type = AdditionalInfo(bt);
            primitive = bt == BinaryType::Primitive;
        }
        if (static_cast<size_t>(length) > opt_.maxElements - elements_) throw NrbfError("too many array elements");
        elements_ += length;
        if (primitive) {
            int size = FixedSize(type);
            if (static_cast<uint64_t>(length) * static_cast<uint64_t>(size ? size : 1) > in_.Left())
                throw NrbfError("array beyond the stream");
        }
        {
            Object& e = Register(id, Kind::Array, depth > 0);
            e.primitiveElements = primitive;
            e.primitive = type;
            e.length = length;
            e.begin = static_cast<uint32_t>(in_.Pos());
        }
        if (primitive) {
            if (int size = FixedSize(type)) in_.Skip(static_cast<size_t>(length) * size);
            else
                for (int32_t i = 0; i < length; ++i) SkipPrimitive(type);
        } else {
            for (int32_t count = 0; count < length;) {
                int32_t run = 0;
                ReadRecordValue(depth, &run);
                if (run) {
                    if (run > length - count) throw NrbfError("null run past the array end");
                    count += run;
                } else {
                    ++count;
                }
            }
        }
        Entry(id).end = static_cast<uint32_t>(in_.Pos());
    }

    // A reference may name a top-level object or a string anywhere, never a value nested inside
    // another record (the formatter gives those no identity).
    void Resolve() {
        for (const Reference& r : references_) {
            const Object* e = ix_.Find(r.id);
            if (!e) throw NrbfError("reference to an unknown object id");
            if (e->nested && e->kind != Kind::String) throw NrbfError("reference to a value nested in another record");
            if (e->kind != Kind::String) edges_.push_back({r.top, e->top});
        }
    }

    StreamIndex& ix_;
    ByteReader in_;
    const ReadOptions& opt_;
    size_t elements_ = 0;
    size_t objectCount_ = 0;
    int top_ = 0;
    std::unordered_map<int32_t, std::string_view> libraries_;
    std::vector<Reference> references_;
    std::vector<std::pair<int, int>> edges_;
};

StreamIndex::StreamIndex(std::span<const uint8_t> data, const ReadOptions& options) : d_(data), ids_(data.size() + 1) {
    Indexer(*this, data, options).Run();
}


// The reads below go over bytes the build has checked, so they need no bounds checks of their own.
namespace {
int32_t I32At(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return static_cast<int32_t>(v);
}
// A fixed-size primitive's bits, read at their size (1, 2, 4 or 8 bytes).
uint64_t FixedAt(const uint8_t* p, int size) {
    switch (size) {
        case 1: return *p;
        case 2: {
            uint16_t v;
            std::memcpy(&v, p, 2);
            return v;
        }
        case 4: {
            uint32_t v;
            std::memcpy(&v, p, 4);
            return v;
        }
        default: {
            uint64_t v;
            std::memcpy(&v, p, 8);
            return v;
        }
    }
}
void SkipLengthPrefixed(const uint8_t* d, size_t& pos) {
    uint32_t length = 0;
    for (int i = 0; i < 5; ++i) {
        uint8_t b = d[pos++];
        length |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
        if (!(b & 0x80)) break;
    }
    pos += length;
}
}  // namespace

StreamIndex::ValueRef StreamIndex::PrimitiveAt(size_t& pos, PrimitiveType type) const {
    ValueRef v{Kind::Primitive, type, 0, nullptr};
    if (int size = FixedSize(type)) {
        v.bits = FixedAt(d_.data() + pos, size);
        pos += size;
    } else if (type == PrimitiveType::Char) {
        ByteReader r(d_.subspan(pos));
        v.bits = r.Char();
        pos += r.Pos();
    } else {
        SkipLengthPrefixed(d_.data(), pos);  // Decimal: kept as text by the graph reader, read by no record here
    }
    return v;
}

StreamIndex::ValueRef StreamIndex::RecordValue(size_t& pos, int32_t* nullRun) const {
    const uint8_t* d = d_.data();
    for (;;) {
        auto rt = static_cast<RecordType>(d[pos++]);
        switch (rt) {
            case RecordType::BinaryLibrary:
                pos += 4;
                SkipLengthPrefixed(d, pos);
                continue;
            case RecordType::ObjectNull: return {};
            case RecordType::ObjectNullMultiple256: *nullRun = d[pos++]; return {};
            case RecordType::ObjectNullMultiple:
                *nullRun = I32At(d + pos);
                pos += 4;
                return {};
            case RecordType::MemberReference: {
                const Object* o = Find(I32At(d + pos));
                pos += 4;
                return Of(o);
            }
            default: {  // a string, class or array record inline: its id leads
                const Object* o = Find(I32At(d + pos));
                pos = o->end;
                return Of(o);
            }
        }
    }
}

StreamIndex::ValueRef StreamIndex::ValueAt(const Object& o, size_t i) const {
    const Member& m = layouts_[o.layout].members[i];
    size_t pos = memberOffsets_[o.begin + i];
    if (m.size) return {Kind::Primitive, m.primitive, FixedAt(d_.data() + pos, m.size), nullptr};
    if (m.type == BinaryType::Primitive) return PrimitiveAt(pos, m.primitive);
    return RecordValue(pos, nullptr);
}

StreamIndex::Elements::Elements(const StreamIndex& index, const Object& array) : ix_(index), array_(array), pos_(array.begin) {}

StreamIndex::ValueRef StreamIndex::Elements::Next() {
    if (array_.primitiveElements) return ix_.PrimitiveAt(pos_, array_.primitive);
    if (nulls_ > 0) {
        --nulls_;
        return {};
    }
    int32_t run = 0;
    ValueRef v = ix_.RecordValue(pos_, &run);
    if (run > 0) nulls_ = run - 1;
    return v;
}

}  // namespace platform::nrbf
