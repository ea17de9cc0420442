/*
 * Appends binary record fields to a byte vector; each method returns the builder, so calls chain
 * in stream order, and the record helpers are built from the plain byte, integer and string ones.
 */
#pragma once
// Hand-assembles format records for tests.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

struct ByteBuilder {
    std::vector<uint8_t> bytes;

    ByteBuilder& U8(std::initializer_list<int> values) {
        for (int v : values) bytes.push_back(static_cast<uint8_t>(v));
        return *this;
    }
    ByteBuilder& I32(int32_t v) {
        // Lowest byte first. The unsigned cast keeps sign bits out of the shift.
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
        return *this;
    }
    ByteBuilder& I64(uint64_t v) {
        for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
        return *this;
    }
    ByteBuilder& Str(const std::string& s) {
        size_t n = s.size();
        // The length goes out in groups of seven bits, lowest first, with the top bit meaning that
        // more follow: 200 gives 0xC8 0x01, and an empty string still writes one zero byte.
        do {
            uint8_t b = n & 0x7F;
            n >>= 7;
            bytes.push_back(n ? (b | 0x80) : b);
        } while (n);
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    ByteBuilder& Header(int32_t rootId = 1) { return U8({0}).I32(rootId).I32(-1).I32(1).I32(0); }
    ByteBuilder& Library(int32_t id, const std::string& name) { return U8({12}).I32(id).Str(name); }
    ByteBuilder& End() { return U8({11}); }
    ByteBuilder& Ref(int32_t id) { return U8({9}).I32(id); }
    ByteBuilder& String(int32_t id, const std::string& s) { return U8({6}).I32(id).Str(s); }
};
