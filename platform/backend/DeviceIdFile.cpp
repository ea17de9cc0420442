/*
 * Keeps one random id per device in a small text file and hands the same id back on each later
 * run. LoadOrCreate first tries the stored text and checks it with IsValid; on failure it moves
 * the old file aside, then makes a new id and writes it through a temporary file. A failed write
 * or move throws, so an id that was not stored is not returned.
 */
#include "platform/backend/DeviceIdFile.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/files/SafeFile.h"
#include "platform/backend/RandomToken.h"

namespace platform {

bool DeviceIdFile::IsValid(const std::string& text) {
    return text.size() == IdLength &&
           std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

std::string DeviceIdFile::LoadOrCreate(const std::filesystem::path& file, std::string* report) {
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // The stored file ends in a newline, so trailing white space is stripped before the length
        // check: 33 bytes read become the 32 digits expected.
        std::string id = text.str();
        while (!id.empty() && std::isspace(static_cast<unsigned char>(id.back()))) id.pop_back();
        if (in && IsValid(id)) return id;
        std::filesystem::path aside;
        try {
            // This must come before the new id is written, because the rename below would replace
            // the old file.
            aside = engine::KeepAside(file, ".bad");
        } catch (const std::filesystem::filesystem_error& e) {
            throw std::runtime_error("cannot move the unreadable device id file " + file.string() +
                                     " aside: " + e.code().message());
        }
        if (report)
            *report = "The device id file " + file.string() + " held no whole id (" + std::to_string(id.size()) +
                      " characters, " + std::to_string(IdLength) + " hex digits expected); it was kept as " +
                      aside.string() + " and a new id was made, so this device logs in to a new account.";
    }

    const std::string id = RandomToken::Hex(IdLength / 2);
    // The error is ignored here; if the folder is missing, opening the temporary file fails and is
    // reported below.
    std::filesystem::create_directories(file.parent_path(), ec);
    const std::filesystem::path temp = engine::TemporaryFileFor(file);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << id << '\n';
        // Closing flushes the buffer, so a full disk shows in the stream state tested next.
        out.close();
        if (!out) {
            std::filesystem::remove(temp, ec);
            throw std::runtime_error("cannot write the device id file " + temp.string());
        }
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        // A second error code keeps the rename's reason in ec for the message.
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        throw std::runtime_error("cannot write the device id file " + file.string() + ": " + ec.message());
    }
    return id;
}

}  // namespace platform
