/*
 * Computes a reflected CRC-32 byte by byte through a 256-entry table. An instance carries a
 * running value, so HashCore can be called for one piece of a message after another before
 * HashFinal. HashFinal leaves that value in place, so Initialize has to come before an unrelated
 * message. The static Compute functions do the same calculation in one call.
 */
#include "framework/utils/Crc32.h"

#include <stdexcept>

namespace vq {

namespace {

std::shared_ptr<const Crc32::Table> BuildTable(std::uint32_t polynomial) {
    auto table = std::make_shared<Crc32::Table>();
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t entry = i;
        // Bits leave at the low end, so the polynomial must be in bit-reversed form. Entry 128
        // shifts down to 1 in seven steps, and the eighth makes it the polynomial itself.
        for (int bit = 0; bit < 8; ++bit) entry = (entry & 1) ? (entry >> 1) ^ polynomial : entry >> 1;
        (*table)[i] = entry;
    }
    return table;
}

}  // namespace

Crc32::Crc32() : Crc32(DefaultPolynomial, DefaultSeed) {}

Crc32::Crc32(std::uint32_t polynomial, std::uint32_t seed_)
    : seed(seed_), table(InitializeTable(polynomial)), hash(seed_) {}

int Crc32::HashSize() const { return 32; }

void Crc32::HashCore(std::span<const std::uint8_t> buffer, int start, int length) {
    hash = CalculateHash(*table, hash, buffer, start, length);
}

std::vector<std::uint8_t> Crc32::HashFinal() {
    hashValue = UInt32ToBigEndianBytes(~hash);
    return hashValue;
}

void Crc32::Initialize() { hash = seed; }

std::uint32_t Crc32::Compute(std::span<const std::uint8_t> buffer) {
    return Compute(DefaultPolynomial, DefaultSeed, buffer);
}

// To continue from an earlier result, pass its complement as the seed, because results are
// complemented and the running value is not.
std::uint32_t Crc32::Compute(std::uint32_t seed, std::span<const std::uint8_t> buffer) {
    return Compute(DefaultPolynomial, seed, buffer);
}

std::uint32_t Crc32::Compute(std::uint32_t polynomial, std::uint32_t seed, std::span<const std::uint8_t> buffer) {
    return ~CalculateHash(*InitializeTable(polynomial), seed, buffer, 0, static_cast<int>(buffer.size()));
}

std::shared_ptr<const Crc32::Table> Crc32::InitializeTable(std::uint32_t polynomial) {
    if (polynomial == DefaultPolynomial) {
        // Built on first need, then shared by every instance.
        static const std::shared_ptr<const Table> defaultTable = BuildTable(DefaultPolynomial);
        return defaultTable;
    }
    return BuildTable(polynomial);
}

std::uint32_t Crc32::CalculateHash(const Table& table, std::uint32_t seed, std::span<const std::uint8_t> buffer,
                                   int start, int size) {
    // Negative values are refused before the casts, which would turn them into huge ones. Adding
    // as std::size_t avoids an int overflow in this test.
    if (start < 0 || size < 0 || static_cast<std::size_t>(start) + static_cast<std::size_t>(size) > buffer.size())
        throw std::out_of_range("Crc32: the byte range lies outside the buffer");
    std::uint32_t value = seed;
    // The low byte of the running value, mixed with the data byte, picks the entry, and the other
    // three bytes move down.
    for (int i = start; i < start + size; ++i) value = (value >> 8) ^ table[(buffer[static_cast<std::size_t>(i)] ^ value) & 0xFFu];
    return value;
}

std::vector<std::uint8_t> Crc32::UInt32ToBigEndianBytes(std::uint32_t value) {
    // The shifts fix the byte order whatever the machine's own: 0xCBF43926 gives CB, F4, 39, 26.
    return {static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
            static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
}

}  // namespace vq
