#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace platform {

/// The device's own id, made once at random and kept in a file of the data folder.
class DeviceIdFile {
public:
    static std::filesystem::path DefaultFile(const std::filesystem::path& dataFolder) {
        return dataFolder / "DeviceId.txt";
    }

    /// Hex digits of an id, as this class writes them.
    static constexpr std::size_t IdLength = 32;

    /// The id kept in `file`. A missing file gets a new id. A file that does not hold a whole id (one cut short
    /// included) is kept aside (as file + ".bad", ".bad1", ... never over an earlier one) and replaced by a new id;
    /// `report` then says so. Throws std::runtime_error when the file cannot be written.
    static std::string LoadOrCreate(const std::filesystem::path& file, std::string* report = nullptr);

    /// Whether `text` has the form of a device id: IdLength hex digits.
    static bool IsValid(const std::string& text);
};

}  // namespace platform
