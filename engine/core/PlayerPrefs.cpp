/*
 * Keeps preferences in three maps, one per value type, and stores them as a JSON object with one
 * section for each. The store loads its file on construction, answers reads from memory and writes
 * back only when Save finds the dirty flag set. The setters keep a key in at most one map, so its
 * latest type wins. The static PlayerPrefs functions forward to the store of the current engine.
 */
#include "engine/core/PlayerPrefs.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/JsonNumber.h"
#include "engine/files/SafeFile.h"

namespace engine {

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) { Load(); }

void PreferenceStore::Load() {
    std::error_code ec;
    // A missing file, or one whose existence cannot be checked, leaves the store empty without an
    // error.
    if (!std::filesystem::exists(file_, ec)) return;
    auto text = ReadWholeFile(file_);
    try {
        if (!text) throw std::runtime_error("unreadable");
        auto j = nlohmann::json::parse(*text);
        if (!j.is_object()) throw std::runtime_error("not an object");
        // Filled as locals and moved into the members only after every entry has converted, so one
        // bad value cannot leave the store half loaded.
        std::map<std::string, int> ints;
        std::map<std::string, float> floats;
        std::map<std::string, std::string> strings;
        // A section that is absent counts as empty, not as damage.
        const auto ji = j.value("ints", nlohmann::json::object());
        const auto jf = j.value("floats", nlohmann::json::object());
        const auto js = j.value("strings", nlohmann::json::object());
        // A stored 3.0 is accepted as 3, while 3.5 throws and sends the whole file down the
        // damaged path.
        for (auto& [k, v] : ji.items()) ints[k] = JsonToInt(v, "the whole number \"" + k + "\"");
        for (auto& [k, v] : jf.items()) floats[k] = JsonToFloat(v, "the number \"" + k + "\"");
        for (auto& [k, v] : js.items()) strings[k] = v.get<std::string>();
        ints_ = std::move(ints);
        floats_ = std::move(floats);
        strings_ = std::move(strings);
    } catch (const std::exception& e) {
        std::string kept;
        try {
            kept = "kept as " + KeepAside(file_, ".damaged").string();
        } catch (const std::filesystem::filesystem_error& moved) {
            kept = "it could not be moved aside (" + moved.code().message() + ")";
        }
        Debug::LogError("Preferences file " + file_.string() + " is damaged (" + e.what() + "); " + kept +
                        ", starting empty");
    }
}

// Looks only among the ints: after SetFloat("a", 1.5f), GetInt("a", 7) returns 7.
int PreferenceStore::GetInt(const std::string& key, int def) const {
    auto it = ints_.find(key);
    return it == ints_.end() ? def : it->second;
}
float PreferenceStore::GetFloat(const std::string& key, float def) const {
    auto it = floats_.find(key);
    return it == floats_.end() ? def : it->second;
}
std::string PreferenceStore::GetString(const std::string& key, const std::string& def) const {
    auto it = strings_.find(key);
    return it == strings_.end() ? def : it->second;
}
void PreferenceStore::SetInt(const std::string& key, int v) {
    // Removes the key from the other maps, so that a change of type leaves no stale value for
    // another getter or the saved file.
    floats_.erase(key);
    strings_.erase(key);
    ints_[key] = v;
    dirty_ = true;
}
void PreferenceStore::SetFloat(const std::string& key, float v) {
    ints_.erase(key);
    strings_.erase(key);
    floats_[key] = v;
    dirty_ = true;
}
void PreferenceStore::SetString(const std::string& key, const std::string& v) {
    ints_.erase(key);
    floats_.erase(key);
    strings_[key] = v;
    dirty_ = true;
}
bool PreferenceStore::HasKey(const std::string& key) const {
    return ints_.contains(key) || floats_.contains(key) || strings_.contains(key);
}
void PreferenceStore::DeleteKey(const std::string& key) {
    ints_.erase(key);
    floats_.erase(key);
    strings_.erase(key);
    dirty_ = true;
}
void PreferenceStore::DeleteAll() {
    ints_.clear();
    floats_.clear();
    strings_.clear();
    dirty_ = true;
}

// Writes a temporary file and renames it over the real one, so a failed write leaves the previous
// preferences untouched. Returns true when nothing has changed since the last successful save.
bool PreferenceStore::Save() {
    if (!dirty_) return true;
    nlohmann::json j;
    j["ints"] = ints_;
    j["floats"] = floats_;
    j["strings"] = strings_;
    const auto tmp = TemporaryFileFor(file_);
    std::error_code ec;
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << j.dump(1);
        // Pushes out buffered data so that a late write error shows in the check below.
        out.flush();
        if (!out) {
            Debug::LogError("Preferences could not be written to " + tmp.string());
            // Closed first, since some platforms refuse to delete an open file.
            out.close();
            std::filesystem::remove(tmp, ec);
            return false;
        }
    }
    // The stream's scope has ended by now, so the file is closed before it is renamed.
    std::filesystem::rename(tmp, file_, ec);
    if (ec) {
        // Logged before the cleanup, which reuses `ec` and would overwrite the reason.
        Debug::LogError("Preferences could not be saved: " + ec.message());
        std::filesystem::remove(tmp, ec);
        return false;
    }
    // Reached only on success; after a failure the flag stays set and the next Save tries again.
    dirty_ = false;
    return true;
}

namespace {
PreferenceStore& P() { return Engine::Current().prefs(); }
}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int def) { return P().GetInt(key, def); }
void PlayerPrefs::SetInt(const std::string& key, int v) { P().SetInt(key, v); }
float PlayerPrefs::GetFloat(const std::string& key, float def) { return P().GetFloat(key, def); }
void PlayerPrefs::SetFloat(const std::string& key, float v) { P().SetFloat(key, v); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& def) { return P().GetString(key, def); }
void PlayerPrefs::SetString(const std::string& key, const std::string& v) { P().SetString(key, v); }
bool PlayerPrefs::HasKey(const std::string& key) { return P().HasKey(key); }
void PlayerPrefs::DeleteKey(const std::string& key) { P().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { P().DeleteAll(); }
// The result is dropped here; a failed write or rename shows only in the log.
void PlayerPrefs::Save() { P().Save(); }

}  // namespace engine
