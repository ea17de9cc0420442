// The cloud copy of the profile: any text reads as a profile or a JsonError, and a profile that was read
// writes JSON that reads back to the same JSON.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "app/profile/PlayerJson.h"
#include "platform/json/JsonError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RequireRoundTrip<platform::json::JsonError>(
        fuzz::Text(data, size), [](std::string_view text) { return vq::PlayerJson::PlayerFromJson(text); },
        [](const std::shared_ptr<vq::Player>& p) { return vq::PlayerJson::ToJson(*p); });
    return 0;
}
