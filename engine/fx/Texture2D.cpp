/*
 * Makes textures from PNG files by reading only the header, without decoding any pixels.
 * LoadResource turns a path into a file name and treats a missing file as a quiet null, while
 * FromPng logs an error for a file it cannot read or accept.
 */
#include "engine/fx/Texture2D.h"

#include <array>
#include <cstdint>
#include <fstream>

#include "engine/core/Debug.h"

namespace engine {
namespace {
// Joins four bytes, highest first, as PNG stores its numbers: 00 00 01 00 gives 256. Each byte is
// widened to unsigned before the shift, so a high top byte cannot run into a sign bit.
std::uint32_t BigEndian32(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | std::uint32_t(p[3]);
}
}  // namespace

std::shared_ptr<Texture2D> Texture2D::FromPng(const std::filesystem::path& file, std::string name) {
    static constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::ifstream in(file, std::ios::binary);
    // These 24 bytes cover the 8-byte signature, the first chunk's length and type, and then the
    // width at offset 16 and the height at offset 20. A shorter file fails the read.
    std::array<unsigned char, 24> head{};
    if (!in || !in.read(reinterpret_cast<char*>(head.data()), head.size())) {
        Debug::LogError("Cannot read the picture " + file.string());
        return nullptr;
    }
    bool png = std::equal(kSignature.begin(), kSignature.end(), head.begin()) && head[12] == 'I' && head[13] == 'H' &&
               head[14] == 'D' && head[15] == 'R';
    std::uint32_t w = BigEndian32(&head[16]);
    std::uint32_t h = BigEndian32(&head[20]);
    // A PNG side is at most 2^31 - 1; pictures of this game are far smaller.
    if (!png || w == 0 || h == 0 || w > 16384 || h > 16384) {
        Debug::LogError("Not a usable PNG picture: " + file.string());
        return nullptr;
    }
    // Both sides are between 1 and 16384 here, so the casts to int lose nothing.
    return std::make_shared<Texture2D>(std::move(name), static_cast<int>(w), static_cast<int>(h), file);
}

std::shared_ptr<Texture2D> Texture2D::LoadResource(const std::filesystem::path& withoutExt, const std::string& name) {
    auto p = withoutExt;
    // Appending keeps dots that belong to the name: "hero.v2" becomes "hero.v2.png", where
    // replace_extension would drop ".v2".
    p += ".png";
    std::error_code ec;
    // With the error code overload a failed lookup counts as no file instead of throwing.
    if (!std::filesystem::is_regular_file(p, ec)) return nullptr;
    return FromPng(p, name);
}

}  // namespace engine
