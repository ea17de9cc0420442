/*
 * Turns the command line into an Options value or one error message. ParseOptions walks the
 * arguments once, checking each value as it is read, then rejects conflicting options and picks
 * the data folder. The environment values come in as parameters, so nothing here reads the
 * environment itself.
 */
#include "src/Options.h"

#include <charconv>
#include <cmath>

#include "platform/backend/BackendUrl.h"

namespace vq {

// The text repeats the default server address from Options and the option names from ParseOptions,
// so a change there needs one here.
std::string Usage() {
    return "usage: volquarin [--data-dir DIR] [--headless] [--seconds N] [--seed N] [--offline] [--backend FILE]\n"
           "                 [--backend-url URL] [--server HOST:PORT] [--end-season]\n"
           "  --data-dir DIR  folder for the profile, preferences and saved files\n"
           "  --headless      no window; the virtual clock runs as fast as the CPU allows\n"
           "  --seconds N     stop after N seconds of game time\n"
           "  --seed N        seed every random source\n"
           "  --offline       run without a network (the start-up shows its connection error)\n"
           "  --backend FILE  the backend's database file (default: Backend.sqlite in the data folder)\n"
           "  --backend-url URL  the backend server, http://HOST:PORT or https://HOST:PORT, instead of a file\n"
           "  --end-season    the backend file ends the world tour's season as it opens (a new season starts;\n"
           "                  for a backend server, start volquarin-backend with --end-season)\n"
           "  --server HOST:PORT  the friend-match relay server (default 127.0.0.1:3000; the access token\n"
           "                  comes from VQ_REALTIME_TOKEN when set)\n";
}

// Stops at the first error. When an option is repeated, the last value wins.
ParseResult ParseOptions(const std::vector<std::string>& args, const char* xdgDataHome, const char* home) {
    Options o;
    auto fail = [](std::string msg) { return ParseResult{std::nullopt, std::move(msg)}; };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Steps i past the value so that the loop does not read it as an option. The next argument
        // is taken as it stands, even if it begins with dashes; false means there was none.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--offline") {
            o.offline = true;
        } else if (a == "--end-season") {
            o.endSeason = true;
        } else if (a == "--backend") {
            if (!value(v) || v.empty()) return fail("--backend needs a file");
            o.backendFile = v;
        } else if (a == "--backend-url") {
            if (!value(v) || v.empty()) return fail("--backend-url needs http://HOST:PORT or https://HOST:PORT");
            std::string why;
            // Parse is used only as a check; the text is stored as it was typed.
            if (!platform::BackendUrl::Parse(v, &why)) return fail("--backend-url '" + v + "': " + why);
            o.backendUrl = v;
        } else if (a == "--server") {
            if (!value(v)) return fail("--server needs HOST:PORT");
            // The last colon splits host from port: "localhost:3000" has it at index 9, giving
            // host "localhost" and port 3000. A colon at index 0 would mean an empty host.
            auto colon = v.rfind(':');
            unsigned port = 0;
            if (colon == std::string::npos || colon == 0) return fail("--server needs HOST:PORT, not '" + v + "'");
            auto [p, ec] = std::from_chars(v.data() + colon + 1, v.data() + v.size(), port);
            // p must reach the end, or "3000x" would pass as 3000. The port is parsed as unsigned
            // and checked before the cast to 16 bits, where 70000 would otherwise wrap to 4464.
            if (ec != std::errc() || p != v.data() + v.size() || port == 0 || port > 65535)
                return fail("--server needs a port from 1 to 65535, not '" + v + "'");
            o.serverHost = v.substr(0, colon);
            o.serverPort = static_cast<std::uint16_t>(port);
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad option elsewhere on the line still gives an
            // error instead of the help text.
            o.help = true;
        } else if (a == "--data-dir") {
            if (!value(v) || v.empty()) return fail("--data-dir needs a folder");
            o.dataDir = v;
        } else if (a == "--seconds") {
            if (!value(v)) return fail("--seconds needs a number");
            double s = 0;
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), s);
            // from_chars also accepts "inf" and "nan", which the isfinite test refuses. Zero is
            // allowed.
            if (ec != std::errc() || p != v.data() + v.size() || !std::isfinite(s) || s < 0)
                return fail("--seconds needs a number of seconds, not '" + v + "'");
            o.seconds = s;
        } else if (a == "--seed") {
            if (!value(v)) return fail("--seed needs a number");
            std::uint32_t s = 0;
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), s);
            // The 32-bit type sets the range: 4294967296 fails as out of range, and "-1" fails
            // because an unsigned parse takes no minus sign.
            if (ec != std::errc() || p != v.data() + v.size())
                return fail("--seed needs a whole number from 0 to 4294967295, not '" + v + "'");
            o.seed = s;
        } else {
            return fail("unknown option '" + a + "'");
        }
    }
    // Conflicts are checked after the loop, so the order of the options does not matter.
    if (!o.backendFile.empty() && !o.backendUrl.empty())
        return fail("--backend FILE and --backend-url URL name two backends; give one");
    if (o.endSeason && !o.backendUrl.empty())
        return fail("--end-season ends the season of a backend file; a backend server's season is ended by starting "
                    "volquarin-backend with --end-season");
    // --data-dir wins, then XDG_DATA_HOME, then HOME; an empty variable counts as unset. With only
    // HOME=/home/u the folder is /home/u/.local/share/volquarin.
    if (o.dataDir.empty()) {
        if (xdgDataHome && *xdgDataHome)
            o.dataDir = std::filesystem::path(xdgDataHome) / "volquarin";
        else if (home && *home)
            o.dataDir = std::filesystem::path(home) / ".local" / "share" / "volquarin";
        else
            return fail("no data folder: set --data-dir, XDG_DATA_HOME or HOME");
    }
    return {o, {}};
}

}  // namespace vq
