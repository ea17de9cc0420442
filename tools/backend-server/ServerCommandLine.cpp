/*
 * Turns the program's arguments into a CommandLine, or into a message saying why they cannot be
 * used. ParseCommandLine sets the defaults, lets the options overwrite them from left to right,
 * and then makes the checks that need the whole line. It only builds values and opens no file or
 * port, and the environment reaches it as arguments.
 */
#include "tools/backend-server/ServerCommandLine.h"

#include <charconv>

#include "platform/backend/BackendSettings.h"

namespace backend_server {

// The defaults are written out by hand here, so a change to those in ParseCommandLine or
// ServerOptions needs one here too.
std::string ServerUsage() {
    return "usage: volquarin-backend [--db STORE] [--config FILE] [--host ADDRESS] [--port N] [--cert FILE --key "
           "FILE]\n"
           "                         [--end-season]\n"
           "  --db STORE     the backend's store: a SQLite file (default: Backend.sqlite in\n"
           "                 $XDG_DATA_HOME/volquarin-backend or ~/.local/share/volquarin-backend) or a\n"
           "                 postgresql://USER@HOST:PORT/DATABASE connection string (password in PGPASSWORD)\n"
           "  --config FILE  the backend configuration (default: the game's assets/Backend/BackendConfig.json)\n"
           "  --host ADDRESS the IP address to listen on (default 127.0.0.1; 0.0.0.0 for every network)\n"
           "  --port N       the port (default 8080; 0 takes a free one, named in the start line)\n"
           "  --cert FILE    with --key: serve https with this PEM certificate chain\n"
           "  --key FILE     the certificate's PEM private key\n"
           "  --end-season   end the world tour's season as the store opens (the next season starts)\n";
}

// The arguments start at index 0 with the first option: a program name passed along would be an
// unknown option. When an option is repeated, the last one wins.
CommandLineResult ParseCommandLine(const std::vector<std::string>& args, const char* xdgDataHome, const char* home) {
    CommandLine o;
    // Replaces the 0 of ServerOptions, which would take a free port.
    o.Server.Port = 8080;
    o.Config = std::filesystem::path(VQ_ASSETS_DIR) / "Backend" / "BackendConfig.json";
    auto fail = [](std::string message) { return CommandLineResult{std::nullopt, std::move(message)}; };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        std::string v;
        // Moves i past the value, so the loop does not read it as an option. A missing or empty
        // value gives false and leaves i alone.
        auto value = [&]() {
            if (i + 1 >= args.size() || args[i + 1].empty()) return false;
            v = args[++i];
            return true;
        };
        if (a == "--help" || a == "-h") {
            o.Help = true;
        } else if (a == "--end-season") {
            o.EndSeason = true;
        } else if (a == "--db") {
            if (!value()) return fail("--db needs a file or a postgresql:// connection string");
            o.Database = v;
        } else if (a == "--config") {
            if (!value()) return fail("--config needs a file");
            o.Config = v;
        } else if (a == "--host") {
            if (!value()) return fail("--host needs an IP address");
            o.Server.Host = v;
        } else if (a == "--port") {
            if (!value()) return fail("--port needs a number");
            unsigned port = 0;
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), port);
            // Three checks: no number or one too large for unsigned sets ec, "80x" stops before
            // the end of the text, and 70000 parses but exceeds the highest port. "-1" fails as
            // well, since an unsigned number takes no sign.
            if (ec != std::errc() || end != v.data() + v.size() || port > 65535)
                return fail("--port needs a number from 0 to 65535, not '" + v + "'");
            o.Server.Port = static_cast<std::uint16_t>(port);
        } else if (a == "--cert") {
            if (!value()) return fail("--cert needs a file");
            o.Server.CertFile = v;
        } else if (a == "--key") {
            if (!value()) return fail("--key needs a file");
            o.Server.KeyFile = v;
        } else {
            return fail("unknown option '" + a + "'");
        }
    }
    // Checked after the loop, because the two may come in either order.
    if (o.Server.CertFile.empty() != o.Server.KeyFile.empty()) return fail("--cert and --key go together");
    if (o.Database.empty()) {
        std::filesystem::path folder;
        // An empty variable counts as unset. With HOME as /home/me and no XDG_DATA_HOME, the
        // folder is /home/me/.local/share/volquarin-backend. Neither variable is needed when --db
        // is given.
        if (xdgDataHome && *xdgDataHome) folder = std::filesystem::path(xdgDataHome) / "volquarin-backend";
        else if (home && *home) folder = std::filesystem::path(home) / ".local" / "share" / "volquarin-backend";
        else return fail("no data folder: name the file with --db, or set XDG_DATA_HOME or HOME");
        o.Database = platform::BackendSettings::DefaultFile(folder);
    }
    return {o, {}};
}

}  // namespace backend_server
