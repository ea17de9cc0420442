/*
 * Records opened web addresses, each with its UTC time, in a file of JSON lines and reads them
 * back. Open checks the address before it touches the disk, and Opened reads the file afresh on
 * each call, so there is no list in memory to keep in step.
 */
#include "platform/links/LinkOpener.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "platform/time/DateTime.h"

namespace platform {

LinkOpener::LinkOpener(std::filesystem::path file) : file_(std::move(file)) {}

std::shared_ptr<LinkOpener> LinkOpener::Current() {
    // An opener installed beforehand keeps this from asking the engine for its data folder. After
    // SetCurrent(nullptr) the next call builds a new one.
    if (!current_) current_ = std::make_shared<LinkOpener>(engine::Application::persistentDataPath() / FileName);
    return current_;
}

void LinkOpener::SetCurrent(std::shared_ptr<LinkOpener> opener) { current_ = std::move(opener); }

bool LinkOpener::IsWebAddress(std::string_view url) {
    std::string_view rest;
    if (url.starts_with("https://")) rest = url.substr(8);
    else if (url.starts_with("http://")) rest = url.substr(7);
    else return false;
    if (rest.empty() || rest.front() == '/' || url.size() > 2048) return false;
    // The bytes are read as unsigned; as signed chars, UTF-8 bytes from 0x80 up would be negative
    // and count as control characters.
    for (unsigned char ch : url)
        if (ch <= 0x20 || ch == 0x7f) return false;
    return true;
}

bool LinkOpener::Open(const std::string& url) {
    if (!IsWebAddress(url)) {
        engine::Debug::LogError("Links: not a web address, not opened");
        return false;
    }
    nlohmann::ordered_json line;
    line["time"] = DateTime::UtcNow().ToRoundtripString();
    line["url"] = url;
    std::error_code ec;
    // The error code is not looked at: if the folder is missing, the write below fails and is
    // reported there.
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    std::ofstream out(file_, std::ios::binary | std::ios::app);
    out << line.dump() << '\n';
    // Pushes buffered data out first, so that a write error shows in the test that follows.
    out.flush();
    if (!out) {
        engine::Debug::LogError("Links: cannot write to " + file_.string());
        return false;
    }
    engine::Debug::Log("Links: opened " + url + " (kept in " + file_.string() + ")");
    return true;
}

std::vector<std::string> LinkOpener::Opened() const {
    std::vector<std::string> urls;
    std::ifstream in(file_, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        // With exceptions turned off, a broken line parses to a discarded value, which is not an
        // object and so is skipped.
        const auto j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_object() && j.contains("url") && j["url"].is_string()) urls.push_back(j["url"].get<std::string>());
    }
    return urls;
}

}  // namespace platform
