/*
 * Splits an http or https address into scheme, host and port, and joins them again; a refused
 * address yields nullopt with the reason in `error`, which stays untouched on success.
 */
#include "platform/backend/BackendUrl.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace platform {

std::optional<BackendUrl> BackendUrl::Parse(std::string_view text, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<BackendUrl> {
        if (error) *error = why;
        return std::nullopt;
    };
    BackendUrl url;
    if (text.starts_with("https://")) {
        url.Tls = true;
        text.remove_prefix(8);
    } else if (text.starts_with("http://")) {
        text.remove_prefix(7);
    } else {
        return fail("the address must start with http:// or https://");
    }
    if (text.ends_with('/')) text.remove_suffix(1);
    const auto colon = text.rfind(':');
    if (colon == std::string_view::npos || colon == 0) return fail("the address needs HOST:PORT");
    const std::string_view host = text.substr(0, colon), port = text.substr(colon + 1);
    // The cast matters: isalnum is undefined for a negative char, which bytes above 127 can be.
    const bool hostOk = std::all_of(host.begin(), host.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-';
    });
    if (!hostOk) return fail("the host may hold letters, digits, '.' and '-' only");
    unsigned number = 0;
    auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), number);
    // Requiring `end` to reach the end of the text refuses leftovers such as "80/x"; 70000 parses
    // but fails the range, so the later cast to 16 bits loses nothing.
    if (port.empty() || ec != std::errc() || end != port.data() + port.size() || number == 0 || number > 65535)
        return fail("the port must be a number from 1 to 65535");
    url.Host = std::string(host);
    url.Port = static_cast<std::uint16_t>(number);
    return url;
}

std::string BackendUrl::ToString() const {
    return std::string(Tls ? "https://" : "http://") + Host + ":" + std::to_string(Port);
}

}  // namespace platform
