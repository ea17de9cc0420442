// The attributes of the other player's matchmaking ticket: any text reads as an opponent or a JsonError; what
// was read writes again and reads back the same.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "app/records/RecordsJson.h"
#include "platform/json/JsonError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RequireRoundTrip<platform::json::JsonError>(
        fuzz::Text(data, size), [](std::string_view text) { return vq::RecordsJson::OpponentFromJson(text); },
        [](const vq::Opponent& o) { return vq::RecordsJson::OpponentToJson(o); });
    return 0;
}
