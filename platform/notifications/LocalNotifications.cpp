/*
 * Keeps notification channels, permission answers and scheduled notifications in memory, with a
 * copy in one JSON file. The constructor loads the file; after that, queries are answered from
 * memory, and calls that change the stored state alter memory first and then have Save write
 * everything anew. Load and Save share one set of key names and state names, so a change to one
 * needs the same change in the other. Nothing here drops a notification whose time has passed:
 * entries stay until all are cancelled.
 */
#include "platform/notifications/LocalNotifications.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/JsonNumber.h"
#include "engine/files/SafeFile.h"

namespace platform {

namespace {

// Checked on loading; a file of exactly this size is still read.
constexpr std::uintmax_t MaxFileBytes = 1 << 20;

const char* StateName(PermissionState s) {
    switch (s) {
        case PermissionState::Granted: return "granted";
        case PermissionState::Denied: return "denied";
        case PermissionState::NotAsked: break;
    }
    return "notAsked";
}

// An unknown name throws, which makes Load treat the whole file as damaged rather than guess an
// answer.
PermissionState StateFromName(const std::string& name) {
    if (name == "granted") return PermissionState::Granted;
    if (name == "denied") return PermissionState::Denied;
    if (name == "notAsked") return PermissionState::NotAsked;
    throw std::runtime_error("unknown permission state \"" + name + "\"");
}

// A UTC time is converted, while an unspecified one keeps its clock reading and is only marked
// local: in a zone two hours ahead of UTC, 12:00 UTC becomes 14:00, but an unspecified 12:00 stays
// 12:00.
DateTime AsLocal(DateTime t) {
    switch (t.Kind()) {
        case DateTimeKind::Utc: return t.ToLocalTime();
        case DateTimeKind::Unspecified: return DateTime::SpecifyKind(t, DateTimeKind::Local);
        case DateTimeKind::Local: break;
    }
    return t;
}

}  // namespace

LocalNotifications::LocalNotifications(std::filesystem::path file) : file_(std::move(file)) { Load(); }

std::shared_ptr<LocalNotifications> LocalNotifications::Current() {
    if (!current_) current_ = std::make_shared<LocalNotifications>(engine::Application::persistentDataPath() / FileName);
    return current_;
}

void LocalNotifications::SetCurrent(std::shared_ptr<LocalNotifications> store) { current_ = std::move(store); }

void LocalNotifications::Load() {
    std::error_code ec;
    // No file is the normal first start: the members keep their defaults and nothing is logged.
    if (!std::filesystem::exists(file_, ec)) return;
    try {
        const auto size = std::filesystem::file_size(file_, ec);
        if (ec) throw std::runtime_error("unreadable: " + ec.message());
        if (size > MaxFileBytes) throw std::runtime_error("larger than " + std::to_string(MaxFileBytes) + " bytes");
        std::ifstream in(file_, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // Catches a file that could not be opened. An empty file gets past this and fails in the
        // parser instead, so it counts as damaged too.
        if (!in) throw std::runtime_error("unreadable");
        const auto j = nlohmann::json::parse(text.str());
        if (!j.is_object()) throw std::runtime_error("not an object");

        // Everything is read into locals first. at() throws on a missing key, so all four
        // top-level keys have to be there, and an error in any entry rejects the file as a whole.
        std::map<std::string, PermissionState> permissions;
        for (auto& [name, state] : j.at("permissions").items()) permissions[name] = StateFromName(state.get<std::string>());

        std::vector<NotificationChannel> channels;
        for (const auto& c : j.at("channels")) {
            channels.push_back(NotificationChannel{c.at("id").get<std::string>(), c.at("name").get<std::string>(),
                                                   c.at("description").get<std::string>(),
                                                   engine::JsonToInt(c.at("importance"), "a channel's importance")});
        }

        std::vector<ScheduledNotification> scheduled;
        int maxId = 0;
        for (const auto& n : j.at("notifications")) {
            ScheduledNotification s;
            s.id = engine::JsonToInt(n.at("id"), "a notification id");
            // The top id is left out so that the next id always fits.
            if (s.id <= 0 || s.id == std::numeric_limits<int>::max())
                throw std::runtime_error("notification id " + std::to_string(s.id));
            s.channelId = n.at("channel").get<std::string>();
            s.notification.title = n.at("title").get<std::string>();
            s.notification.text = n.at("text").get<std::string>();
            s.notification.smallIcon = n.at("smallIcon").get<std::string>();
            const auto fire = DateTime::ParseRoundtrip(n.at("fireTime").get<std::string>());
            if (!fire) throw std::runtime_error("bad fire time " + n.at("fireTime").dump());
            // The same conversion as in SendNotification, so times in memory are local whatever
            // form the text had.
            s.notification.fireTime = AsLocal(*fire);
            maxId = std::max(maxId, s.id);
            scheduled.push_back(std::move(s));
        }
        const int nextId = engine::JsonToInt(j.at("nextId"), "the next id");
        // SendNotification increments the next id after using it, which would overflow from the
        // largest int.
        if (nextId == std::numeric_limits<int>::max()) throw std::runtime_error("the next id is the largest id");

        // Reached only when the whole file was accepted; until here the members are untouched, so
        // a failure leaves the store empty and not half filled.
        permissions_ = std::move(permissions);
        channels_ = std::move(channels);
        scheduled_ = std::move(scheduled);
        // Ids stay unique even if the two values disagree: a next id of 3 beside a stored id 7
        // gives 8. A next id of 10 beside 7 stays 10, so ids used before a cancellation do not
        // come back. With no notifications the result is at least 1.
        nextId_ = std::max(nextId, maxId + 1);
    } catch (const std::exception& e) {
        std::string kept;
        // A failure to move the file is caught here, so the constructor still completes and the
        // log tells what became of the file.
        try {
            kept = "kept as " + engine::KeepAside(file_, ".damaged").string();
        } catch (const std::filesystem::filesystem_error& moved) {
            kept = "it could not be moved aside (" + moved.code().message() + ")";
        }
        engine::Debug::LogError("Notification store " + file_.string() + " is damaged (" + e.what() + "); " + kept +
                                ", starting empty");
    }
}

// Writes the complete state, not just the change. On failure the previous file stays in place, and
// the change remains in memory to go out with the next save that succeeds.
bool LocalNotifications::Save() {
    nlohmann::ordered_json j;
    // The empty object, like the empty arrays below, is set explicitly so that its key is written
    // even without entries; Load refuses a file that lacks it.
    j["permissions"] = nlohmann::ordered_json::object();
    for (auto& [name, state] : permissions_) j["permissions"][name] = StateName(state);
    j["channels"] = nlohmann::ordered_json::array();
    for (auto& c : channels_)
        j["channels"].push_back(
            {{"id", c.id}, {"name", c.name}, {"description", c.description}, {"importance", c.importance}});
    j["notifications"] = nlohmann::ordered_json::array();
    // A braced list of pairs that each begin with a string becomes a JSON object.
    for (auto& s : scheduled_)
        j["notifications"].push_back({{"id", s.id},
                                      {"channel", s.channelId},
                                      {"title", s.notification.title},
                                      {"text", s.notification.text},
                                      {"smallIcon", s.notification.smallIcon},
                                      {"fireTime", s.notification.fireTime.ToRoundtripString()}});
    j["nextId"] = nextId_;

    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    const auto tmp = engine::TemporaryFileFor(file_);
    {
        // The enclosing block closes the stream before the rename, so the file is complete by
        // then.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        // Bytes that are not valid UTF-8 in a title or text are written as the replacement
        // character; the default handler would throw instead.
        out << j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        out.flush();
        if (!out) {
            engine::Debug::LogError("Notification store: cannot write " + tmp.string());
            // Closed before removal because some systems, Windows among them, do not delete a file
            // that is still open.
            out.close();
            std::filesystem::remove(tmp, ec);
            return false;
        }
    }
    std::filesystem::rename(tmp, file_, ec);
    if (ec) {
        engine::Debug::LogError("Notification store: cannot replace " + file_.string() + ": " + ec.message());
        // Overwrites `ec`, so the rename error has to be logged before this.
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

PermissionState LocalNotifications::Permission(const std::string& permission) const {
    // Uses find rather than operator[], so that asking about a permission adds no entry to the map
    // that would then be saved.
    auto it = permissions_.find(permission);
    return it == permissions_.end() ? PermissionState::NotAsked : it->second;
}

bool LocalNotifications::HasPermission(const std::string& permission) const {
    return Permission(permission) == PermissionState::Granted;
}

void LocalNotifications::RequestPermission(const std::string& permission) {
    // Granted and denied both end here. As answers are saved, this also holds in later runs, and a
    // later SetUserAnswer does not change a stored answer.
    if (Permission(permission) != PermissionState::NotAsked) return;
    ++prompts_;
    permissions_[permission] = userGrants_ ? PermissionState::Granted : PermissionState::Denied;
    engine::Debug::Log("Notifications: asked for " + permission + ", " + StateName(permissions_[permission]));
    Save();
}

void LocalNotifications::RegisterNotificationChannel(const NotificationChannel& channel) {
    // Replacing in place keeps the channel's position, and notifications already scheduled stay
    // attached because they refer to it by id.
    auto it = std::find_if(channels_.begin(), channels_.end(), [&](auto& c) { return c.id == channel.id; });
    if (it != channels_.end())
        *it = channel;
    else
        channels_.push_back(channel);
    Save();
}

// Both checks come before the id is taken, so a refused call uses up no id and writes nothing.
int LocalNotifications::SendNotification(const LocalNotification& notification, const std::string& channelId) {
    if (std::none_of(channels_.begin(), channels_.end(), [&](auto& c) { return c.id == channelId; })) {
        engine::Debug::LogError("Notifications: no channel \"" + channelId + "\"; notification not scheduled");
        return -1;
    }
    if (notification.title.empty() && notification.text.empty()) {
        engine::Debug::LogError("Notifications: a notification needs a title or a text");
        return -1;
    }
    // The notification gets the value from before the increment; in a new store the first id is 1,
    // so an id cannot be confused with the -1 of a refusal.
    ScheduledNotification s{nextId_++, channelId, notification};
    s.notification.fireTime = AsLocal(notification.fireTime);
    scheduled_.push_back(std::move(s));
    Save();
    // `s` has been moved from, so the id is read from the stored element. It is returned even if
    // the save failed.
    return scheduled_.back().id;
}

// Channels, permissions and the next id stay: after ids 1 to 3 are cancelled, the next
// notification gets 4.
void LocalNotifications::CancelAllNotifications() {
    scheduled_.clear();
    Save();
}

}  // namespace platform
