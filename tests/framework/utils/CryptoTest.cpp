#include "framework/utils/Crypto.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "framework/utils/CryptographicError.h"

using vq::Crypto;
using vq::CryptographicError;

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes FromHex(const std::string& hex) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

Bytes FromText(const std::string& text) { return Bytes(text.begin(), text.end()); }

constexpr const char* kPassword = "volquarin-test";
constexpr const char* kSalt = "0123456789abcdefghij";

}  // namespace

// Known answers made with the openssl command line:
//   openssl kdf -keylen 48 -kdfopt digest:SHA1 -kdfopt pass:PW -kdfopt salt:SALT -kdfopt iter:1000 PBKDF2
// gives the key (first 32 bytes) and the IV (next 16), then
//   printf '%s' TEXT | openssl enc -aes-256-cbc -K KEY -iv IV | xxd -p
TEST(Crypto, MatchesStandardPbkdf2AndAesCbc) {
    struct Case {
        std::string password, salt, plain, cipherHex;
    } cases[] = {
        {kPassword, kSalt, "", "04fc030eabdd38672c2640e938f38701"},
        {kPassword, kSalt, "0123456789ABCDEF", "ae6ec80dc024e57ca56a644040c2955f8c95c03b08a6b4cd9e8a978548b7129f"},
        {kPassword, kSalt, "Hello, Volquarin!", "05304b943f84700fbe51f81949f3e7de73e4361d2ccc609ef866e9b5e63b929d"},
        // The password is used as its UTF-8 bytes; salt characters outside ASCII count as '?'
        // (openssl was given pass:pässwörd and salt:?123456789012345678?).
        {"p\xC3\xA4ssw\xC3\xB6rd", "\xC3\xB1" "123456789012345678" "\xC3\xA9", "abc", "c47aac078552c36709356af4430a85db"},
    };
    for (const Case& c : cases) {
        Crypto crypto(c.password, c.salt);
        Bytes plain = FromText(c.plain);
        EXPECT_EQ(crypto.Encrypt(plain), FromHex(c.cipherHex)) << c.plain;
        EXPECT_EQ(crypto.Decrypt(FromHex(c.cipherHex)), plain) << c.plain;
    }
}

TEST(Crypto, RefusesASaltThatIsNotTwentyCharacters) {
    for (std::string salt : {std::string(19, 's'), std::string(21, 's'), std::string(), std::string(10, 's') + "\xC3\xA9"}) {
        try {
            Crypto crypto("pw", salt);
            ADD_FAILURE() << "accepted a salt of " << salt.size() << " bytes";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Invalid salt length. Must be 20");
        }
    }
    // Twenty characters, though more than twenty bytes.
    EXPECT_NO_THROW(Crypto("pw", std::string(18, 's') + "\xC3\xA9\xE2\x82\xAC"));
}

TEST(Crypto, OutputLengthsAndRoundTrips) {
    Crypto crypto(kPassword, kSalt);
    for (std::size_t n : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 1000u}) {
        Bytes plain(n);
        for (std::size_t i = 0; i < n; ++i) plain[i] = static_cast<std::uint8_t>(i * 7);
        Bytes cipher = crypto.Encrypt(plain);
        EXPECT_EQ(cipher.size(), 16 * (n / 16 + 1)) << n;
        EXPECT_EQ(crypto.Decrypt(cipher), plain) << n;
    }
}

TEST(Crypto, EveryCallStartsFromTheSameKeyAndIv) {
    Crypto first(kPassword, kSalt), second(kPassword, kSalt);
    Bytes plain = FromText("same input, same output");
    Bytes a = first.Encrypt(plain);
    EXPECT_EQ(first.Encrypt(plain), a);  // no chaining state carried from the call before
    EXPECT_EQ(second.Encrypt(plain), a);
    EXPECT_EQ(second.Decrypt(a), plain);
    first.Decrypt(a);
    EXPECT_EQ(first.Encrypt(plain), a);
}

TEST(Crypto, DecryptFailsOnForeignOrDamagedCiphertext) {
    Crypto crypto(kPassword, kSalt);
    Bytes cipher = crypto.Encrypt(FromText("a message of some length"));
    Crypto other("another password", kSalt);
    Bytes truncated(cipher.begin(), cipher.end() - 1);
    Bytes tailFlipped = cipher;
    tailFlipped.back() ^= 0x01;
    for (const Bytes& bad : {truncated, Bytes{}, Bytes(15, 0)}) EXPECT_THROW(crypto.Decrypt(bad), CryptographicError);
    // A wrong key or a damaged last block almost always breaks the padding; when it happens
    // to check, the bytes differ.
    auto wrongOrRefused = [&](Crypto& c, const Bytes& input) {
        try {
            return c.Decrypt(input) != FromText("a message of some length");
        } catch (const CryptographicError&) {
            return true;
        }
    };
    EXPECT_TRUE(wrongOrRefused(other, cipher));
    EXPECT_TRUE(wrongOrRefused(crypto, tailFlipped));
    // The instance keeps working after a failure.
    EXPECT_EQ(crypto.Decrypt(cipher), FromText("a message of some length"));
}

TEST(Crypto, CallsFromSeveralThreadsOnOneInstance) {
    Crypto crypto(kPassword, kSalt);
    Bytes plain = FromText("Hello, Volquarin!");
    Bytes expected = FromHex("05304b943f84700fbe51f81949f3e7de73e4361d2ccc609ef866e9b5e63b929d");
    std::vector<std::thread> threads;
    std::vector<int> failures(4, 0);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                if (crypto.Encrypt(plain) != expected) ++failures[t];
                if (crypto.Decrypt(expected) != plain) ++failures[t];
            }
        });
    for (auto& th : threads) th.join();
    EXPECT_EQ(failures, std::vector<int>(4, 0));
}
