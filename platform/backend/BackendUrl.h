#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The address of a backend server: http://HOST:PORT or https://HOST:PORT (a trailing "/" allowed).
struct BackendUrl {
    bool Tls = false;
    std::string Host;
    std::uint16_t Port = 0;

    /// The address read from `text`, or why it is not one (in `error`).
    static std::optional<BackendUrl> Parse(std::string_view text, std::string* error = nullptr);
    std::string ToString() const;
};

}  // namespace platform
