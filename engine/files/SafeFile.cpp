/*
 * Both functions work by appending to the file's own path, so their results lie in its folder. One
 * only composes a name and leaves the disk alone. The other moves the file by giving it a second
 * name and then dropping the first, so checking that a name is free and taking it are one step.
 */
#include "engine/files/SafeFile.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <random>
#include <system_error>

namespace engine {

std::filesystem::path TemporaryFileFor(const std::filesystem::path& file) {
    static std::atomic<unsigned> counter{0};
    // A process id can be used again after a process ends, so a random number drawn once per
    // process sets its names apart from leftovers.
    static const unsigned salt = std::random_device{}();
    std::filesystem::path temp = file;
    temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(salt % 100000) + "-" +
            std::to_string(counter++);
    return temp;
}

std::filesystem::path KeepAside(const std::filesystem::path& file, const std::string& suffix) {
    for (int n = 0;; ++n) {
        std::filesystem::path aside = file;
        aside += n == 0 ? suffix : suffix + std::to_string(n);
        // A hard link never replaces an existing name, so a copy kept earlier is never overwritten.
        if (::link(file.c_str(), aside.c_str()) == 0) {
            if (::unlink(file.c_str()) != 0) {
                // The error is read before the next unlink, which may overwrite errno. That unlink
                // takes the new name back, leaving the file under its old one.
                const std::error_code ec(errno, std::generic_category());
                ::unlink(aside.c_str());
                throw std::filesystem::filesystem_error("cannot move the file aside", file, aside, ec);
            }
            return aside;
        }
        if (errno == EEXIST) continue;
        if (errno == EPERM || errno == ENOTSUP || errno == EOPNOTSUPP || errno == EMLINK) {
            // A file system without hard links: take the first free name.
            std::error_code ec;
            if (std::filesystem::exists(aside, ec)) continue;
            std::filesystem::rename(file, aside);
            return aside;
        }
        throw std::filesystem::filesystem_error("cannot move the file aside", file, aside,
                                                std::error_code(errno, std::generic_category()));
    }
}

}  // namespace engine
