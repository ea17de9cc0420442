/*
 * Writes attribution records as JSON lines appended to one file. Each record begins in Line with
 * its time and kind, gains its own fields, and goes through Append, which reopens the file for
 * every line. Start must succeed first, because both tracking methods check started_ before they
 * look at their arguments.
 */
#include "platform/attribution/AttributionSdk.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "platform/time/DateTime.h"

namespace platform {

namespace {

nlohmann::ordered_json Line(const char* kind) {
    nlohmann::ordered_json j;
    j["time"] = DateTime::UtcNow().ToRoundtripString();
    j["kind"] = kind;
    return j;
}

// Checks only the shape, not a list of real currencies: "USD" passes, "usd" and "EURO" fail.
bool IsCurrencyCode(const std::string& c) {
    if (c.size() != 3) return false;
    for (char ch : c)
        if (ch < 'A' || ch > 'Z') return false;
    return true;
}

}  // namespace

AttributionSdk::AttributionSdk(std::filesystem::path file) : file_(std::move(file)) {}

std::shared_ptr<AttributionSdk> AttributionSdk::Current() {
    if (!current_) current_ = std::make_shared<AttributionSdk>(engine::Application::persistentDataPath() / FileName);
    return current_;
}

void AttributionSdk::SetCurrent(std::shared_ptr<AttributionSdk> sdk) { current_ = std::move(sdk); }

bool AttributionSdk::Append(const std::string& line) {
    std::error_code ec;
    // A bare file name has no parent to create. The error code is ignored because a folder that
    // could not be made shows up as a failed open below.
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    std::ofstream out(file_, std::ios::binary | std::ios::app);
    out << line << '\n';
    // Flushing before the test brings out write errors that would otherwise stay hidden in the
    // buffer.
    out.flush();
    if (!out) {
        engine::Debug::LogError("Attribution: cannot write to " + file_.string());
        return false;
    }
    return true;
}

bool AttributionSdk::Start() {
    if (started_) return true;
    if (!Append(Line("start").dump())) return false;
    // Set only after the start line is written, so a failed start can be tried again.
    started_ = true;
    engine::Debug::Log("Attribution: started");
    return true;
}

bool AttributionSdk::TrackEvent(const std::string& name) {
    if (!started_) {
        engine::Debug::LogWarning("Attribution: not started, event \"" + name + "\" dropped");
        return false;
    }
    if (name.empty()) {
        engine::Debug::LogError("Attribution: an event needs a name");
        return false;
    }
    auto j = Line("event");
    j["name"] = name;
    // With the replace handler, invalid UTF-8 in the name becomes a replacement character; the
    // default handler would throw.
    return Append(j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

bool AttributionSdk::TrackAdRevenue(const std::string& adPlatform, double revenue, const std::string& currency) {
    if (!started_) {
        engine::Debug::LogWarning("Attribution: not started, ad revenue dropped");
        return false;
    }
    // NaN compares false with 0, so the sign test alone would let it through. Zero is accepted.
    if (!std::isfinite(revenue) || revenue < 0) {
        engine::Debug::LogError("Attribution: ad revenue must be a finite amount of at least 0");
        return false;
    }
    if (!IsCurrencyCode(currency)) {
        engine::Debug::LogError("Attribution: \"" + currency + "\" is not a currency code");
        return false;
    }
    auto j = Line("adRevenue");
    j["adPlatform"] = adPlatform;
    j["revenue"] = revenue;
    j["currency"] = currency;
    return Append(j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace platform
