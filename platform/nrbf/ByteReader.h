#pragma once
// The byte-level reads shared by the object-graph readers: little-endian numbers, counts and
// length-prefixed UTF-8 texts, each checked against the bytes left (NrbfError when they run out).

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

#include "platform/nrbf/NrbfError.h"
#include "platform/nrbf/PrimitiveType.h"

namespace platform::nrbf {

/// True when the `n` bytes at `p` are well-formed UTF-8 (no overlong forms, no surrogates).
inline bool ValidUtf8(const uint8_t* p, size_t n) {
    size_t i = 0;
    while (i < n) {
        while (i + 8 <= n) {
            uint64_t word;
            std::memcpy(&word, p + i, 8);
            if (word & 0x8080808080808080ULL) break;
            i += 8;
        }
        if (i >= n) break;
        uint8_t c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        size_t len;
        uint32_t cp;
        if ((c & 0xE0) == 0xC0) len = 2, cp = c & 0x1F;
        else if ((c & 0xF0) == 0xE0) len = 3, cp = c & 0x0F;
        else if ((c & 0xF8) == 0xF0) len = 4, cp = c & 0x07;
        else return false;
        if (i + len > n) return false;
        for (size_t k = 1; k < len; ++k) {
            if ((p[i + k] & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        static constexpr uint32_t minimum[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < minimum[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += len;
    }
    return true;
}

class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> data) : d_(data) {}

    size_t Pos() const { return pos_; }
    size_t Size() const { return d_.size(); }
    size_t Left() const { return d_.size() - pos_; }
    const uint8_t* Data() const { return d_.data(); }

    void Need(size_t n) const {
        if (n > d_.size() - pos_) throw NrbfError("stream ends early");
    }
    void Skip(size_t n) {
        Need(n);
        pos_ += n;
    }
    uint8_t U8() {
        Need(1);
        return d_[pos_++];
    }
    uint64_t LittleEndian(int bytes) {
        Need(bytes);
        uint64_t v = 0;
        std::memcpy(&v, d_.data() + pos_, bytes);  // the format and this machine are little-endian
        pos_ += bytes;
        return v;
    }
    int32_t I32() { return static_cast<int32_t>(static_cast<uint32_t>(LittleEndian(4))); }
    /// A count or length: never negative.
    int32_t Count() {
        int32_t n = I32();
        if (n < 0) throw NrbfError("negative count");
        return n;
    }

    /// A text behind its 7-bit variable length prefix (one to five bytes), checked as UTF-8.
    std::string_view LengthPrefixed() {
        uint32_t length = 0;
        for (int i = 0;; ++i) {
            uint8_t b = U8();
            if (i == 4) {
                if (b > 0x07) throw NrbfError("string length prefix too long");
                length |= static_cast<uint32_t>(b) << 28;
                break;
            }
            length |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
            if (!(b & 0x80)) break;
        }
        Need(length);
        if (!ValidUtf8(d_.data() + pos_, length)) throw NrbfError("string is not UTF-8");
        std::string_view s(reinterpret_cast<const char*>(d_.data() + pos_), length);
        pos_ += length;
        return s;
    }

    /// One UTF-8 encoded character (the Char primitive) as its code point.
    uint32_t Char() {
        uint8_t first = U8();
        size_t len = first < 0x80 ? 1 : (first & 0xE0) == 0xC0 ? 2 : (first & 0xF0) == 0xE0 ? 3 : (first & 0xF8) == 0xF0 ? 4 : 0;
        if (len == 0) throw NrbfError("bad character");
        Need(len - 1);
        const uint8_t* start = d_.data() + pos_ - 1;
        if (!ValidUtf8(start, len)) throw NrbfError("bad character");
        uint32_t cp = len == 1 ? first : first & (0xFF >> (len + 1));
        for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (start[k] & 0x3F);
        pos_ += len - 1;
        return cp;
    }

    /// A primitive type code that may stand for a member or an array element.
    PrimitiveType PrimitiveCode() {
        auto type = static_cast<PrimitiveType>(U8());
        if (!IsValueType(type)) throw NrbfError("bad primitive type code");
        return type;
    }

private:
    std::span<const uint8_t> d_;
    size_t pos_ = 0;
};

}  // namespace platform::nrbf
