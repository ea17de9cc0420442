/*
 * Checks caller-supplied file names, replaces files through a temporary neighbour, reads them
 * whole and hashes bytes. The functions keep no state between calls except the counter that
 * numbers temporary files.
 */
#include "framework_ui/files/SafeFiles.h"

#include <openssl/evp.h>

#include <atomic>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace OrvaneGames::Data {

bool SafeFiles::IsPlainFileName(std::string_view name) {
    if (name.empty() || name.size() > 255 || name.front() == '.') return false;
    // The loop variable is unsigned so that bytes above 0x7F, as in UTF-8 names, do not compare as
    // negative and fail the control character test.
    for (unsigned char c : name)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F) return false;
    return true;
}

void SafeFiles::RequirePlainFileName(std::string_view name, std::string_view what) {
    if (!IsPlainFileName(name))
        throw std::invalid_argument(std::string(what) + " \"" + std::string(name) +
                                    "\" is not a plain file name (no folders, no leading dot)");
}

void SafeFiles::WriteAtomically(const std::filesystem::path& path, std::string_view bytes) {
    static std::atomic<unsigned> counter{0};
    std::filesystem::path temp = path;
    // Process id and counter together keep simultaneous writers of the same path, in this process
    // or another, from sharing a temporary file.
    temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushing pushes out the stream's buffer, so a write that fails there shows in the check
        // below, before the old file is replaced. A failed open is caught by the same check.
        out.flush();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            throw std::runtime_error("Unable to write " + temp.string());
        }
    }
    std::error_code ec;
    // The stream's scope has ended, so the file is closed by now. Both names lie in one folder,
    // which lets the rename replace the target in one step instead of copying.
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        throw std::runtime_error("Unable to move " + temp.string() + " to " + path.string() + ": " + ec.message());
    }
}

std::string SafeFiles::ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("Unable to read " + path.string());
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw std::runtime_error("Unable to read " + path.string());
    return bytes;
}

std::string SafeFiles::Sha256(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        // High half first, then low: byte 0xAF adds "af", and the 32 bytes of the digest give 64
        // characters.
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

}  // namespace OrvaneGames::Data
