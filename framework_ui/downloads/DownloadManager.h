#pragma once
// The download manager fetches the files of file records into the cache folder "DownloadCache" under the data
// folder. A file already stored there (and intact) is loaded from disk instead of the network; a record asked
// for again with the same path is answered from memory while it is loading or loaded. Each record type has its
// own download-command type; the downloads run as side commands of the manager's state machine.

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Event.h"
#include "framework/base/MonoSingleton.h"
#include "framework_ui/downloads/DynamicFile.h"
#include "framework_ui/states/StateMachine.h"

namespace OrvaneGames::Core {

class DownloadManagerCommand;

class DownloadManager : public vq::MonoSingleton<DownloadManager>, public IStateMachineContainer {
public:
    static constexpr const char* FOLDER = "DownloadCache";

    DownloadManager() : _stateMachine(this) {}

    /// Maps a record type to its download-command type; a record type registered twice is an error.
    template <class TFile, class TCommand>
    void RegisterType() {
        static_assert(std::is_base_of_v<DynamicFile, TFile>);
        static_assert(std::is_base_of_v<DownloadManagerCommand, TCommand>);
        if (!_fileToCommand.emplace(std::type_index(typeid(TFile)), &engine::ComponentType::Of<TCommand>()).second)
            throw std::logic_error("Download command for " + engine::ComponentType::NameOf(typeid(TFile)) +
                                   " is registered already");
    }

    /// Starts or joins the download of a record and returns the record to watch. Throws std::invalid_argument
    /// when the record's FileName is not a plain file name and std::out_of_range when no command is registered
    /// for its type; neither leaves anything behind.
    std::shared_ptr<DynamicFile> Download(std::shared_ptr<DynamicFile> file);

    /// Raised when a download finished, with its record.
    static engine::Event<DynamicFile*> Complete;
    /// Raised when a download failed, with its record; the record is forgotten, so asking again retries.
    static engine::Event<DynamicFile*> Fault;

    void Next(StateCommand<>* previousState) override {}
    engine::GameObject* SceneObject() override { return gameObject(); }

    const std::string& FolderPath() const { return _folderPath; }
    /// The paths being downloaded.
    const std::vector<std::string>& DownloadQueue() const { return _downloadQueue; }
    bool IsCached(const std::string& path) const { return _cache.count(path) != 0; }

    void OnInit() override;

private:
    void OnFinished(StateCommand<>* command, bool success);

    StateMachine _stateMachine;
    std::map<std::type_index, const engine::ComponentType*> _fileToCommand;
    std::string _folderPath;
    std::vector<std::string> _downloadQueue;
    std::map<std::string, std::shared_ptr<DynamicFile>> _cache;
};

/// Fetches one record. The body loads an intact stored file through its "file://" address, or calls Download,
/// the subclass's way to fetch it (normally LoadURL with the file's web address).
class DownloadManagerCommand : public StateCommand<> {
public:
    const std::shared_ptr<DynamicFile>& File() const { return _file; }

protected:
    virtual void Download() = 0;
    void OnStart(const Args& args) final;
    void OnReleaseResources() override;

    /// Loads the stored file at `path` through LoadURL.
    void LoadFile(const std::string& path);
    /// Begins downloading `url` into the record. When it is done (checked every frame) the record is filled,
    /// a new file is stored in the cache, and the command finishes.
    void LoadURL(const std::string& url);
    void OnUpdate() override;

    /// Whether a stored file at `path` is one this cache wrote whole (its size and digest are on record).
    static bool IsIntact(const std::string& path);
    /// Stores the bytes at `path` through a temporary file, with their size and digest on record.
    static void Store(const std::string& path, const std::string& bytes);

private:
    std::shared_ptr<DynamicFile> _file;
    std::shared_ptr<WebDownload> _www;
};

}  // namespace OrvaneGames::Core
