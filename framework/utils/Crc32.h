#pragma once
// The CRC-32 checksum as a hash object: reflected, polynomial 0xEDB88320 and seed 0xFFFFFFFF
// by default (the IEEE 802.3 checksum: "123456789" gives CBF43926).

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace vq {

class Crc32 {
public:
    using Table = std::array<std::uint32_t, 256>;

    static constexpr std::uint32_t DefaultPolynomial = 0xEDB88320u;
    static constexpr std::uint32_t DefaultSeed = 0xFFFFFFFFu;

    Crc32();
    Crc32(std::uint32_t polynomial, std::uint32_t seed);
    virtual ~Crc32() = default;

    /// Always 32.
    virtual int HashSize() const;
    /// Folds length bytes of buffer from start into the running value; a range outside the
    /// buffer throws std::out_of_range.
    virtual void HashCore(std::span<const std::uint8_t> buffer, int start, int length);
    /// The complement of the running value, most significant byte first; also kept as Hash().
    virtual std::vector<std::uint8_t> HashFinal();
    /// Restarts the running value from the seed.
    virtual void Initialize();

    /// The value HashFinal gave last (empty before).
    const std::vector<std::uint8_t>& Hash() const { return hashValue; }

    static std::uint32_t Compute(std::span<const std::uint8_t> buffer);
    static std::uint32_t Compute(std::uint32_t seed, std::span<const std::uint8_t> buffer);
    static std::uint32_t Compute(std::uint32_t polynomial, std::uint32_t seed, std::span<const std::uint8_t> buffer);

    /// The shared default table for the default polynomial, else a new table.
    static std::shared_ptr<const Table> InitializeTable(std::uint32_t polynomial);
    /// The running value over size bytes from start, without the final complement.
    static std::uint32_t CalculateHash(const Table& table, std::uint32_t seed, std::span<const std::uint8_t> buffer,
                                       int start, int size);
    static std::vector<std::uint8_t> UInt32ToBigEndianBytes(std::uint32_t value);

private:
    std::uint32_t seed;
    std::shared_ptr<const Table> table;
    std::uint32_t hash;
    std::vector<std::uint8_t> hashValue;
};

}  // namespace vq
