/*
 * Supplies animation names and durations, read from a JSON file or given in code. Duration and
 * animationNames both go through Read, which returns at once while loaded_ is set, so the file is
 * read on the first use after Clear. If that read fails, the asset answers as if it had no
 * animations, and the next use tries again.
 */
#include "engine/anim/SkeletonDataAsset.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"

namespace engine {

SkeletonDataAsset::SkeletonDataAsset(std::string name, std::vector<std::pair<std::string, float>> animations)
    : name_(std::move(name)), animations_(std::move(animations)), loaded_(true) {}

std::shared_ptr<SkeletonDataAsset> SkeletonDataAsset::LoadResource(const std::filesystem::path& withoutExt,
                                                                   const std::string& name) {
    auto p = withoutExt;
    p += ".skeleton.json";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(p, ec)) return nullptr;
    auto a = std::shared_ptr<SkeletonDataAsset>(new SkeletonDataAsset());
    a->name_ = name;
    a->file_ = p;
    if (!a->Read()) return nullptr;
    return a;
}

bool SkeletonDataAsset::Read() {
    if (loaded_) return true;
    if (file_.empty()) return false;
    auto text = ReadWholeFile(file_);
    // Parsing with exceptions off yields a discarded value for bad JSON, and unreadable text
    // becomes a null value; the check below turns both into one logged error.
    auto j = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    auto anims = j.is_object() ? j.find("animations") : j.end();
    if (!text || j.is_discarded() || !j.is_object() || anims == j.end() || !anims->is_object()) {
        Debug::LogError("Skeleton data " + name_ + ": needs an \"animations\" object of names and durations");
        return false;
    }
    std::vector<std::pair<std::string, float>> read;
    for (auto it = anims->begin(); it != anims->end(); ++it) {
        // The type test must come first, because get<double> throws on a value that is not a
        // number.
        if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < 0) {
            Debug::LogError("Skeleton data " + name_ + ": animation " + it.key() + " needs a duration of 0 or more");
            return false;
        }
        read.emplace_back(it.key(), it->get<float>());
    }
    // Replaced only after every entry has passed, so a bad file never leaves half a list behind.
    animations_ = std::move(read);
    loaded_ = true;
    return true;
}

void SkeletonDataAsset::Clear() {
    if (file_.empty()) return;  // made in code: nothing to read again
    animations_.clear();
    loaded_ = false;
}

std::optional<float> SkeletonDataAsset::Duration(const std::string& animation) {
    if (!Read()) return std::nullopt;
    for (auto& [n, d] : animations_)
        if (n == animation) return d;
    return std::nullopt;
}

std::vector<std::string> SkeletonDataAsset::animationNames() {
    std::vector<std::string> out;
    if (!Read()) return out;
    for (auto& [n, d] : animations_) out.push_back(n);
    return out;
}

}  // namespace engine
