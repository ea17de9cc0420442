/*
 * Runs downloads as commands and keeps their files in a cache folder, checking each stored file
 * before it is used again. Download answers a known path from memory, or queues the record and
 * executes the command registered for its type. The command loads the stored file or fetches a new
 * one, and OnUpdate waits for the transfer, fills the record and finishes. Control then returns to
 * OnFinished, which raises Complete or Fault. OnInit must run before Download because it sets the
 * folder every path is built from.
 */
#include "framework_ui/downloads/DownloadManager.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "engine/core/Application.h"
#include "framework/log/MonoLog.h"
#include "framework_ui/files/SafeFiles.h"

namespace OrvaneGames::Core {

namespace fs = std::filesystem;
using Data::SafeFiles;
using vq::MonoLog;
using vq::MonoLogChannel;

engine::Event<DynamicFile*> DownloadManager::Complete;
engine::Event<DynamicFile*> DownloadManager::Fault;

namespace {
/// The record of a stored file: "<size> <sha256>", kept in a hidden folder beside the cache's files.
fs::path RecordOf(const fs::path& file) { return file.parent_path() / ".verified" / file.filename(); }
}  // namespace

void DownloadManager::OnInit() {
    fs::path folder = engine::Application::persistentDataPath() / FOLDER;
    _folderPath = folder.string();
    fs::create_directories(folder / ".verified");
}

std::shared_ptr<DynamicFile> DownloadManager::Download(std::shared_ptr<DynamicFile> file) {
    SafeFiles::RequirePlainFileName(file->FileName, "Cache file name");
    file->Path = (fs::path(_folderPath) / file->FileName).string();
    // The record returned may be an earlier one with the same path, not the one passed in. Callers
    // must watch the returned record, as the other is not filled.
    if (auto it = _cache.find(file->Path); it != _cache.end()) return it->second;

    // Looks up the record's exact dynamic type, so a class derived from a registered one needs its
    // own registration. This comes before the queue and cache change, so a failed lookup adds no
    // entry to either.
    auto command = _fileToCommand.find(std::type_index(typeid(*file)));
    if (command == _fileToCommand.end())
        throw std::out_of_range("No download command registered for " + engine::ComponentType::NameOf(typeid(*file)));

    _downloadQueue.push_back(file->Path);
    // Entered before the command runs, so a second request for the path joins this download.
    _cache[file->Path] = file;
    StateCommand<>* download = _stateMachine.Execute(*command->second, {file});
    engine::Ref<DownloadManager> self(this);
    auto finished = [self](StateCommand<>* c) {
        // The manager is looked up again when the callback runs; if it is gone, nothing happens.
        if (DownloadManager* m = self.get()) m->OnFinished(c, true);
    };
    auto failed = [self](StateCommand<>* c) {
        if (DownloadManager* m = self.get()) m->OnFinished(c, false);
    };
    download->AsyncToken->AddResponder(Responder<StateCommand<>>(finished, failed));
    return file;
}

void DownloadManager::OnFinished(StateCommand<>* command, bool success) {
    // The cast holds because RegisterType accepts only types derived from DownloadManagerCommand.
    // The local shared pointer keeps the record alive for the event after the cache entry is
    // erased.
    std::shared_ptr<DynamicFile> file = static_cast<DownloadManagerCommand*>(command)->File();
    auto queued = std::find(_downloadQueue.begin(), _downloadQueue.end(), file->Path);
    if (queued != _downloadQueue.end()) _downloadQueue.erase(queued);
    if (success) {
        Complete.Invoke(file.get());
        return;
    }
    // A failure is not kept: the next request for this path starts a new download.
    if (auto it = _cache.find(file->Path); it != _cache.end() && it->second == file) _cache.erase(it);
    // Raised after the entry is gone, so a handler can ask for the same path again at once.
    Fault.Invoke(file.get());
}

void DownloadManagerCommand::OnStart(const Args& args) {
    _file = ArgAt<std::shared_ptr<DynamicFile>>(args, 0);
    if (IsIntact(_file->Path)) {
        LoadFile(_file->Path);
        return;
    }
    // A stored file without a matching record (cut short, or changed) is not trusted.
    std::error_code ignored;
    // Removal matters for the new download too: OnUpdate stores bytes only when no file exists at
    // the path. The error code keeps a missing file from throwing.
    fs::remove(_file->Path, ignored);
    fs::remove(RecordOf(_file->Path), ignored);
    Download();
}

void DownloadManagerCommand::OnReleaseResources() { _www.reset(); }

void DownloadManagerCommand::LoadFile(const std::string& path) { LoadURL(WebDownload::FileUrl(path)); }

void DownloadManagerCommand::LoadURL(const std::string& url) { _www = WebDownload::Start(url); }

void DownloadManagerCommand::OnUpdate() {
    if (!_www || !_www->isDone()) return;
    // Keeps the transfer alive to the end of this block even if OnReleaseResources resets _www
    // meanwhile.
    std::shared_ptr<WebDownload> done = _www;
    if (done->error().empty()) {
        _file->Load(*done);
        _file->SetIsLoaded(true);
        std::error_code ec;
        // A file loaded from the cache exists already and is not written again.
        if (!fs::exists(_file->Path, ec)) {
            try {
                Store(_file->Path, done->bytes());
            } catch (...) {
                // The record was filled from memory, so a failed store is only logged and the
                // download still succeeds; a later run fetches the file again.
                MonoLog::Log(MonoLogChannel::Core, "Unable to store file to path " + _file->Path,
                             std::current_exception());
            }
        }
        FinishCommand(true);
    } else {
        MonoLog::Log(MonoLogChannel::Core, "Unable to load url " + done->url() + ". Error:" + done->error());
        _file->SetIsLoaded(false);
        FinishCommand(false);
    }
}

bool DownloadManagerCommand::IsIntact(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec) || !fs::is_regular_file(RecordOf(path), ec)) return false;
    try {
        std::istringstream record(SafeFiles::ReadAll(RecordOf(path)));
        std::uintmax_t size = 0;
        std::string digest;
        if (!(record >> size >> digest)) return false;
        // The cheap size comparison comes first and spares hashing a file that was cut short.
        if (fs::file_size(path) != size) return false;
        return SafeFiles::Sha256(SafeFiles::ReadAll(path)) == digest;
    } catch (const std::exception&) {
        return false;
    }
}

void DownloadManagerCommand::Store(const std::string& path, const std::string& bytes) {
    // The file goes first and its record second. If the work stops between the two, IsIntact finds
    // no matching record and the file is fetched anew. Five bytes give a record of 5, a space and
    // the digest.
    SafeFiles::WriteAtomically(path, bytes);
    fs::path record = RecordOf(path);
    fs::create_directories(record.parent_path());
    SafeFiles::WriteAtomically(record, std::to_string(bytes.size()) + " " + SafeFiles::Sha256(bytes));
}

}  // namespace OrvaneGames::Core
