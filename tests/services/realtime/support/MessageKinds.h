/*
 * Turns a received JSON object into the message type that its name stands for and back into JSON,
 * so that a caller can see what the message classes accept and keep. The object is read twice:
 * first as a plain Message to learn its name, then in full by the reader found under that name.
 */
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "services/realtime/ChangeTurnMessage.h"
#include "services/realtime/EmoteMessage.h"
#include "services/realtime/MagicMessage.h"
#include "services/realtime/ReadyMessage.h"
#include "services/realtime/RematchMessage.h"
#include "services/realtime/ScoreMessage.h"
#include "services/realtime/SetHolesColorMessage.h"
#include "services/realtime/ShootMessage.h"
#include "services/realtime/SpawnDropMessage.h"
#include "services/realtime/SurrenderMessage.h"

namespace testsupport {

/// Reads a received object as the kind its name says and writes it again; nullopt when it is dropped.
inline std::optional<nlohmann::json> ReadAsItsKind(const nlohmann::json& in, std::string& error) {
    using Reader = std::function<std::optional<nlohmann::json>(const nlohmann::json&, std::string&)>;
    // Only the type of `tag` is used, never its value, so a default-made message is enough to pick
    // the reader.
    auto reader = [](auto tag) -> Reader {
        using T = decltype(tag);
        return [](const nlohmann::json& j, std::string& e) -> std::optional<nlohmann::json> {
            auto m = vq::Message::Read<T>(j, e);
            if (!m) return std::nullopt;
            return m->ToJson();
        };
    };
    // Built once, on the first call. A kind without a row here is reported as unknown even if its
    // message class exists.
    static const std::map<std::string, Reader> readers = {
            {"shoot", reader(vq::ShootMessage{})},
            {"ready", reader(vq::ReadyMessage{})},
            {"holesColor", reader(vq::SetHolesColorMessage{})},
            {"emote", reader(vq::EmoteMessage{})},
            {"spawnDrop", reader(vq::SpawnDropMessage{})},
            {"surrender", reader(vq::SurrenderMessage{})},
            {"magic", reader(vq::MagicMessage{})},
            {"rematch", reader(vq::RematchMessage{})},
            {"changeTurn", reader(vq::ChangeTurnMessage{})},
            {"score", reader(vq::ScoreMessage{})},
    };
    auto base = vq::Message::FromJson(in, error);
    if (!base) return std::nullopt;
    auto it = readers.find(base->name);
    if (it == readers.end()) {
        // The base message was read without trouble, so the reason has to be set here; on the
        // other refusals it is left to the read that failed.
        error = "unknown kind";
        return std::nullopt;
    }
    return it->second(in, error);
}

}  // namespace testsupport
