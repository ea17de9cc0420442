/*
 * Appends shared texts as JSON lines to one file and reads them back. Share writes its line and
 * then runs the callback before returning, whatever the outcome. Texts parses the file afresh on
 * each call, so it also sees lines written through other instances on the same file.
 */
#include "platform/share/ShareSheet.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "platform/time/DateTime.h"

namespace platform {

const char* ShareResultName(ShareResult result) { return result == ShareResult::Shared ? "Shared" : "NotShared"; }

ShareSheet::ShareSheet(std::filesystem::path file) : file_(std::move(file)) {}

std::shared_ptr<ShareSheet> ShareSheet::Current() {
    if (!current_) current_ = std::make_shared<ShareSheet>(engine::Application::persistentDataPath() / FileName);
    return current_;
}

void ShareSheet::SetCurrent(std::shared_ptr<ShareSheet> sheet) { current_ = std::move(sheet); }

void ShareSheet::Share(const std::string& text, const std::function<void(ShareResult)>& closed) {
    ShareResult result = ShareResult::NotShared;
    if (text.empty()) {
        engine::Debug::LogError("Share: there is no text to share");
    } else {
        nlohmann::ordered_json line;
        line["time"] = DateTime::UtcNow().ToRoundtripString();
        line["text"] = text;
        std::error_code ec;
        if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
        std::ofstream out(file_, std::ios::binary | std::ios::app);
        // Newlines inside the text are escaped by dump, so a record stays on one line for Texts;
        // invalid UTF-8 is replaced instead of throwing.
        out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        // A buffered write may fail only when it is flushed, so the stream is tested after this.
        out.flush();
        if (out) {
            result = ShareResult::Shared;
            engine::Debug::Log("Share: \"" + text + "\" (kept in " + file_.string() + ")");
        } else {
            engine::Debug::LogError("Share: cannot write to " + file_.string());
        }
    }
    if (closed) closed(result);
}

std::vector<std::string> ShareSheet::Texts() const {
    std::vector<std::string> texts;
    std::ifstream in(file_, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        // With exceptions off, a broken line parses to a discarded value, which is not an object
        // and is skipped.
        const auto j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_object() && j.contains("text") && j["text"].is_string()) texts.push_back(j["text"].get<std::string>());
    }
    return texts;
}

}  // namespace platform
