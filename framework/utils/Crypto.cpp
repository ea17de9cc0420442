/*
 * Encrypts and decrypts byte buffers with AES-256 in CBC mode, under a key and IV derived once, in
 * the constructor, from the password and salt. Encrypt and Decrypt take the same lock, fetch their
 * own cipher context and leave the work to Run. The lock is needed because a context holds the
 * state of the operation in progress.
 */
#include "framework/utils/Crypto.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "framework/utils/CryptographicError.h"
#include "framework/utils/Utf8.h"

namespace vq {

namespace {

// Part of the key derivation: another count gives another key and IV, and data encrypted before no
// longer decrypts.
constexpr int kIterations = 1000;
constexpr std::size_t kSaltChars = 20;

/// One byte per character: ASCII as it is, anything else as '?'.
std::vector<std::uint8_t> AsciiBytes(const std::string& text) {
    std::vector<std::uint8_t> bytes;
    // Steps by whole characters, so a two-byte letter adds a single '?' and a salt of 20
    // characters gives 20 bytes.
    for (std::size_t pos = 0; pos < text.size(); pos += Utf8::CharLength(text, pos)) {
        auto c = static_cast<unsigned char>(text[pos]);
        bytes.push_back(c < 0x80 ? c : static_cast<std::uint8_t>('?'));
    }
    return bytes;
}

}  // namespace

Crypto::Crypto(std::string pw_, const std::string& salt_) {
    if (Utf8::CountChars(salt_) != kSaltChars) throw std::invalid_argument("Invalid salt length. Must be 20");
    pw = std::move(pw_);
    salt = AsciiBytes(salt_);
    // One derivation supplies both secrets: the key comes first, then the IV, 32 + 16 bytes for
    // AES-256-CBC.
    std::array<std::uint8_t, 48> derived{};
    if (PKCS5_PBKDF2_HMAC(pw.data(), static_cast<int>(pw.size()), salt.data(), static_cast<int>(salt.size()),
                          kIterations, EVP_sha1(), static_cast<int>(derived.size()), derived.data()) != 1)
        throw CryptographicError("key derivation failed");
    std::copy_n(derived.begin(), key.size(), key.begin());
    std::copy_n(derived.begin() + static_cast<long>(key.size()), iv.size(), iv.begin());
    // OPENSSL_cleanse is used because the compiler may drop a plain memset of memory that is not
    // read again.
    OPENSSL_cleanse(derived.data(), derived.size());
}

Crypto::~Crypto() {
    OPENSSL_cleanse(key.data(), key.size());
    OPENSSL_cleanse(iv.data(), iv.size());
    if (!pw.empty()) OPENSSL_cleanse(pw.data(), pw.size());
}

EVP_CIPHER_CTX* Crypto::encryptor() {
    // Created on first use and then kept. Callers must hold cryptLock, since this test and the
    // reset are not atomic.
    if (!currentEncryptor) currentEncryptor.reset(EVP_CIPHER_CTX_new());
    if (!currentEncryptor) throw CryptographicError("out of memory for a cipher context");
    return currentEncryptor.get();
}

EVP_CIPHER_CTX* Crypto::decryptor() {
    if (!currentDecryptor) currentDecryptor.reset(EVP_CIPHER_CTX_new());
    if (!currentDecryptor) throw CryptographicError("out of memory for a cipher context");
    return currentDecryptor.get();
}

std::vector<std::uint8_t> Crypto::Encrypt(std::span<const std::uint8_t> input) {
    std::lock_guard<std::mutex> hold(cryptLock);
    return Run(encryptor(), true, input);
}

std::vector<std::uint8_t> Crypto::Decrypt(std::span<const std::uint8_t> input) {
    std::lock_guard<std::mutex> hold(cryptLock);
    return Run(decryptor(), false, input);
}

std::vector<std::uint8_t> Crypto::Run(EVP_CIPHER_CTX* ctx, bool encrypt, std::span<const std::uint8_t> input) {
    // Every call starts again from the fixed key and IV: no chaining state carries over.
    if (EVP_CipherInit_ex2(ctx, EVP_aes_256_cbc(), key.data(), iv.data(), encrypt ? 1 : 0, nullptr) != 1)
        throw CryptographicError("cipher set-up failed");
    // Padding adds 1 to 16 bytes, so 5 bytes encrypt to 16 and 16 bytes to 32; one spare block is
    // enough.
    std::vector<std::uint8_t> output(input.size() + 16);
    std::size_t written = 0;
    // EVP_CipherUpdate takes an int length, so long input goes in pieces, with the context
    // carrying the chaining between them. Empty input skips the loop and encrypts to one block of
    // padding.
    constexpr std::size_t kChunk = 1 << 20;
    for (std::size_t done = 0; done < input.size(); done += kChunk) {
        int n = static_cast<int>(std::min(kChunk, input.size() - done));
        int produced = 0;
        if (EVP_CipherUpdate(ctx, output.data() + written, &produced, input.data() + done, n) != 1)
            throw CryptographicError("cipher update failed");
        written += static_cast<std::size_t>(produced);
    }
    int produced = 0;
    // Encrypting writes the last padded block here; decrypting checks the padding and removes it.
    // Input that is empty or not a multiple of 16 bytes fails to decrypt at this point, and a
    // wrong key usually does. The partial output is wiped before the throw.
    if (EVP_CipherFinal_ex(ctx, output.data() + written, &produced) != 1) {
        OPENSSL_cleanse(output.data(), output.size());
        throw CryptographicError("Padding is invalid and cannot be removed.");
    }
    written += static_cast<std::size_t>(produced);
    // Cuts the buffer down to the bytes really written.
    output.resize(written);
    return output;
}

}  // namespace vq
