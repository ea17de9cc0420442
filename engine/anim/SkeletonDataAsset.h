#pragma once
// A 2D skeleton's data asset: its named animations and their durations, read from
// "<path>.skeleton.json" ({"animations": {"idle": 1.5, ...}}) or made in code. Clear drops the read data;
// the next use reads the file again.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class SkeletonDataAsset {
public:
    /// An asset made in code (Clear keeps its animations).
    SkeletonDataAsset(std::string name, std::vector<std::pair<std::string, float>> animations);
    static std::shared_ptr<SkeletonDataAsset> LoadResource(const std::filesystem::path& withoutExt, const std::string& name);

    const std::string& name() const { return name_; }
    /// The duration of an animation in seconds, or none when the skeleton has no such animation.
    std::optional<float> Duration(const std::string& animation);
    std::vector<std::string> animationNames();
    /// Drops the data read from the file.
    void Clear();
    /// Whether the data is read (and would not be read again on the next use).
    bool loaded() const { return loaded_; }

private:
    SkeletonDataAsset() = default;
    bool Read();

    std::string name_;
    std::filesystem::path file_;
    std::vector<std::pair<std::string, float>> animations_;
    bool loaded_ = false;
};

}  // namespace engine
