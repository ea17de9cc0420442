/*
 * Reads a clip's length and wrap mode from a JSON file and builds the clip from them. A missing or
 * unreadable file gives null without a message, while bad content gives null and a logged error.
 */
#include "engine/anim/AnimationClip.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"

namespace engine {

std::shared_ptr<AnimationClip> AnimationClip::LoadResource(const std::filesystem::path& withoutExt,
                                                           const std::string& name) {
    auto p = withoutExt;
    p += ".anim.json";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(p, ec)) return nullptr;
    auto text = ReadWholeFile(p);
    if (!text) return nullptr;
    // With exceptions turned off, broken JSON comes back as a discarded value, which the check
    // below rejects.
    auto j = nlohmann::json::parse(*text, nullptr, false);
    auto length = j.is_object() ? j.find("length") : j.end();
    // The order matters: the length is read only after it is known to exist and to be a number.
    if (j.is_discarded() || !j.is_object() || length == j.end() || !length->is_number() ||
        !std::isfinite(length->get<double>()) || length->get<double>() < 0) {
        Debug::LogError("Animation clip " + name + ": needs a \"length\" of 0 seconds or more");
        return nullptr;
    }
    // Without the key the mode stays Default, which leaves the choice to the Animation component.
    WrapMode mode = WrapMode::Default;
    if (auto w = j.find("wrapMode"); w != j.end()) {
        static const std::pair<const char*, WrapMode> modes[] = {{"Default", WrapMode::Default},
                                                                 {"Once", WrapMode::Once},
                                                                 {"Loop", WrapMode::Loop},
                                                                 {"PingPong", WrapMode::PingPong},
                                                                 {"ClampForever", WrapMode::ClampForever}};
        bool found = false;
        // Names match by exact case, and a value that is not a string matches none, so it is
        // refused too.
        for (auto& [n, m] : modes)
            if (w->is_string() && w->get<std::string>() == n) mode = m, found = true;
        if (!found) {
            Debug::LogError("Animation clip " + name + ": unknown \"wrapMode\"");
            return nullptr;
        }
    }
    return std::make_shared<AnimationClip>(name, length->get<float>(), mode);
}

}  // namespace engine
