#include "platform/nrbf/Value.h"

#include "platform/nrbf/ArrayObject.h"
#include "platform/nrbf/ClassObject.h"
#include "platform/nrbf/NrbfError.h"

namespace platform::nrbf {
namespace {

const Primitive& Expect(const Primitive& p, PrimitiveType type) {
    if (p.type != type) throw NrbfError("primitive of another type than expected");
    return p;
}

}  // namespace

int FixedSize(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte: return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16: return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single: return 4;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime: return 8;
        default: return 0;
    }
}

bool IsValueType(PrimitiveType type) {
    return FixedSize(type) > 0 || type == PrimitiveType::Char || type == PrimitiveType::Decimal;
}

const Primitive& Value::AsPrimitive() const {
    if (auto* p = std::get_if<Primitive>(&v_)) return *p;
    throw NrbfError("expected a primitive value");
}

bool Value::AsBool() const { return Expect(AsPrimitive(), PrimitiveType::Boolean).bits != 0; }
int32_t Value::AsInt32() const { return static_cast<int32_t>(Expect(AsPrimitive(), PrimitiveType::Int32).bits); }
uint32_t Value::AsUInt32() const { return static_cast<uint32_t>(Expect(AsPrimitive(), PrimitiveType::UInt32).bits); }
int64_t Value::AsInt64() const { return static_cast<int64_t>(Expect(AsPrimitive(), PrimitiveType::Int64).bits); }
uint64_t Value::AsDateTimeRaw() const { return Expect(AsPrimitive(), PrimitiveType::DateTime).bits; }

const std::string& Value::AsString() const { return *StringHandle(); }

const std::shared_ptr<const std::string>& Value::StringHandle() const {
    if (auto* s = std::get_if<std::shared_ptr<const std::string>>(&v_)) return *s;
    throw NrbfError("expected a string");
}

const std::shared_ptr<ClassObject>& Value::AsObject() const {
    if (auto* o = std::get_if<std::shared_ptr<ClassObject>>(&v_)) return *o;
    throw NrbfError("expected a class instance");
}

const std::shared_ptr<ArrayObject>& Value::AsArray() const {
    if (auto* a = std::get_if<std::shared_ptr<ArrayObject>>(&v_)) return *a;
    throw NrbfError("expected an array");
}


}  // namespace platform::nrbf
