#pragma once
// One web download on libcurl, run on a worker thread: http, https and file addresses only (redirects only to
// http and https). The engine's routines wait for it as an asynchronous operation; its results are read on the
// main thread once it is done. Dropping the last handle aborts a transfer still running.

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Routine.h"
#include "engine/fx/Texture2D.h"

namespace OrvaneGames::Core {

class WebDownload : public engine::AsyncOperation {
public:
    /// Begins the download of `url`; an address of another scheme ends at once with an error.
    static std::shared_ptr<WebDownload> Start(const std::string& url);
    ~WebDownload() override;
    WebDownload(const WebDownload&) = delete;
    WebDownload& operator=(const WebDownload&) = delete;

    bool isDone() const override { return _done.load(std::memory_order_acquire); }
    const std::string& url() const { return _url; }
    /// Empty when the download succeeded (read once done).
    const std::string& error() const { return _error; }
    /// The downloaded bytes (read once done).
    const std::string& bytes() const { return _bytes; }
    /// The picture the bytes hold (PNG, GIF or JPEG, known by its size), or none.
    std::shared_ptr<engine::Texture2D> texture(const std::string& name) const;

    /// Whether the address has one of the schemes downloads accept.
    static bool IsAllowedUrl(const std::string& url);
    /// The "file://" address of a local path, each path segment escaped.
    static std::string FileUrl(const std::string& path);

private:
    explicit WebDownload(std::string url) : _url(std::move(url)) {}
    void Run();

    std::string _url;
    std::string _error;
    std::string _bytes;
    std::atomic<bool> _done{false};
    std::atomic<bool> _abort{false};
    std::thread _worker;
};

}  // namespace OrvaneGames::Core
