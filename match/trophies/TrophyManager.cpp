/*
 * Turns conditions on the profile and the match into counts on the profile's trophy entries. A
 * rule that holds calls AddStatToTrophyDataItem, which alone decides whether the entry may still
 * grow. AddTrpohy mixes match rules with the shared Count tests and ignores their results, while
 * AddTrophyMenu runs just the shared tests and reports whether one of them counted. Both check the
 * profile before anything else, because the shared tests read it without a check of their own.
 */
#include "match/trophies/TrophyManager.h"

#include <algorithm>

namespace vq {

namespace {

// A list can be absent, which counts as empty.
int Count(const List<int>& list) { return list ? static_cast<int>(list->size()) : 0; }

}  // namespace

TrophyManager::TrophyManager(GameModel* gameModel, BattleRoyaleRows* battleRoyalePlayers, TrophySources sources)
    : gameModel(gameModel), battleRoyalePlayers(battleRoyalePlayers), sources(sources) {}

// Leaves both match pointers null, so IsType is false for every game type and BattleRoyalePlace
// returns 0.
TrophyManager::TrophyManager(TrophySources sources) : sources(sources) {}

TrophyManager::TrophyManager() : TrophyManager(TrophySources::FromApplication()) {}

bool TrophyManager::AddStatToTrophyDataItem(int id, TrophyType type) {
    Player* profile = sources.profile;
    if (!profile || !profile->TrophyRoomData) return false;
    auto& items = *profile->TrophyRoomData;
    // Ids repeat between trophy types, so both must match: medal 5 and epic trophy 5 are separate
    // entries.
    auto it = std::find_if(items.begin(), items.end(),
                           [&](const TrophyRoomItem& item) { return item.Id == id && item.TrophyType == type; });
    if (it == items.end()) return false;
    TrophyRoomItem item = *it;
    // A plain entry passes only while its count is 0, which makes repeated calls harmless: at 1 it
    // stays at 1. An accumulative entry at 1 goes on to 2.
    if (item.Count != 0 && !item.IsAccumulative) return false;
    ++item.Count;
    *it = item;
    return true;
}

void TrophyManager::SortByScore(BattleRoyaleRows& rows) {
    // An empty row scores 0 and so lands among the zero scores. The comparison must stay strict,
    // since with >= two equal rows would each come before the other, which std::stable_sort does
    // not allow.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        const int sa = a ? a->Score : 0;
        const int sb = b ? b->Score : 0;
        return sa > sb;
    });
}

bool TrophyManager::IsType(GameType type) const { return gameModel && gameModel->GameType == type; }

// Sorts the caller's own table, which keeps the new order afterwards. The result 0, for no table
// or no local row, lies outside the places 1 to 3 that AddTrpohy rewards.
int TrophyManager::BattleRoyalePlace() {
    if (!battleRoyalePlayers) return 0;
    SortByScore(*battleRoyalePlayers);
    for (const auto& row : *battleRoyalePlayers)
        if (row && row->IsPlayer) return row->Position;
    return 0;
}

// Needs a profile. The two lists are added up without comparing their ids: 7 unlocked and 3
// received free make 10, enough for CountCharacters.
int TrophyManager::CharactersOwned() const {
    const Player& p = *sources.profile;
    return Count(p.UnlockedCharacters) + Count(p.FreeUnlockedCharactersReceived);
}

TrophyManager::BallCensus TrophyManager::CountBalls() const {
    BallCensus census;
    // Without a ball table both results stay false, so neither ball trophy is counted.
    if (!sources.balls) return census;
    const std::vector<BallSO>& table = *sources.balls;
    int regular = 0, premium = 0, ownedRegular = 0, ownedPremium = 0;
    for (const BallSO& ball : table) {
        // Premium is tested first, so a ball that is both premium and event counts as premium.
        // Other event balls enter neither total and are not needed for a full set. The owned balls
        // below must be sorted by the same tests for the totals to be comparable.
        if (ball.IsPremium())
            ++premium;
        else if (!ball.IsEvent())
            ++regular;
    }
    // An id listed twice counts twice, and ids without a ball are passed over.
    if (const List<int>& owned = sources.profile->OwnedBalls) {
        for (int id : *owned) {
            auto ball = std::find_if(table.begin(), table.end(), [id](const BallSO& b) { return b.Id() == id; });
            if (ball == table.end()) continue;
            if (ball->IsPremium())
                ++ownedPremium;
            else if (!ball->IsEvent())
                ++ownedRegular;
        }
    }
    // With 6 regular and 2 premium balls in the table, a player owning all 6 regular and 1 premium
    // gets allRegular true and allPremium false.
    census.allRegular = ownedRegular == regular;
    census.allPremium = ownedPremium == premium;
    return census;
}

bool TrophyManager::CountCharacters() {
    // The order of the operands matters here and in the tests below: the right one changes the
    // profile, so it may run only after the condition has held. The result is true only when the
    // entry really grew.
    return CharactersOwned() >= 10 && AddStatToTrophyDataItem(5, TrophyType::Medal);
}

bool TrophyManager::CountLeague() {
    const auto& league = sources.profile->LeaguesData;
    if (!league) return false;
    // The thresholds compare the enum's numeric values and so depend on the order of its
    // divisions. Each one is tested separately, so a single call can count several entries.
    const int division = static_cast<int>(league->LeagueDivision);
    bool counted = false;
    if (division >= static_cast<int>(LeagueDivisions::MasterI)) counted |= AddStatToTrophyDataItem(8, TrophyType::Medal);
    if (division >= static_cast<int>(LeagueDivisions::GrandMasterI))
        counted |= AddStatToTrophyDataItem(3, TrophyType::LegendaryTrophy);
    if (division >= static_cast<int>(LeagueDivisions::UltimateChampion))
        counted |= AddStatToTrophyDataItem(7, TrophyType::EpicTrophy);
    if (division >= static_cast<int>(LeagueDivisions::Champion))
        counted |= AddStatToTrophyDataItem(8, TrophyType::EpicTrophy);
    return counted;
}

bool TrophyManager::CountAllCharacters() {
    // The table is tested before its size is read, so a missing character table counts nothing.
    return sources.characters && CharactersOwned() == static_cast<int>(sources.characters->size()) &&
           AddStatToTrophyDataItem(0, TrophyType::LegendaryTrophy);
}

bool TrophyManager::CountRegularBalls(const BallCensus& census) {
    return census.allRegular && AddStatToTrophyDataItem(4, TrophyType::LegendaryTrophy);
}

bool TrophyManager::CountWeeklyRank() {
    const int rank = sources.profile->WeeklyRanking;
    // The lower bound keeps a rank of 0 or less from passing as a top place: 0 fails, 1 and 5
    // pass, 6 fails.
    return rank >= 1 && rank <= 5 && AddStatToTrophyDataItem(2, TrophyType::EpicTrophy);
}

bool TrophyManager::CountDaysPlayed30() {
    return sources.profile->DailyGamesData.DaysPlayed >= 30 && AddStatToTrophyDataItem(5, TrophyType::EpicTrophy);
}

bool TrophyManager::CountPremiumBalls(const BallCensus& census) {
    return census.allPremium && AddStatToTrophyDataItem(0, TrophyType::RareTrophy);
}

bool TrophyManager::CountDaysPlayed365() {
    return sources.profile->DailyGamesData.DaysPlayed >= 365 && AddStatToTrophyDataItem(6, TrophyType::RareTrophy);
}

bool TrophyManager::CountCoins() {
    return sources.profile->Coins >= 100000 && AddStatToTrophyDataItem(10, TrophyType::RareTrophy);
}

bool TrophyManager::CountWorldRank() {
    const int rank = sources.profile->WorldRanking;
    // Bounded from below like the weekly rank, so 0 does not pass as being within the first 100.
    return rank >= 1 && rank <= 100 && AddStatToTrophyDataItem(11, TrophyType::RareTrophy);
}

void TrophyManager::AddTrpohy(bool isWin, const PlayerModel& player) {
    if (!sources.profile) return;
    const Player& profile = *sources.profile;
    // Each flag needs both the game type and the record. The sizes below are nonzero only when
    // their flag is true, so a test such as lineUp == 10 also proves that the record pointer can
    // be followed.
    const bool battleRoyale = IsType(GameType::BattleRoyale) && sources.battleRoyale;
    const bool tournament = IsType(GameType::Tournament) && sources.tournament;
    const int lineUp = battleRoyale ? sources.battleRoyale->PlayersCount : 0;
    const int entrants = tournament ? sources.tournament->PlayersCount : 0;
    const int round = tournament ? sources.tournament->Round : 0;
    const int score = player.Score();

    if (battleRoyale && isWin && lineUp == 20) AddStatToTrophyDataItem(1, TrophyType::Emblem);
    if (battleRoyale && isWin && lineUp == 40) AddStatToTrophyDataItem(2, TrophyType::Emblem);
    if (battleRoyale && isWin) {
        // The table is sorted only for a won battle royale; other matches leave its order alone.
        const int place = BattleRoyalePlace();
        if (place >= 1 && place <= 3) AddStatToTrophyDataItem(3, TrophyType::Medal);
    }
    // The round asked for follows the field size as a power of two: 2^4 = 16 and 2^5 = 32. Outside
    // a tournament entrants is 0, so neither test can hold.
    if (isWin && entrants == 16 && round == 4) AddStatToTrophyDataItem(3, TrophyType::Emblem);
    if (isWin && entrants == 32 && round == 5) AddStatToTrophyDataItem(4, TrophyType::Emblem);
    // The competition records outlive their competition, so these two also ask for the game type.
    if (entrants == 8 && sources.tournament->IsVIP) AddStatToTrophyDataItem(13, TrophyType::RareTrophy);
    if (lineUp == 10 && sources.battleRoyale->IsVIP) AddStatToTrophyDataItem(14, TrophyType::RareTrophy);
    // Score thresholds are tested one by one, not as alternatives: 7200 counts medals 0 and 1,
    // while 5600 counts medal 0 alone.
    if (IsType(GameType::OneVsOne) && score >= 5000) AddStatToTrophyDataItem(0, TrophyType::Medal);
    if (IsType(GameType::OneVsOne) && score >= 7000) AddStatToTrophyDataItem(1, TrophyType::Medal);
    if (IsType(GameType::Blitz) && score >= 30000) AddStatToTrophyDataItem(2, TrophyType::Medal);
    // The win streak is tested against 10, 30, 50 and 100 in this method, each for its own entry,
    // so a streak of 50 meets three of them in one call. The cups thresholds work the same way.
    if (profile.CurrentWinStreak >= 10) AddStatToTrophyDataItem(4, TrophyType::Medal);
    CountCharacters();
    if (player.IsNotMissInRound) AddStatToTrophyDataItem(6, TrophyType::Medal);
    if (profile.Cups >= 2000) AddStatToTrophyDataItem(7, TrophyType::Medal);
    CountLeague();
    CountAllCharacters();
    if (profile.Cups >= 3000) AddStatToTrophyDataItem(1, TrophyType::LegendaryTrophy);
    if (profile.CurrentWinStreak >= 30) AddStatToTrophyDataItem(2, TrophyType::LegendaryTrophy);
    // Taken once for both ball tests, because the census searches the table again for each owned
    // id.
    const BallCensus census = CountBalls();
    CountRegularBalls(census);
    // The row may have no player record, so that is tested before the character id is read. One
    // such win feeds three entries of different types.
    if (isWin && player.Player && player.Player->CharacterId == 13) {
        AddStatToTrophyDataItem(5, TrophyType::LegendaryTrophy);
        AddStatToTrophyDataItem(4, TrophyType::EpicTrophy);
        AddStatToTrophyDataItem(5, TrophyType::RareTrophy);
    }
    if (player.IsNotMissInGame) AddStatToTrophyDataItem(0, TrophyType::EpicTrophy);
    if (profile.Cups >= 4000) AddStatToTrophyDataItem(1, TrophyType::EpicTrophy);
    CountWeeklyRank();
    if (profile.CurrentWinStreak >= 50) AddStatToTrophyDataItem(3, TrophyType::EpicTrophy);
    CountDaysPlayed30();
    if (profile.DailyGamesData.GamesPlayed >= 50) AddStatToTrophyDataItem(6, TrophyType::EpicTrophy);
    CountPremiumBalls(census);
    // The wins are summed over the three sizes, so 20 + 18 + 12 = 50 is enough.
    if (profile.BattleRoyale10MatchWon + profile.BattleRoyale20MatchWon + profile.BattleRoyale40MatchWon >= 50)
        AddStatToTrophyDataItem(1, TrophyType::RareTrophy);
    if (profile.Cups >= 6000) AddStatToTrophyDataItem(2, TrophyType::RareTrophy);
    // Battle royales of 10 are left out of this sum: 30 + 20 + 25 + 25 = 100 passes, however many
    // of the smaller ones were won.
    if (profile.Tournament16Wins + profile.Tournament32Wins + profile.BattleRoyale20MatchWon +
            profile.BattleRoyale40MatchWon >= 100)
        AddStatToTrophyDataItem(3, TrophyType::RareTrophy);
    if (profile.CurrentWinStreak >= 100) AddStatToTrophyDataItem(4, TrophyType::RareTrophy);
    CountDaysPlayed365();
    if (profile.DailyGamesData.GamesPlayed >= 100) AddStatToTrophyDataItem(7, TrophyType::RareTrophy);
    if (profile.DailyGamesData.GamesWon >= 40) AddStatToTrophyDataItem(8, TrophyType::RareTrophy);
    CountCoins();
    CountWorldRank();
}

bool TrophyManager::AddTrophyMenu() {
    if (!sources.profile) return false;
    bool counted = false;
    // Uses |= because || would skip the remaining tests once one had counted, and their entries
    // would miss this visit.
    counted |= CountCharacters();
    counted |= CountLeague();
    counted |= CountAllCharacters();
    const BallCensus census = CountBalls();
    counted |= CountRegularBalls(census);
    counted |= CountWeeklyRank();
    counted |= CountDaysPlayed30();
    counted |= CountPremiumBalls(census);
    counted |= CountDaysPlayed365();
    counted |= CountCoins();
    counted |= CountWorldRank();
    return counted;
}

}  // namespace vq
