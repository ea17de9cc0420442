#pragma once
// Stores domain objects as one file per object id, in a folder the concrete mapper chooses. Ids are checked
// before they build a path: a plain file name only.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "framework_ui/data/SerializationPolicy.h"
#include "framework_ui/files/SafeFiles.h"

namespace OrvaneGames::Data {

template <class T, class TPolicy>
class DataMapper {
public:
    virtual ~DataMapper() = default;

    const TPolicy& Serializer() {
        if (!_seializer) _seializer = std::make_unique<TPolicy>();
        return *_seializer;
    }

    /// The folder of an object id.
    virtual std::string BuildFolderPath(const std::string& id) = 0;
    /// The folder joined with the id whose extension becomes the policy's.
    virtual std::string BuildPath(const std::string& id) {
        SafeFiles::RequirePlainFileName(id, "Object id");
        return (std::filesystem::path(BuildFolderPath(id)) / ChangeExtension(id, Serializer().FileExtention())).string();
    }
    virtual void Save(const T& item) {
        std::string path = BuildPath(item.Id);
        std::filesystem::create_directories(BuildFolderPath(item.Id));
        SafeFiles::WriteAtomically(path, Serializer().StoreToString(item));
    }
    /// std::runtime_error when the file is missing or does not parse.
    virtual std::shared_ptr<T> LoadById(const std::string& id) {
        std::string path = BuildPath(id);
        std::ifstream in(path, std::ios::binary);
        if (!in) throw std::runtime_error("Unable to open " + path);
        auto item = std::make_shared<T>();
        Serializer().RestoreInto(in, *item);
        return item;
    }

    /// The base library's rule: the extension after the last dot is replaced; a dot goes in front of an
    /// extension that lacks one.
    static std::string ChangeExtension(const std::string& name, const std::string& extension) {
        std::string stem = name;
        if (auto dot = stem.rfind('.'); dot != std::string::npos) stem.erase(dot);
        if (extension.empty()) return stem;
        return stem + (extension.front() == '.' ? "" : ".") + extension;
    }

private:
    std::unique_ptr<TPolicy> _seializer;
};

}  // namespace OrvaneGames::Data
