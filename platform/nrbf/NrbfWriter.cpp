#include "platform/nrbf/NrbfWriter.h"

#include <deque>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "platform/nrbf/ArrayObject.h"
#include "platform/nrbf/RecordType.h"

namespace platform::nrbf {
namespace {

class Emitter {
public:
    std::vector<uint8_t> Run(const std::shared_ptr<ClassObject>& root) {
        if (!root) throw std::invalid_argument("nrbf: no root object");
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
        for (int i = 0; i < bytes; ++i) out_.push_back(static_cast<uint8_t>(v >> (8 * i)));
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
    void LengthPrefixed(const std::string& s) {
        if (s.size() > INT32_MAX) throw std::invalid_argument("nrbf: string too long");
        uint32_t n = static_cast<uint32_t>(s.size());
        do {
            uint8_t b = n & 0x7F;
            n >>= 7;
            U8(n ? (b | 0x80) : b);
        } while (n);
        out_.insert(out_.end(), s.begin(), s.end());
    }

    void WritePrimitive(PrimitiveType type, const Value& v) {
        if (!v.IsPrimitive() || v.AsPrimitive().type != type)
            throw std::invalid_argument("nrbf: value does not match its primitive member type");
        const Primitive& p = v.AsPrimitive();
        if (int size = FixedSize(type)) LittleEndian(p.bits, size);
        else if (type == PrimitiveType::Char) Utf8(static_cast<uint32_t>(p.bits));
        else if (type == PrimitiveType::Decimal) LengthPrefixed(p.decimalText);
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
        std::string s = o.name + '\0' + o.library + '\0';
        for (const Member& m : o.members) {
            s += m.name + '\0' + static_cast<char>(m.type.binaryType) + static_cast<char>(m.type.primitive) +
                 m.type.className + '\0' + m.type.libraryName + '\0';
        }
        return s;
    }

    void WriteClass(const ClassObject& o, int32_t id) {
        if (!o.library.empty()) Library(o.library);
        for (const Member& m : o.members) EnsureLibraries(m.type);
        std::string signature = Signature(o);
        auto known = metadata_.find(signature);
        if (known != metadata_.end()) {
            Rec(RecordType::ClassWithId);
            I32(id);
            I32(known->second);
        } else {
            metadata_.emplace(std::move(signature), id);
            Rec(o.library.empty() ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
            I32(id);
            LengthPrefixed(o.name);
            I32(static_cast<int32_t>(o.members.size()));
            for (const Member& m : o.members) LengthPrefixed(m.name);
            for (const Member& m : o.members) U8(static_cast<uint8_t>(m.type.binaryType));
            for (const Member& m : o.members) AdditionalInfo(m.type);
            if (!o.library.empty()) I32(libraries_.at(o.library));
        }
        for (const Member& m : o.members) {
            if (m.type.binaryType == BinaryType::Primitive) WritePrimitive(m.type.primitive, m.value);
            else WriteRecordValue(m.value);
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
};

}  // namespace

std::vector<uint8_t> NrbfWriter::Write(const std::shared_ptr<ClassObject>& root) { return Emitter().Run(root); }

}  // namespace platform::nrbf
