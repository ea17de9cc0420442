#include "match/hub/LocalMatchHub.h"

#include <memory>
#include <string>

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

void LocalMatchHub::MakeBattleRoyaleLineUp(int count) {
    battleRoyale.PlayersCount = count;
    battleRoyale.Players = NewList<std::shared_ptr<BattleRoyalePlayerModel>>();
    auto me = std::make_shared<BattleRoyalePlayerModel>(true, player1.CharacterId, player1.Name.value_or(""));
    me->Country = player1.Country;
    battleRoyale.Players->push_back(me);
    static const char* countries[] = {"de", "fr", "it", "es", "br", "jp", "gb", "nl"};
    for (int i = 1; i < count; ++i) {
        auto bot = std::make_shared<BattleRoyalePlayerModel>(false, i % 4, "Bot " + std::to_string(i));
        bot->Country = countries[i % 8];
        battleRoyale.Players->push_back(bot);
    }
}

}  // namespace vq
