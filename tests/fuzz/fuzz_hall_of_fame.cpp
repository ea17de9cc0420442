// The hall of fame from the backend's title data: any text reads as a hall or a JsonError; what was read
// writes again and reads back the same.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "app/records/RecordsJson.h"
#include "platform/json/JsonError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RequireRoundTrip<platform::json::JsonError>(
        fuzz::Text(data, size), [](std::string_view text) { return vq::RecordsJson::HallOfFameFromJson(text); },
        [](const vq::HallOfFame& h) { return vq::RecordsJson::HallOfFameToJson(h); });
    return 0;
}
