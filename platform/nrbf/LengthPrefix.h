#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace platform::nrbf {

/// Appends a text behind its 7-bit variable length prefix.
inline void AppendLengthPrefixed(std::vector<uint8_t>& out, std::string_view s) {
    if (s.size() > INT32_MAX) throw std::invalid_argument("nrbf: string too long");
    uint32_t n = static_cast<uint32_t>(s.size());
    do {
        uint8_t b = n & 0x7F;
        n >>= 7;
        out.push_back(n ? (b | 0x80) : b);
    } while (n);
    out.insert(out.end(), s.begin(), s.end());
}

}  // namespace platform::nrbf
