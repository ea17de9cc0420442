#pragma once

#include <filesystem>
#include <string>

namespace platform {

/// The device's own id, made once at random and kept in a file of the data folder.
class DeviceIdFile {
 public:
  static std::filesystem::path DefaultFile(const std::filesystem::path& dataFolder) {
    return dataFolder / "DeviceId.txt";
  }

  /// The id kept in `file`. A missing file gets a new id. A file that does not hold an id is kept aside (as
  /// file + ".bad") and replaced by a new id; `report` then says so. Throws std::runtime_error when the file
  /// cannot be written.
  static std::string LoadOrCreate(const std::filesystem::path& file, std::string* report = nullptr);

  /// Whether `text` has the form of a device id (1 to 64 letters, digits or hyphens).
  static bool IsValid(const std::string& text);
};

}  // namespace platform
