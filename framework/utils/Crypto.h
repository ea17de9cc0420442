#pragma once
// AES-256-CBC with PKCS#7 padding under a key and IV both derived from a password and a
// 20-character salt (PBKDF2-HMAC-SHA1, 1000 iterations). Deterministic and unauthenticated:
// equal inputs give equal outputs and altered ciphertexts go unnoticed, so it must not protect
// secrets, the profile or anything sent or stored. Calls on one instance run one at a time.

#include <openssl/evp.h>

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace vq {

class Crypto {
public:
    /// A salt that is not exactly 20 characters throws std::invalid_argument
    /// "Invalid salt length. Must be 20"; characters outside ASCII count as '?'.
    Crypto(std::string pw, const std::string& salt);
    ~Crypto();
    Crypto(const Crypto&) = delete;
    Crypto& operator=(const Crypto&) = delete;

    /// The bare ciphertext: 16 x (n / 16 + 1) bytes for n input bytes.
    std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> input);
    /// The plaintext of a ciphertext made with the same password and salt. A length that is
    /// not a whole number of blocks, or padding that does not check, throws CryptographicError.
    std::vector<std::uint8_t> Decrypt(std::span<const std::uint8_t> input);

private:
    using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

    /// The encrypting context, made once and re-keyed with the fixed key and IV for every call.
    EVP_CIPHER_CTX* encryptor();
    EVP_CIPHER_CTX* decryptor();
    std::vector<std::uint8_t> Run(EVP_CIPHER_CTX* ctx, bool encrypt, std::span<const std::uint8_t> input);

    std::mutex cryptLock;
    std::string pw;
    std::vector<std::uint8_t> salt;
    /// The AES key (first 32 derived bytes) and IV (the next 16).
    std::array<std::uint8_t, 32> key{};
    std::array<std::uint8_t, 16> iv{};
    CipherContext currentEncryptor{nullptr, &EVP_CIPHER_CTX_free};
    CipherContext currentDecryptor{nullptr, &EVP_CIPHER_CTX_free};
};

}  // namespace vq
