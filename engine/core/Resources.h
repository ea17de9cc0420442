#pragma once
// Resources by path under assets/Resources/. Repeated loads return the same instance; a missing one is none.
// An asset type T provides `static std::shared_ptr<T> LoadResource(const std::filesystem::path& withoutExt,
// const std::string& name)`.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

/// A text or byte resource.
class TextAsset {
public:
    TextAsset(std::string name, std::string bytes) : name_(std::move(name)), bytes_(std::move(bytes)) {}
    const std::string& name() const { return name_; }
    const std::string& text() const { return bytes_; }
    const std::string& bytes() const { return bytes_; }
    static std::shared_ptr<TextAsset> LoadResource(const std::filesystem::path& withoutExt, const std::string& name);

private:
    std::string name_;
    std::string bytes_;
};

/// Reads a whole file; nullopt when it cannot be read.
std::shared_ptr<std::string> ReadWholeFile(const std::filesystem::path& p);

class ResourceCache {
public:
    explicit ResourceCache(std::filesystem::path root) : root_(std::move(root)) {}
    const std::filesystem::path& root() const { return root_; }
    /// The file path for a resource path without extension; empty when the path leaves the folder.
    std::filesystem::path Resolve(const std::string& path) const;

    template <class T>
    std::shared_ptr<T> Load(const std::string& path) {
        auto key = std::make_pair(std::type_index(typeid(T)), path);
        if (auto it = cache_.find(key); it != cache_.end()) return std::static_pointer_cast<T>(it->second);
        auto base = Resolve(path);
        if (base.empty()) return nullptr;
        auto name = std::filesystem::path(path).filename().string();
        std::shared_ptr<T> asset = T::LoadResource(base, name);
        if (asset) cache_[key] = asset;
        return asset;
    }
    void UnloadAll() { cache_.clear(); }

private:
    std::filesystem::path root_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache_;
};

class Resources {
public:
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return Cache().Load<T>(path);
    }
    static ResourceCache& Cache();
    /// The assets folder (holding Resources/ and the data files).
    static std::filesystem::path AssetsDir();
};

}  // namespace engine
