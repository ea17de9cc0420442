/*
 * Runs one libcurl transfer per object on its own thread and reads picture sizes straight from the
 * downloaded bytes. Start refuses other schemes before any thread exists, otherwise the worker
 * goes through Run, which fills _bytes or _error and sets _done last. That flag is the hand-over
 * point: until it is set the worker owns both strings, afterwards readers may use them. _abort
 * travels the other way, from the destructor to the progress callback.
 */
#include "framework_ui/downloads/WebDownload.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <mutex>

namespace OrvaneGames::Core {
namespace {

// Start and FileUrl both come through here, so the global setup is finished before the first
// worker thread uses libcurl.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string Scheme(const std::string& url) {
    auto colon = url.find("://");
    if (colon == std::string::npos) return {};
    std::string scheme = url.substr(0, colon);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char above 0x7F can be.
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    return scheme;
}

// libcurl treats any return value other than the number of bytes it passed as a write error and
// ends the transfer.
std::size_t Collect(char* data, std::size_t size, std::size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

// A non-zero result makes curl_easy_perform stop with an error, which is how a set _abort ends a
// running transfer.
int Progress(void* abortFlag, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(abortFlag)->load() ? 1 : 0;
}

// Each byte is widened before its shift so the top one cannot overflow a signed int. Bytes 00 00
// 02 80 give 640.
std::uint32_t BigEndian32(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

/// Width and height from a picture's header; false when the bytes are no known picture.
bool PictureSize(const std::string& bytes, int& width, int& height) {
    auto b = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t n = bytes.size();
    // In a PNG the IHDR chunk comes first: its name is at offset 12, the width at 16 and the
    // height at 20, hence the minimum of 24 bytes.
    if (n >= 24 && b[0] == 0x89 && b[1] == 'P' && b[2] == 'N' && b[3] == 'G' && b[12] == 'I' && b[13] == 'H' &&
        b[14] == 'D' && b[15] == 'R') {
        width = static_cast<int>(BigEndian32(b + 16));
        height = static_cast<int>(BigEndian32(b + 20));
        // A size with its top bit set turns negative in the int and is refused here along with
        // zero.
        return width > 0 && height > 0;
    }
    if (n >= 10 && b[0] == 'G' && b[1] == 'I' && b[2] == 'F') {
        // GIF stores its sizes low byte first: 40 01 gives 0x140, which is 320.
        width = b[6] | (b[7] << 8);
        height = b[8] | (b[9] << 8);
        return width > 0 && height > 0;
    }
    if (n >= 4 && b[0] == 0xFF && b[1] == 0xD8) {
        // Walk the JPEG segments to the first start-of-frame marker.
        std::size_t i = 2;
        // The bound keeps the furthest read, b[i + 8], inside the buffer.
        while (i + 9 < n && b[i] == 0xFF) {
            unsigned char marker = b[i + 1];
            std::size_t length = (b[i + 2] << 8) | b[i + 3];
            // C4, C8 and CC lie within the range but do not start a frame, so their segments are
            // skipped like the others.
            bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
            if (startOfFrame) {
                // The frame header holds the height before the width, after one byte of sample
                // precision.
                height = (b[i + 5] << 8) | b[i + 6];
                width = (b[i + 7] << 8) | b[i + 8];
                return width > 0 && height > 0;
            }
            // The length counts its own two bytes, so a smaller value is malformed. A segment at 2
            // with length 16 puts the next marker at 20.
            if (length < 2) return false;
            i += 2 + length;
        }
    }
    return false;
}

}  // namespace

bool WebDownload::IsAllowedUrl(const std::string& url) {
    std::string scheme = Scheme(url);
    return scheme == "http" || scheme == "https" || scheme == "file";
}

std::string WebDownload::FileUrl(const std::string& path) {
    InitCurlOnce();
    std::string url = "file://";
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        std::string segment = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (char* escaped = curl_easy_escape(nullptr, segment.c_str(), static_cast<int>(segment.size()))) {
            url += escaped;
            curl_free(escaped);
        }
        if (slash == std::string::npos) break;
        url += '/';
        start = slash + 1;
    }
    return url;
}

std::shared_ptr<WebDownload> WebDownload::Start(const std::string& url) {
    InitCurlOnce();
    std::shared_ptr<WebDownload> download(new WebDownload(url));
    if (!IsAllowedUrl(url)) {
        download->_error = "Unsupported URL scheme: only http, https and file addresses are downloaded";
        download->_done = true;
        return download;
    }
    // The thread gets a raw pointer on purpose. A shared one would keep the download alive until
    // the transfer ended, so dropping the last handle could not abort it.
    download->_worker = std::thread([d = download.get()] { d->Run(); });
    return download;
}

WebDownload::~WebDownload() {
    // The flag must be set before the join, or the join would wait for the whole transfer. The
    // join keeps the members alive until Run has returned.
    _abort = true;
    if (_worker.joinable()) _worker.join();
}

void WebDownload::Run() {
    CURL* curl = curl_easy_init();
    if (!curl) {
        _error = "Unable to start a download";
        _done.store(true, std::memory_order_release);
        return;
    }
    char errorBuffer[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, _url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,file");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // Keeps libcurl from using signals for timeouts, which is unsuitable in a program with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 30L);
    // A server that stops sending for a minute is given up on.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 60L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &_bytes);
    // libcurl calls the progress function only while this option is 0, and aborting depends on
    // that call.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &_abort);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    if (code != CURLE_OK) {
        _error = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
        _bytes.clear();
    } else if (status >= 400) {
        // libcurl counts an HTTP error page as a successful transfer, so the status is checked
        // separately and the page's body dropped.
        _error = "HTTP error " + std::to_string(status);
        _bytes.clear();
    }
    curl_easy_cleanup(curl);
    // The release store pairs with the acquire load in isDone, making _error and _bytes visible to
    // the reader. Nothing may be written to them after it.
    _done.store(true, std::memory_order_release);
}

std::shared_ptr<engine::Texture2D> WebDownload::texture(const std::string& name) const {
    int width = 0, height = 0;
    if (!isDone() || !PictureSize(_bytes, width, height)) return nullptr;
    return std::make_shared<engine::Texture2D>(name, width, height);
}

}  // namespace OrvaneGames::Core
