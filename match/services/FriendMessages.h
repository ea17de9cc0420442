#pragma once
// The messages of the friend's device as a match hears them: one event per kind, raised on the main thread.
// MatchServices connects them to the real-time client while a match listens; tests raise them by hand.

#include "engine/core/Event.h"
#include "services/realtime/ChangeTurnMessage.h"
#include "services/realtime/EmoteMessage.h"
#include "services/realtime/MagicMessage.h"
#include "services/realtime/ReadyMessage.h"
#include "services/realtime/RematchMessage.h"
#include "services/realtime/ScoreMessage.h"
#include "services/realtime/SetHolesColorMessage.h"
#include "services/realtime/ShootMessage.h"
#include "services/realtime/SpawnDropMessage.h"

namespace vq {

struct FriendMessages {
    engine::Event<const ReadyMessage&> Ready;
    engine::Event<const ShootMessage&> Shoot;
    engine::Event<const ScoreMessage&> Score;
    engine::Event<const ChangeTurnMessage&> ChangeTurn;
    engine::Event<const EmoteMessage&> Emote;
    engine::Event<const SetHolesColorMessage&> SetHolesColor;
    engine::Event<const SpawnDropMessage&> SpawnDrop;
    engine::Event<const MagicMessage&> Magic;
    engine::Event<const RematchMessage&> Rematch;
    /// The friend gave up.
    engine::Event<> Surrender;
};

}  // namespace vq
