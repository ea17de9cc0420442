/*
 * Turns words drawn from a per-thread std::random_device into upper-case hex, two digits a byte.
 */
#include "platform/backend/RandomToken.h"

#include <random>

namespace platform {

std::string RandomToken::Hex(std::size_t bytes) {
    static constexpr char digits[] = "0123456789ABCDEF";
    thread_local std::random_device source;
    std::string out;
    out.reserve(bytes * 2);
    for (std::size_t i = 0; i < bytes; i += 4) {
        const unsigned int word = source();
        // The last word may be used in part: 6 bytes take two draws and give 12 digits.
        for (std::size_t k = 0; k < 4 && i + k < bytes; ++k) {
            const unsigned int b = (word >> (8 * k)) & 0xFF;
            out.push_back(digits[b >> 4]);
            out.push_back(digits[b & 0xF]);
        }
    }
    return out;
}

}  // namespace platform
