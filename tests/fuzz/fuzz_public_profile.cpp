// Another player's public profile: any text reads as a record or a JsonError; what was read writes again and
// reads back the same.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "app/profile/PlayerJson.h"
#include "platform/json/JsonError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RequireRoundTrip<platform::json::JsonError>(
        fuzz::Text(data, size), [](std::string_view text) { return vq::PlayerJson::PublicProfileFromJson(text); },
        [](const vq::PublicProfile& p) { return vq::PlayerJson::ToJson(p); });
    return 0;
}
