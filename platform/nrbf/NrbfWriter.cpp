#include "platform/nrbf/NrbfWriter.h"

#include <cstring>
#include <deque>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "platform/nrbf/ArrayObject.h"
#include "platform/nrbf/LengthPrefix.h"
#include "platform/nrbf/RecordType.h"

namespace platform::nrbf {
namespace {

class Emitter {
public:
    std::vector<uint8_t> Run(const std::shared_ptr<ClassObject>& root) {
        if (!root) throw std::invalid_argument("nrbf: no root object");
        out_.reserve(16 * 1024);
        Rec(RecordType::SerializedStreamHeader);
        I32(1);
        I32(-1);
        I32(1);
        I32(0);
        ids_[root.get()] = 1;
        nextId_ = 2;
        queue_.push_back(Value::Object(root));
        while (!queue_.empty()) {
            Value v = std::move(queue_.front());
            queue_.pop_front();
            if (v.IsObject()) WriteClass(*v.AsObject(), ids_.at(v.AsObject().get()));
            else WriteArray(*v.AsArray(), ids_.at(v.AsArray().get()));
        }
        Rec(RecordType::MessageEnd);
        return std::move(out_);
    }

private:
    void U8(uint8_t v) { out_.push_back(v); }
    void Rec(RecordType rt) { U8(static_cast<uint8_t>(rt)); }
    void LittleEndian(uint64_t v, int bytes) {
        size_t at = out_.size();
        out_.resize(at + bytes);
        std::memcpy(out_.data() + at, &v, bytes);  // the format and this machine are little-endian
    }
    void I32(int32_t v) { LittleEndian(static_cast<uint32_t>(v), 4); }
    void Utf8(uint32_t cp) {
        if (cp < 0x80) {
            U8(static_cast<uint8_t>(cp));
        } else if (cp < 0x800) {
            U8(0xC0 | (cp >> 6));
            U8(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            U8(0xE0 | (cp >> 12));
            U8(0x80 | ((cp >> 6) & 0x3F));
            U8(0x80 | (cp & 0x3F));
        } else {
            U8(0xF0 | (cp >> 18));
            U8(0x80 | ((cp >> 12) & 0x3F));
            U8(0x80 | ((cp >> 6) & 0x3F));
            U8(0x80 | (cp & 0x3F));
        }
    }
    void LengthPrefixed(const std::string& s) { AppendLengthPrefixed(out_, s); }

    void WritePrimitive(PrimitiveType type, const Value& v) {
        if (!v.IsPrimitive() || v.AsPrimitive().type != type)
            throw std::invalid_argument("nrbf: value does not match its primitive member type");
        const Primitive& p = v.AsPrimitive();
        if (int size = FixedSize(type)) LittleEndian(p.bits, size);
        else if (type == PrimitiveType::Char) Utf8(static_cast<uint32_t>(p.bits));
        else if (type == PrimitiveType::Decimal) LengthPrefixed(p.decimalText ? *p.decimalText : std::string());
        else throw std::invalid_argument("nrbf: bad primitive type");
    }

    int32_t Library(const std::string& name) {
        auto it = libraries_.find(name);
        if (it != libraries_.end()) return it->second;
        int32_t id = nextId_++;
        libraries_.emplace(name, id);
        Rec(RecordType::BinaryLibrary);
        I32(id);
        LengthPrefixed(name);
        return id;
    }

    // Library records must come before the record that names them.
    void EnsureLibraries(const MemberType& t) {
        if (t.binaryType == BinaryType::Class) Library(t.libraryName);
    }

    void AdditionalInfo(const MemberType& t) {
        switch (t.binaryType) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: U8(static_cast<uint8_t>(t.primitive)); break;
            case BinaryType::SystemClass: LengthPrefixed(t.className); break;
            case BinaryType::Class:
                LengthPrefixed(t.className);
                I32(libraries_.at(t.libraryName));
                break;
            default: break;
        }
    }

    static std::string Signature(const ClassObject& o) {
        std::string s;
        auto add = [&s](const std::string& part) {
            s += part;
            s += '\0';
        };
        add(o.Name());
        add(o.Library());
        for (size_t i = 0; i < o.MemberCount(); ++i) {
            const MemberType& t = o.MemberTypeAt(i);
            add(o.MemberName(i));
            s += static_cast<char>(t.binaryType);
            s += static_cast<char>(t.primitive);
            add(t.className);
            add(t.libraryName);
        }
        return s;
    }

    // The object id of the first record written with this class layout, or 0 after noting this one as the first.
    int32_t KnownMetadata(const ClassObject& o, int32_t id) {
        if (auto it = byLayout_.find(o.Layout().get()); it != byLayout_.end()) return it->second;
        auto [it, fresh] = metadata_.emplace(Signature(o), id);
        byLayout_.emplace(o.Layout().get(), it->second);
        return fresh ? 0 : it->second;
    }

    void WriteClass(const ClassObject& o, int32_t id) {
        const size_t n = o.MemberCount();
        if (int32_t known = KnownMetadata(o, id)) {
            Rec(RecordType::ClassWithId);
            I32(id);
            I32(known);
        } else {
            // Library records must come before the record that names them.
            if (!o.Library().empty()) Library(o.Library());
            for (size_t i = 0; i < n; ++i) EnsureLibraries(o.MemberTypeAt(i));
            Rec(o.Library().empty() ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
            I32(id);
            LengthPrefixed(o.Name());
            I32(static_cast<int32_t>(n));
            for (size_t i = 0; i < n; ++i) LengthPrefixed(o.MemberName(i));
            for (size_t i = 0; i < n; ++i) U8(static_cast<uint8_t>(o.MemberTypeAt(i).binaryType));
            for (size_t i = 0; i < n; ++i) AdditionalInfo(o.MemberTypeAt(i));
            if (!o.Library().empty()) I32(libraries_.at(o.Library()));
        }
        for (size_t i = 0; i < n; ++i) {
            const MemberType& t = o.MemberTypeAt(i);
            if (t.binaryType == BinaryType::Primitive) WritePrimitive(t.primitive, o.ValueAt(i));
            else WriteRecordValue(o.ValueAt(i));
        }
    }

    void Reference(const void* key, const Value& v) {
        auto [it, fresh] = ids_.emplace(key, nextId_);
        if (fresh) {
            ++nextId_;
            queue_.push_back(v);
        }
        Rec(RecordType::MemberReference);
        I32(it->second);
    }

    void WriteRecordValue(const Value& v) {
        if (v.IsNull()) {
            Rec(RecordType::ObjectNull);
        } else if (v.IsString()) {
            Rec(RecordType::BinaryObjectString);
            I32(nextId_++);
            LengthPrefixed(v.AsString());
        } else if (v.IsObject()) {
            if (v.AsObject()->isValueType) WriteClass(*v.AsObject(), nextInlineId_--);
            else Reference(v.AsObject().get(), v);
        } else if (v.IsArray()) {
            Reference(v.AsArray().get(), v);
        } else {
            throw std::invalid_argument("nrbf: a primitive stands where a record is declared");
        }
    }

    void WriteArray(const ArrayObject& a, int32_t id) {
        if (a.elements.size() > INT32_MAX) throw std::invalid_argument("nrbf: array too long");
        int32_t length = static_cast<int32_t>(a.elements.size());
        if (a.elementType.binaryType == BinaryType::Primitive) {
            Rec(RecordType::ArraySinglePrimitive);
            I32(id);
            I32(length);
            U8(static_cast<uint8_t>(a.elementType.primitive));
            for (const Value& e : a.elements) WritePrimitive(a.elementType.primitive, e);
            return;
        }
        EnsureLibraries(a.elementType);
        Rec(RecordType::BinaryArray);
        I32(id);
        U8(0);  // single-dimension
        I32(1);
        I32(length);
        U8(static_cast<uint8_t>(a.elementType.binaryType));
        AdditionalInfo(a.elementType);
        for (size_t i = 0; i < a.elements.size();) {
            size_t run = 0;
            while (i + run < a.elements.size() && a.elements[i + run].IsNull()) ++run;
            if (run == 0) {
                WriteRecordValue(a.elements[i++]);
            } else if (run == 1) {
                Rec(RecordType::ObjectNull);
            } else if (run <= 255) {
                Rec(RecordType::ObjectNullMultiple256);
                U8(static_cast<uint8_t>(run));
            } else {
                Rec(RecordType::ObjectNullMultiple);
                I32(static_cast<int32_t>(run));
            }
            i += run;
        }
    }

    std::vector<uint8_t> out_;
    std::unordered_map<const void*, int32_t> ids_;
    int32_t nextId_ = 1;
    int32_t nextInlineId_ = -1;
    std::deque<Value> queue_;
    std::map<std::string, int32_t> libraries_;
    std::unordered_map<std::string, int32_t> metadata_;
    std::unordered_map<const ClassLayout*, int32_t> byLayout_;
};

}  // namespace

std::vector<uint8_t> NrbfWriter::Write(const std::shared_ptr<ClassObject>& root) { return Emitter().Run(root); }

}  // namespace platform::nrbf
