// The argument of a "message" event, read as each of the ten kinds: a kind that accepts it writes a message
// that reads back as the same message (write, then read, then write again gives the same JSON).
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "platform/realtime/SocketIoFrame.h"
#include "services/realtime/ChangeTurnMessage.h"
#include "services/realtime/EmoteMessage.h"
#include "services/realtime/MagicMessage.h"
#include "services/realtime/Message.h"
#include "services/realtime/ReadyMessage.h"
#include "services/realtime/RematchMessage.h"
#include "services/realtime/ScoreMessage.h"
#include "services/realtime/SetHolesColorMessage.h"
#include "services/realtime/ShootMessage.h"
#include "services/realtime/SpawnDropMessage.h"
#include "services/realtime/SurrenderMessage.h"

namespace {

template <typename T>
void RoundTrip(const nlohmann::json& in) {
    std::string error;
    auto message = vq::Message::Read<T>(in, error);
    if (!message) return;
    const nlohmann::json written = message->ToJson();
    std::string again;
    auto back = vq::Message::Read<T>(written, again);
    fuzz::Require(back.has_value(), "a written message reads again");
    fuzz::Require(back->ToJson() == written, "a written message reads back the same");
}

// Thrown by the parser's callback when a message nests deeper than the frame reader allows.
struct TooDeep {};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The frame reader bounds the nesting before a message is read; so does this target.
    nlohmann::json in;
    try {
        const auto text = fuzz::Text(data, size);
        in = nlohmann::json::parse(text.begin(), text.end(), [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
            if (depth > platform::SocketIoFrame::kMaxJsonDepth) throw TooDeep{};
            return true;
        });
    } catch (const nlohmann::json::exception&) {
        return 0;
    } catch (const TooDeep&) {
        return 0;
    }
    std::string error;
    (void)vq::Message::FromJson(in, error);
    RoundTrip<vq::ShootMessage>(in);
    RoundTrip<vq::ReadyMessage>(in);
    RoundTrip<vq::SetHolesColorMessage>(in);
    RoundTrip<vq::EmoteMessage>(in);
    RoundTrip<vq::SpawnDropMessage>(in);
    RoundTrip<vq::SurrenderMessage>(in);
    RoundTrip<vq::MagicMessage>(in);
    RoundTrip<vq::RematchMessage>(in);
    RoundTrip<vq::ChangeTurnMessage>(in);
    RoundTrip<vq::ScoreMessage>(in);
    return 0;
}
