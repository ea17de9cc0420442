#include "match/hub/LocalMatchHub.h"

namespace vq {

namespace {
/// A plain record with the lists a profile carries, so that match code never meets an absent list, and the magic
/// limits of a basic character.
Player NewRecord(const char* name) {
    Player p;
    p.Name = name;
    p.AttackMagicLimit = 200;
    p.CommonSpecialMagicLimit = 150;
    p.BlitzSpecialMagicLimit = 120;
    p.OwnedBalls = NewList<int>();
    p.OwnedEmotes = NewList<int>();
    p.UnlockedCharacters = NewList<int>();
    p.FreeUnlockedCharactersReceived = NewList<int>();
    p.MonthlyEventData.MonthlyEventGameResults = NewList<MonthlyEventGameResult>();
    return p;
}
}  // namespace

LocalMatchHub::LocalMatchHub() : player1(NewRecord("Player1")), player2(NewRecord("Player2")) {}

void LocalMatchHub::SaveProfileData() {
    ++saves;
    if (onSave) onSave();
}

}  // namespace vq
