/*
 * Moves the hole colour flags to and from JSON as one array in hole order.
 */
#include "services/realtime/SetHolesColorMessage.h"

#include "services/realtime/MessageFields.h"
#include "services/realtime/MessageLimits.h"

namespace vq {

void SetHolesColorMessage::WriteMembers(nlohmann::json& out) const { out["colors"] = colors; }

bool SetHolesColorMessage::ReadMembers(const nlohmann::json& in, std::string& error) {
    if (!MessageFields(in, error).BoolArray("colors", colors, MessageLimits::kHoleColorCount)) return false;
    // The count must be exact: six flags would leave the seventh hole without a colour.
    if (colors.size() != static_cast<std::size_t>(MessageLimits::kHoleColorCount)) {
        error = "\"colors\": needs one flag per hole";
        return false;
    }
    return true;
}

}  // namespace vq
