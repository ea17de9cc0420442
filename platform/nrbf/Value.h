#pragma once
// One value of an object graph: null, a primitive, a string, a class instance or an array.

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "platform/nrbf/PrimitiveType.h"

namespace platform::nrbf {

class ClassObject;
class ArrayObject;

/// A primitive as its type code and its bits (integers and floats as stored, Char as a code point;
/// Decimal keeps its text form).
struct Primitive {
    PrimitiveType type = PrimitiveType::Int32;
    uint64_t bits = 0;
    std::shared_ptr<const std::string> decimalText;
};

class Value {
public:
    Value() = default;
    static Value Null() { return Value(); }
    static Value Of(Primitive p) { return Value(Storage(std::move(p))); }
    static Value Bool(bool v) { return Of({PrimitiveType::Boolean, v ? 1u : 0u, {}}); }
    static Value Int32(int32_t v) { return Of({PrimitiveType::Int32, static_cast<uint32_t>(v), {}}); }
    static Value UInt32(uint32_t v) { return Of({PrimitiveType::UInt32, v, {}}); }
    static Value Int64(int64_t v) { return Of({PrimitiveType::Int64, static_cast<uint64_t>(v), {}}); }
    /// A date-time in its stored 64-bit form (ticks and kind).
    static Value DateTimeRaw(uint64_t raw) { return Of({PrimitiveType::DateTime, raw, {}}); }
    static Value String(std::string s) { return Value(Storage(std::make_shared<const std::string>(std::move(s)))); }
    static Value String(std::shared_ptr<const std::string> s) { return s ? Value(Storage(std::move(s))) : Value(); }
    static Value Object(std::shared_ptr<ClassObject> o) { return o ? Value(Storage(std::move(o))) : Value(); }
    static Value Array(std::shared_ptr<ArrayObject> a) { return a ? Value(Storage(std::move(a))) : Value(); }

    bool IsNull() const { return std::holds_alternative<std::monostate>(v_); }
    bool IsPrimitive() const { return std::holds_alternative<Primitive>(v_); }
    bool IsString() const { return std::holds_alternative<std::shared_ptr<const std::string>>(v_); }
    bool IsObject() const { return std::holds_alternative<std::shared_ptr<ClassObject>>(v_); }
    bool IsArray() const { return std::holds_alternative<std::shared_ptr<ArrayObject>>(v_); }

    // Typed reads; a value of another kind throws NrbfError.
    const Primitive& AsPrimitive() const;
    bool AsBool() const;
    int32_t AsInt32() const;
    uint32_t AsUInt32() const;
    int64_t AsInt64() const;
    uint64_t AsDateTimeRaw() const;
    const std::string& AsString() const;
    const std::shared_ptr<const std::string>& StringHandle() const;
    const std::shared_ptr<ClassObject>& AsObject() const;
    const std::shared_ptr<ArrayObject>& AsArray() const;

private:
    using Storage = std::variant<std::monostate, Primitive, std::shared_ptr<const std::string>, std::shared_ptr<ClassObject>,
                                 std::shared_ptr<ArrayObject>>;
    explicit Value(Storage v) : v_(std::move(v)) {}
    Storage v_;
};

}  // namespace platform::nrbf
