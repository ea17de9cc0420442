#include "platform/realtime/SocketIoFrame.h"

#include <cctype>
#include <stdexcept>

namespace platform {
namespace {

using nlohmann::json;

SocketIoFrame Invalid(std::string why) {
    SocketIoFrame f;
    f.kind = SocketIoFrame::Kind::Invalid;
    f.error = std::move(why);
    return f;
}

SocketIoFrame Of(SocketIoFrame::Kind kind) {
    SocketIoFrame f;
    f.kind = kind;
    return f;
}

struct TooDeep : std::runtime_error {
    TooDeep() : std::runtime_error("JSON nested too deeply") {}
};

/// Parses JSON text, refusing nesting deeper than the frame limit before it is built.
bool ParseBounded(std::string_view text, json& out, std::string& error) {
    try {
        out = json::parse(text.begin(), text.end(), [](int depth, json::parse_event_t, json&) {
            if (depth > SocketIoFrame::kMaxJsonDepth) throw TooDeep();
            return true;
        });
        return true;
    } catch (const TooDeep& e) {
        error = e.what();
    } catch (const json::exception& e) {
        error = std::string("bad JSON: ") + e.what();
    }
    return false;
}

bool ReadMillis(const json& open, const char* key, std::chrono::milliseconds& out) {
    auto it = open.find(key);
    if (it == open.end() || !it->is_number_integer()) return false;
    const auto value = it->get<long long>();
    if (value <= 0 || value > 3'600'000) return false;
    out = std::chrono::milliseconds(value);
    return true;
}

SocketIoFrame ParseOpen(std::string_view body) {
    json open;
    std::string error;
    if (!ParseBounded(body, open, error)) return Invalid("open: " + error);
    if (!open.is_object()) return Invalid("open: not an object");
    SocketIoFrame f = Of(SocketIoFrame::Kind::Open);
    if (!ReadMillis(open, "pingInterval", f.pingInterval) || !ReadMillis(open, "pingTimeout", f.pingTimeout)) {
        return Invalid("open: missing or bad ping timing");
    }
    f.data = std::move(open);
    return f;
}

SocketIoFrame ParseSocketPacket(std::string_view body) {
    if (body.empty()) return Invalid("empty message");
    const char type = body.front();
    body.remove_prefix(1);
    if (type < '0' || type > '6') return Invalid(std::string("unknown packet type ") + type);

    if (type == '5' || type == '6') return Of(SocketIoFrame::Kind::Ignored);  // binary packets
    if (!body.empty() && body.front() == '/') {
        // Namespace other than the default one ("/,..." names the default one too).
        const auto comma = body.find(',');
        const auto nsp = body.substr(0, comma);
        if (nsp != "/") return Of(SocketIoFrame::Kind::Ignored);
        body = comma == std::string_view::npos ? std::string_view{} : body.substr(comma + 1);
    }
    bool hasAckId = false;
    while (!body.empty() && std::isdigit(static_cast<unsigned char>(body.front()))) {
        hasAckId = true;
        body.remove_prefix(1);
    }

    json data;
    std::string error;
    if (!body.empty() && !ParseBounded(body, data, error)) return Invalid(error);

    switch (type) {
        case '0': {
            SocketIoFrame f = Of(SocketIoFrame::Kind::Connect);
            f.data = std::move(data);
            return f;
        }
        case '1':
            return Of(SocketIoFrame::Kind::Disconnect);
        case '3':
            return Of(SocketIoFrame::Kind::Ignored);  // acknowledgement
        case '4': {
            SocketIoFrame f = Of(SocketIoFrame::Kind::ConnectError);
            if (data.is_object() && data.contains("message") && data["message"].is_string()) {
                f.error = data["message"].get<std::string>();
            } else {
                f.error = data.is_null() ? "refused" : data.dump();
            }
            f.data = std::move(data);
            return f;
        }
        default:
            break;
    }
    // '2': event.
    if (hasAckId) return Of(SocketIoFrame::Kind::Ignored);  // this client never answers acks
    if (!data.is_array() || data.empty() || !data.front().is_string()) {
        return Invalid("event: not an array starting with a name");
    }
    SocketIoFrame f = Of(SocketIoFrame::Kind::Event);
    f.event = data.front().get<std::string>();
    f.args = json::array();
    for (std::size_t i = 1; i < data.size(); ++i) f.args.push_back(std::move(data[i]));
    return f;
}

}  // namespace

SocketIoFrame SocketIoFrame::Parse(std::string_view text) {
    if (text.empty()) return Invalid("empty frame");
    const char type = text.front();
    const auto body = text.substr(1);
    switch (type) {
        case '0':
            return ParseOpen(body);
        case '1':
            return Of(Kind::Close);
        case '2':
            return Of(Kind::Ping);
        case '3':
            return Of(Kind::Pong);
        case '4':
            return ParseSocketPacket(body);
        case '5':
        case '6':
            return Of(type == '6' ? Kind::Noop : Kind::Ignored);  // '5' is the transport upgrade
        default:
            return Invalid(std::string("unknown frame type ") + type);
    }
}

std::string SocketIoFrame::EncodeConnect() { return "40"; }
std::string SocketIoFrame::EncodeDisconnect() { return "41"; }
std::string SocketIoFrame::EncodePong() { return "3"; }

std::string SocketIoFrame::EncodeEvent(std::string_view event, const json& arg) {
    json packet = json::array({std::string(event), arg});
    return "42" + packet.dump();
}

}  // namespace platform
