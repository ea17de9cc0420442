/*
 * Checks CRC-32 checksums, path joining and MD5 hashes of files against known answers. The
 * checksum is exercised both as a one-shot call and as a hash object, which is initialized, fed
 * pieces of a buffer and then finalized. The MD5 test works on real files in a temporary folder
 * that is deleted when the test ends.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/utils/Crc32.h"
#include "framework/utils/FileUtils.h"

using vq::Crc32;
using vq::FileUtils;

namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

/// A fresh folder for one test, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        // The process id and test name keep parallel runs and different tests out of each other's
        // folders. GoogleTest has a current test only while one is running, so this class must be
        // created inside a test.
        path_ = std::filesystem::temp_directory_path() /
                ("vq-utils-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    std::string File(const std::string& name, const std::string& content) const {
        std::string p = (path_ / name).string();
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before the path is returned. Binary mode prevents newline translation from changing the
        // hashed bytes.
        std::ofstream(p, std::ios::binary) << content;
        return p;
    }
    // Only builds the name, which lets a test ask for a file that does not exist.
    std::string Path(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

}  // namespace

// Known answers from zlib's crc32.
TEST(Crc32, StandardChecksums) {
    EXPECT_EQ(Crc32::Compute(Bytes("123456789")), 0xCBF43926u);
    EXPECT_EQ(Crc32::Compute(Bytes("The quick brown fox jumps over the lazy dog")), 0x414FA339u);
    // With no input the running value stays at the seed of all one bits, and the final inversion
    // turns it into 0.
    EXPECT_EQ(Crc32::Compute(Bytes("")), 0u);
    EXPECT_EQ(Crc32::Compute(Crc32::DefaultSeed, Bytes("345")), 0x34F5B50Fu);
    EXPECT_EQ(Crc32::Compute(Crc32::DefaultPolynomial, Crc32::DefaultSeed, Bytes("345")), 0x34F5B50Fu);
}

TEST(Crc32, HashObjectOverAPartOfABuffer) {
    Crc32 crc;
    // The size is in bits; the hash itself is four bytes, highest first.
    EXPECT_EQ(crc.HashSize(), 32);
    auto buffer = Bytes("12345678");
    crc.Initialize();
    crc.HashCore(buffer, 2, 3);  // "345"
    EXPECT_EQ(crc.HashFinal(), (std::vector<std::uint8_t>{0x34, 0xF5, 0xB5, 0x0F}));
    EXPECT_EQ(crc.Hash(), (std::vector<std::uint8_t>{0x34, 0xF5, 0xB5, 0x0F}));

    // Pieces fold into one running value; Initialize starts again.
    crc.Initialize();
    auto digits = Bytes("123456789");
    // Splitting the digits into 4 and 5 bytes must give the same CBF43926 as hashing them in one
    // go.
    crc.HashCore(digits, 0, 4);
    crc.HashCore(digits, 4, 5);
    EXPECT_EQ(crc.HashFinal(), (std::vector<std::uint8_t>{0xCB, 0xF4, 0x39, 0x26}));
    crc.Initialize();
    crc.HashCore(digits, 0, 0);
    EXPECT_EQ(crc.HashFinal(), (std::vector<std::uint8_t>{0, 0, 0, 0}));

    // Start 6 plus length 3 is 9, one past the end of the 8-byte buffer. A negative start is
    // refused as well.
    EXPECT_THROW(crc.HashCore(buffer, 6, 3), std::out_of_range);
    EXPECT_THROW(crc.HashCore(buffer, -1, 2), std::out_of_range);
}

TEST(Crc32, TablesAndSeeds) {
    // The default table is built once and shared; other polynomials get their own.
    EXPECT_EQ(Crc32::InitializeTable(Crc32::DefaultPolynomial), Crc32::InitializeTable(0xEDB88320u));
    auto castagnoli = Crc32::InitializeTable(0x82F63B78u);
    // Compares the handles, not the contents: a second request for the same non-default polynomial
    // yields another table.
    EXPECT_NE(castagnoli, Crc32::InitializeTable(0x82F63B78u));
    EXPECT_EQ((*Crc32::InitializeTable(Crc32::DefaultPolynomial))[1], 0x77073096u);
    // CRC-32C of "123456789" is E3069283.
    EXPECT_EQ(Crc32::Compute(0x82F63B78u, 0xFFFFFFFFu, Bytes("123456789")), 0xE3069283u);
    // No Initialize call follows, so the constructor alone must leave the object ready for input.
    Crc32 custom(0x82F63B78u, 0xFFFFFFFFu);
    auto digits = Bytes("123456789");
    custom.HashCore(digits, 0, 9);
    EXPECT_EQ(custom.HashFinal(), (std::vector<std::uint8_t>{0xE3, 0x06, 0x92, 0x83}));

    // CalculateHash returns the running value before the final inversion, hence the complement of
    // the usual checksum.
    EXPECT_EQ(Crc32::CalculateHash(*Crc32::InitializeTable(Crc32::DefaultPolynomial), 0xFFFFFFFFu, digits, 0, 9),
              ~0xCBF43926u);
    EXPECT_EQ(Crc32::UInt32ToBigEndianBytes(0x01020304u), (std::vector<std::uint8_t>{1, 2, 3, 4}));
}

TEST(FileUtils, CombinePath) {
    using Names = std::vector<std::string>;
    // Separators are not doubled, empty parts are skipped, and an absolute part discards
    // everything before it, so a, /abs, c becomes /abs/c.
    struct Case {
        Names names;
        std::string path;
    } cases[] = {
        {{"a"}, "a"},
        {{"a", "b", "c.txt"}, "a/b/c.txt"},
        {{"a/", "b"}, "a/b"},
        {{"a", "", "b"}, "a/b"},
        {{"", "b"}, "b"},
        {{"a", "/abs", "c"}, "/abs/c"},
        {{"/data", "Data", "Player1.txt"}, "/data/Data/Player1.txt"},
        {{"a", ""}, "a"},
    };
    for (const Case& c : cases) EXPECT_EQ(FileUtils::CombinePath(c.names), c.path) << c.path;
    EXPECT_THROW(FileUtils::CombinePath({}), std::out_of_range);
}

TEST(FileUtils, Md5OfAFile) {
    TempFolder folder;
    // Known answers from md5sum.
    EXPECT_EQ(FileUtils::GetMd5HashFromFile(folder.File("empty", "")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(FileUtils::GetMd5HashFromFile(folder.File("word", "volquarin")), "2b481df231077f611e21411ecc1a4f99");
    // A path that cannot be read as a file is reported through the return value, not by an
    // exception.
    EXPECT_EQ(FileUtils::GetMd5HashFromFile(folder.Path("missing")), "");
    EXPECT_EQ(FileUtils::GetMd5HashFromFile(folder.Path("")), "");  // a folder is not a file
    EXPECT_EQ(FileUtils::GetMd5HashFromFile(""), "");

    // Larger than one read chunk (md5sum of the same 200000 bytes).
    std::string big(200000, 'x');
    // Every seventh byte becomes a letter chosen by its position (0 gives a, 7 gives h, 14 gives
    // o). In a uniform run of x, chunks hashed in the wrong order would go unnoticed.
    for (std::size_t i = 0; i < big.size(); i += 7) big[i] = static_cast<char>('a' + i % 26);
    EXPECT_EQ(FileUtils::GetMd5HashFromFile(folder.File("big", big)), "7a927381deeb2876ca2ab8a1977ba831");
}
