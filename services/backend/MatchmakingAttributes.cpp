#include "services/backend/MatchmakingAttributes.h"

#include "app/records/Opponent.h"
#include "app/records/RecordsJson.h"

namespace vq {

std::string MatchmakingAttributes::ToJson() const {
    // The other side reads these attributes as an Opponent, so both share one written form.
    vq::Opponent o;
    o.password = password;
    o.displayName = displayName;
    o.cups = cups;
    o.id = id;
    o.characterId = characterId;
    o.country = country;
    o.ballId = ballId;
    return RecordsJson::OpponentToJson(o);
}

}  // namespace vq
