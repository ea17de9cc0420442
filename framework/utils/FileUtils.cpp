/*
 * Joins path parts as plain text, without touching the disk, and computes the MD5 digest of a file
 * by feeding it to OpenSSL in chunks, so memory use does not grow with the file.
 */
#include "framework/utils/FileUtils.h"

#include <openssl/evp.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace vq {

namespace {

std::string Join(const std::string& path, const std::string& name) {
    if (name.empty()) return path;
    // An absolute name discards the path so far: "a/b" with "/c" gives "/c".
    if (path.empty() || name.front() == '/') return name;
    return path.back() == '/' ? path + name : path + "/" + name;
}

}  // namespace

std::string FileUtils::CombinePath(const std::vector<std::string>& names) {
    if (names.empty()) throw std::out_of_range("CombinePath needs at least one name");
    std::string path = names[0];
    for (std::size_t i = 1; i < names.size(); ++i) path = Join(path, names[i]);
    return path;
}

std::string FileUtils::GetMd5HashFromFile(const std::string& fileName) {
    std::error_code error;
    // The error_code form reports a failed lookup through error instead of throwing, so a missing
    // file leads to the empty text below, as does a directory.
    std::filesystem::file_status status = std::filesystem::status(fileName, error);
    if (fileName.empty() || error || !std::filesystem::exists(status) || std::filesystem::is_directory(status))
        return "";

    std::ifstream in(fileName, std::ios::binary);
    if (!in) throw std::runtime_error("could not open " + fileName);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1) throw std::runtime_error("MD5 is not available");
    std::array<char, 65536> chunk;
    while (in) {
        in.read(chunk.data(), chunk.size());
        if (in.bad()) throw std::runtime_error("could not read " + fileName);
        // The last read usually fills only part of the chunk and puts the stream in a failed
        // state, yet gcount() still tells how many bytes arrived. They must be hashed before the
        // loop tests the stream again.
        if (in.gcount() > 0) EVP_DigestUpdate(ctx.get(), chunk.data(), static_cast<std::size_t>(in.gcount()));
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(ctx.get(), digest, &length);

    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        char pair[3];
        // The two-digit width keeps leading zeros: byte 10 gives "0a".
        std::snprintf(pair, sizeof pair, "%02x", digest[i]);
        hex += pair;
    }
    return hex;
}

}  // namespace vq
