#pragma once
// A checked index of one object-graph stream, for readers that fill their own records straight
// from the bytes instead of building the general graph. Building it makes every check the graph
// reader makes (bounds, counts, UTF-8, ids, accepted classes, nesting depth, dangling references,
// cycles) and keeps, per object id, where its record lies; no value is copied. The values are
// then read on demand through ValueAt / Elements, which trust what the build checked.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/nrbf/BinaryType.h"
#include "platform/nrbf/IdTable.h"
#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/PrimitiveType.h"

namespace platform::nrbf {

class StreamIndex {
public:
    struct Member {
        std::string_view name;
        BinaryType type;
        PrimitiveType primitive;  ///< for Primitive members
        uint8_t size;             ///< for Primitive members: bytes, 0 for the variable ones
    };
    struct Layout {
        std::string_view className;
        std::string_view library;  ///< empty for the system library
        std::vector<Member> members;
    };
    enum class Kind : uint8_t { Null, Primitive, String, Class, Array };

    /// One record with an object id.
    struct Object {
        Kind kind = Kind::Null;
        bool used = false;
        bool nested = false;            ///< inline inside another record
        bool primitiveElements = false; ///< arrays: elements are bare primitives
        bool spellsLayout = false;      ///< classes: the record spells out its layout (others may point at it)
        PrimitiveType primitive = PrimitiveType::Null;  ///< arrays of primitives: their type
        int32_t top = 0;                ///< the top-level record that holds it
        uint32_t layout = 0;            ///< classes: index of the layout
        uint32_t begin = 0;             ///< strings: the text; classes: member offsets; arrays: first element
        uint32_t end = 0;               ///< just past the record
        int32_t length = 0;             ///< strings: bytes; arrays: elements
    };

    /// A member value or array element: null, a primitive, or an object of the stream.
    struct ValueRef {
        Kind kind = Kind::Null;
        PrimitiveType primitive = PrimitiveType::Null;
        uint64_t bits = 0;  ///< primitives: as stored (Char as its code point, Decimal as 0)
        const Object* object = nullptr;
    };

    /// Walks an array's elements in order, null runs spelt out.
    class Elements {
    public:
        Elements(const StreamIndex& index, const Object& array);
        ValueRef Next();

    private:
        const StreamIndex& ix_;
        const Object& array_;
        size_t pos_;
        int32_t nulls_ = 0;
    };

    /// Throws NrbfError for anything the graph reader refuses with the same options.
    StreamIndex(std::span<const uint8_t> data, const ReadOptions& options = {});

    /// The root object (any kind).
    const Object& Root() const { return *root_; }
    /// Offset just past the message-end record.
    size_t BytesRead() const { return bytesRead_; }
    const Layout& LayoutOf(const Object& o) const { return layouts_[o.layout]; }
    size_t LayoutCount() const { return layouts_.size(); }
    /// The value of member `i` of a class object.
    ValueRef ValueAt(const Object& o, size_t i) const;
    std::string_view Text(const Object& string) const {
        return {reinterpret_cast<const char*>(d_.data() + string.begin), static_cast<size_t>(string.length)};
    }

private:
    friend class Indexer;
    const Object* Find(int32_t id) const { return ids_.Find(id); }
    ValueRef RecordValue(size_t& pos, int32_t* nullRun) const;
    ValueRef PrimitiveAt(size_t& pos, PrimitiveType type) const;
    static ValueRef Of(const Object* o) { return {o->kind, PrimitiveType::Null, 0, o}; }

    std::span<const uint8_t> d_;
    std::vector<Layout> layouts_;
    std::vector<uint32_t> memberOffsets_;  ///< per class object, where each member's value starts
    IdTable<Object> ids_;
    const Object* root_ = nullptr;
    size_t bytesRead_ = 0;
};

}  // namespace platform::nrbf
