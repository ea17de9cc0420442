#pragma once
// File records: what the download manager fetches and keeps. The caller names the file inside the cache
// folder; the manager sets the full path.

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/fx/Texture2D.h"
#include "framework_ui/downloads/WebDownload.h"

namespace OrvaneGames::Core {

class DynamicFile {
public:
    virtual ~DynamicFile() = default;

    /// Raised on every write of IsLoaded, even when the value does not change.
    engine::Event<DynamicFile*> Updated;
    bool IsLoaded() const { return _loaded; }
    void SetIsLoaded(bool loaded) {
        _loaded = loaded;
        Updated.Invoke(this);
    }

    /// The file's name inside the cache folder: a plain file name (set by the caller).
    std::string FileName;
    /// The full path (set by the manager).
    std::string Path;

    /// Fills the record from a finished download.
    virtual void Load(const WebDownload& download) = 0;

private:
    bool _loaded = false;
};

/// A picture record. GIF pictures load but are not supported.
class DynamicImage : public DynamicFile {
public:
    bool IsSupported = false;
    std::shared_ptr<engine::Texture2D> Texture;

    void Load(const WebDownload& download) override;
};

}  // namespace OrvaneGames::Core
