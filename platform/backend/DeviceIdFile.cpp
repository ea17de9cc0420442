#include "platform/backend/DeviceIdFile.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/backend/RandomToken.h"

namespace platform {

bool DeviceIdFile::IsValid(const std::string& text) {
  return !text.empty() && text.size() <= 64 && std::all_of(text.begin(), text.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-';
  });
}

std::string DeviceIdFile::LoadOrCreate(const std::filesystem::path& file, std::string* report) {
  std::error_code ec;
  if (std::filesystem::exists(file, ec)) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string id = text.str();
    while (!id.empty() && std::isspace(static_cast<unsigned char>(id.back()))) id.pop_back();
    if (in && IsValid(id)) return id;
    std::filesystem::path aside = file;
    aside += ".bad";
    std::filesystem::rename(file, aside, ec);
    if (ec) throw std::runtime_error("cannot move the unreadable device id file " + file.string() + " aside: " + ec.message());
    if (report) *report = "The device id file " + file.string() + " held no id; it was kept as " + aside.string() + ".";
  }

  const std::string id = RandomToken::Hex(16);
  std::filesystem::create_directories(file.parent_path(), ec);
  std::filesystem::path temp = file;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << id << '\n';
    out.close();
    if (!out) throw std::runtime_error("cannot write the device id file " + temp.string());
  }
  std::filesystem::rename(temp, file, ec);
  if (ec) throw std::runtime_error("cannot write the device id file " + file.string() + ": " + ec.message());
  return id;
}

}  // namespace platform
