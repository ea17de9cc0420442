/*
 * Maps resource paths to files below the cache's root and reads them whole into memory. A refused
 * path, a missing file and a failed open all come back as an empty result rather than an
 * exception.
 */
#include "engine/core/Resources.h"

#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"

namespace engine {

// An empty file gives an empty string, not null.
std::shared_ptr<std::string> ReadWholeFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return nullptr;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return nullptr;
    return std::make_shared<std::string>(ss.str());
}

std::filesystem::path ResourceCache::Resolve(const std::string& path) const {
    std::filesystem::path rel(path);
    // Joining an absolute path would replace root_ altogether, so it is refused first.
    if (path.empty() || rel.is_absolute()) return {};
    for (auto& part : rel)
        if (part == ".." || part == ".") return {};
    return root_ / rel;
}

std::shared_ptr<TextAsset> TextAsset::LoadResource(const std::filesystem::path& withoutExt, const std::string& name) {
    // The order sets precedence: with both a .txt and a .json present, the .txt wins. The
    // extension is appended, so "level.1" becomes "level.1.txt".
    for (const char* ext : {".txt", ".json", ".bytes", ".csv", ".xml", ".html", ".yaml"}) {
        auto p = withoutExt;
        p += ext;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(p, ec)) continue;
        if (auto bytes = ReadWholeFile(p)) return std::make_shared<TextAsset>(name, std::move(*bytes));
    }
    return nullptr;
}

ResourceCache& Resources::Cache() { return Engine::Current().resources(); }
std::filesystem::path Resources::AssetsDir() { return Engine::Current().resources().root().parent_path(); }

}  // namespace engine
