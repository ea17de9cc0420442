/*
 * Runs the lobby from character choice to match scene. CharacterChoosen starts one of three
 * searches, and OpponentFound fills the opponent record in each. In the regular search the
 * opponent card's finished event then starts the match; in the world tour and battle royale
 * OpponentFound does so itself. Two flags steer this: searching_ blocks a second search and marks
 * one that can be undone, while isGameStarted marks the point after which the play is taken and
 * nothing is rolled back. StartGame ends each path by loading the match.
 */
#include "menu/lobby/OnlineGamePopup.h"

#include <algorithm>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tween.h"
#include "menu/common/MenuHub.h"
#include "menu/common/MenuSounds.h"
#include "menu/common/NotEnoughCoinsNotice.h"
#include "menu/lobby/BotOpponent.h"

namespace vq {
namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

// Invoke looks a method up by its bound name, so the string here must match the one
// CharacterChoosen passes for the search sound.
OnlineGamePopup::OnlineGamePopup() {
    BindMethod("PlaySearchSound", &OnlineGamePopup::PlaySearchSound);
    BindMethod("HideNotEnoughCoinsPopup", &OnlineGamePopup::HideNotEnoughCoinsPopup);
}

// Card 1 is the one card whose event matters, since the other modes start the match without
// waiting for an animation. OnDestroy removes the same handler so that the card does not call a
// destroyed lobby.
void OnlineGamePopup::Start() {
    if (MenuPlayer* card = Players[1].get()) card->SearchAnimFinished.Add(this, &OnlineGamePopup::OnSearchAnimFinished);
}

void OnlineGamePopup::OnDestroy() {
    if (MenuPlayer* card = Players[1].get())
        card->SearchAnimFinished.Remove(this, &OnlineGamePopup::OnSearchAnimFinished);
}

void OnlineGamePopup::OnDisable() {
    // Hiding the lobby ends its routines; a search that ended so never reached a match.
    if (searching_ && !isGameStarted) RestoreStrongBot();
    searching_ = false;
}

// The loading flag works once: it silences the click for an opening the player did not trigger
// from the menu control, and is cleared so that the next opening sounds again.
void OnlineGamePopup::Open() {
    ApplicationController* hub = MenuHub::Hub();
    Player* p = MenuHub::Player1();
    if (!hub || !p) return;
    if (hub->IsLoadingCharactersChooseScreen)
        hub->IsLoadingCharactersChooseScreen = false;
    else
        MenuSounds::Play("Click");
    Show(ChooseCharactersScreen, true);
    Show(OpponentSearchScreen, false);
    if (BattleRoyaleIntro) BattleRoyaleIntro->gameObject()->SetActive(false);
    Show(BattleRoyaleSearch, false);
    Show(WorldTourSearch, false);
    // Has to come before the casual block below, which reads the isNewCharacterUnlocked flag this
    // call can set.
    SetCharacters();
    if (hub->GameType == GameType::Blitz && !p->IsBlitzTutorialShowed && BlitzTutorial) BlitzTutorial->ShowStep();
    // A casual request is used up here, so it cannot start a search again on the next opening. It
    // goes straight to the search with the profile's current character. If isNewCharacterUnlocked
    // is set, that flag is cleared instead and the player picks a card.
    if (hub->IsCasualMatchActivated) {
        hub->IsCasualMatchActivated = false;
        if (!isNewCharacterUnlocked) {
            const int id = p->CharacterId;
            if (id >= 0 && id < static_cast<int>(ChooseCharacterItems.size()))
                CharacterChoosen(ChooseCharacterItems[static_cast<std::size_t>(id)].get());
        } else {
            isNewCharacterUnlocked = false;
        }
    }
}

void OnlineGamePopup::OpenBattleRoyale() {
    gameObject()->SetActive(true);
    MenuSounds::Play("Click");
    Show(ChooseCharactersScreen, false);
    Show(OpponentSearchScreen, false);
    if (BattleRoyaleIntro) BattleRoyaleIntro->Open();
}

void OnlineGamePopup::SetCharacters() {
    ApplicationController* hub = MenuHub::Hub();
    Player* p = MenuHub::Player1();
    if (!hub || !p) return;
    const auto& characters = hub->Characters;
    // Cards and characters are paired by position, and the loop ends with the shorter list.
    for (std::size_t i = 0; i < ChooseCharacterItems.size() && i < characters.size(); ++i)
        if (ChooseCharacterItems[i]) ChooseCharacterItems[i]->Setup(characters[i]);
    // The granted play is saved before the popup opens, so closing the game during the popup does
    // not lose it.
    if (auto id = ChooseCharacterItem::GrantFreePlay(*p, characters)) {
        MenuHub::SaveProfile();
        if (CharacterUnlockedPopup) CharacterUnlockedPopup->Open(*id);
        isNewCharacterUnlocked = true;
    }
}

void OnlineGamePopup::FillPlayerCard(MenuPlayer* card) {
    ApplicationController* hub = MenuHub::Hub();
    if (!card || !hub || !hub->Player1) return;
    card->SetPlayer(hub->Player1);
    // The badge starts at 20 trophies, the same limit BotOpponent::League uses for the bot.
    if (hub->Player1->Cups >= 20 && hub->Player1->LeaguesData)
        card->SetLeague(hub->Player1->LeaguesData->LeagueDivision);
}

void OnlineGamePopup::CharacterChoosen(ChooseCharacterItem* card) {
    ApplicationController* hub = MenuHub::Hub();
    Player* p = MenuHub::Player1();
    // One search per lobby opening; nothing once a match is starting.
    if (!card || !hub || !p || searching_ || isGameStarted) return;
    const Character& character = card->Character;
    // Refused only when both ways to pay fail: no plays, 90 coins and a price of 100 opens the
    // notice, while one play left passes even with no coins. Nothing is deducted yet; TakePlay
    // does that once the match is certain, so a cancelled search costs nothing.
    if (MenuHub::PlaysLeft(*p, character.Id()) <= 0 && p->Coins < character.Price()) {
        MenuSounds::Play("Click");
        OpenNotEnoughCoinsPopup();
        return;
    }
    chosenCharacter = card;
    searching_ = true;
    // Must be recorded before OpponentFound runs, as that routine may set the flag, and
    // RestoreStrongBot needs the earlier value.
    strongBotBefore_ = hub->IsStrongBot;
    MenuSounds::Play("PlayButton");
    // OpponentFound reads the profile's character for the bot's pick, so the choice is stored
    // before any search routine starts.
    hub->SetPlayer1Character(character.Id());

    if (hub->GameType == GameType::BattleRoyale) {
        Show(ChooseCharactersScreen, false);
        Show(BattleRoyaleSearch, true);
        if (BattleRoyaleRulesText)
            BattleRoyaleRulesText->SetText("4 ROUNDS, 4 MINUTES, " + std::to_string(hub->BattleRoyale.PlayersCount) +
                                           " OPPONENTS, LAST ONE WINS");
        FillPlayerCard(Players[2].get());
        if (BattleRoyaleKnife)
            engine::Tween::RotateBy(BattleRoyaleKnife.get(), {.amount = engine::Vector3{0, 0, 1},
                                                              .speed = 30.0f,
                                                              .ease = engine::EaseType::Linear,
                                                              .loop = engine::LoopType::Loop});
        if (BattleRoyaleFork)
            engine::Tween::RotateBy(BattleRoyaleFork.get(), {.amount = engine::Vector3{0, 0, -1},
                                                             .speed = 30.0f,
                                                             .ease = engine::EaseType::Linear,
                                                             .loop = engine::LoopType::Loop});
        // The opponent is not generated yet: the counting animation runs first and starts
        // OpponentFound at its end.
        StartCoroutine(BattleRoyaleSearchAnim());
    } else if (hub->GameType == GameType::OneVsOne && hub->IsMonthlyEventGame) {
        Show(ChooseCharactersScreen, false);
        Show(BattleRoyaleSearch, false);
        Show(WorldTourSearch, true);
        FillPlayerCard(Players[4].get());
        if (WorldTourPlane)
            engine::Tween::RotateBy(WorldTourPlane.get(), {.amount = engine::Vector3{0, 0, -1},
                                                           .speed = 50.0f,
                                                           .ease = engine::EaseType::Linear,
                                                           .loop = engine::LoopType::Loop});
        StartCoroutine(OpponentFound());
    } else {
        FillPlayerCard(Players[0].get());
        Show(ChooseCharactersScreen, false);
        Show(OpponentSearchScreen, true);
        if (Players[1]) Players[1]->StartSearchAnim();
        Show(OpponentSearchText, true);
        // The handle is kept so that Close can stop this routine. The other two searches do not
        // store theirs.
        found = StartCoroutine(OpponentFound());
    }
    Invoke("PlaySearchSound", 0.2f);
}

// Builds the complete record first and waits afterwards, so the delay only holds back showing the
// opponent. Trophies come first because the character, ball and league all depend on them.
engine::Routine OnlineGamePopup::OpponentFound() {
    ApplicationController* hub = MenuHub::Hub();
    if (!hub || !hub->Player1) co_return;
    std::shared_ptr<Player> bot = MenuHub::OpponentRecord(*hub);
    Player& p1 = *hub->Player1;
    const GameType type = hub->GameType;
    const int c = p1.Cups;

    bot->Cups = BotOpponent::DrawCups(c);
    bot->IsVIP = BotOpponent::DrawVip();
    // A strong bot mirrors the player's character. The other branch leaves the flag as it is
    // rather than clearing it.
    if (BotOpponent::StrongBotApplies(c, type, p1.WinStreak1vs1Blitz)) {
        hub->SetPlayer2Character(p1.CharacterId);
        // The battle royale plays no single opponent and never reads the flag.
        if (type != GameType::BattleRoyale) hub->IsStrongBot = true;
    } else {
        hub->SetPlayer2Character(BotOpponent::ChooseCharacter(type, p1.CharacterId, c, bot->Cups, hub->Characters));
    }
    bot->Name = BotOpponent::ChooseName(hub->Names);
    // Reads the trophies from the shared opponent record, not from a parameter, so bot->Cups must
    // be set by now.
    ChooseBotBall();
    bot->Country = ChooseCountry();

    if (type == GameType::BattleRoyale) {
        MakeBattleRoyaleLineUp();
        if (Players[3]) Players[3]->OpponentFound(bot);
        SetLeague(bot->Cups);
        // The play is taken just below, so this check keeps a repeated call from charging twice
        // and loading twice.
        if (isGameStarted) co_return;
        isGameStarted = true;
        if (CenterImgBattleRoyale) CenterImgBattleRoyale->SetSprite(CenterImgSprites[1]);
        MenuSounds::Play("OpponentFound");
        TakePlay();
        StartCoroutine(StartGame());
        MenuSounds::Vibrate();
        co_return;
    }

    // The upper bound is excluded: casual waits 3 or 4 seconds, the others 4 to 6. The world tour
    // adds 3 more, making 7 to 9.
    const int wait = type == GameType::OneVsOneCasual ? engine::Random::Range(3, 5) : engine::Random::Range(4, 7);
    co_await engine::WaitForSeconds{static_cast<float>(wait)};
    if (type == GameType::OneVsOne && hub->IsMonthlyEventGame) {
        co_await engine::WaitForSeconds{3.0f};
        if (MenuPlayer* card = Players[5].get()) {
            card->gameObject()->SetActive(true);
            card->OpponentFound(bot);
        }
        SetLeague(bot->Cups);
        if (CenterImgWorldTour) CenterImgWorldTour->SetSprite(CenterImgSprites[1]);
        if (Players[5]) Players[5]->ChangeState(true);
        Show(WorldTourAnim, false);
        MenuSounds::Play("OpponentFound");
        Show(CancelWorldTour, false);
        Show(OpponentFoundBotWorldTour, true);
        isGameStarted = true;
        TakePlay();
        StartCoroutine(StartGame());
    } else {
        Show(OpponentSearchText, false);
        // The regular search hands over to the card here. The match starts when its finished event
        // reaches OnSearchAnimFinished, and Cancel stays usable until then.
        if (Players[1]) Players[1]->OpponentFound(bot);
        SetLeague(bot->Cups);
    }
    MenuSounds::Vibrate();
}

// The player is the first entry and counts towards PlayersCount, so 10 means one player and nine
// bots. Clearing the list first keeps an earlier line-up from adding to this one. Characters and
// names are drawn independently and may repeat.
void OnlineGamePopup::MakeBattleRoyaleLineUp() {
    ApplicationController* hub = MenuHub::Hub();
    if (!hub || !hub->Player1) return;
    vq::BattleRoyale& royale = hub->BattleRoyale;
    if (!royale.Players) royale.Players = NewList<std::shared_ptr<BattleRoyalePlayerModel>>();
    royale.Players->clear();
    const Player& p1 = *hub->Player1;
    auto me = std::make_shared<BattleRoyalePlayerModel>(true, p1.CharacterId, p1.Name.value_or(""));
    me->Country = p1.Country;
    royale.Players->push_back(me);
    const int count = static_cast<int>(hub->Characters.size());
    for (int i = 1; i < royale.PlayersCount; ++i) {
        auto bot = std::make_shared<BattleRoyalePlayerModel>(false, engine::Random::Range(0, count),
                                                             BotOpponent::ChooseName(hub->Names));
        bot->Country = ChooseCountry();
        royale.Players->push_back(bot);
    }
}

engine::Routine OnlineGamePopup::BattleRoyaleSearchAnim() {
    ApplicationController* hub = MenuHub::Hub();
    if (!hub) co_return;
    const int n = hub->BattleRoyale.PlayersCount;
    // One step time is drawn for the whole count. With 10 players there are nine steps of 1 to 2
    // seconds, so 9 to 18 seconds, plus the closing 1.5. Other sizes use shorter steps.
    const float stepTime = n == 10 ? engine::Random::Range(1.0f, 2.0f) : engine::Random::Range(0.5f, 1.2f);
    // Starts at 2 because the player already fills the first place.
    for (int i = 2; i <= n; ++i) {
        co_await engine::WaitForSeconds{stepTime};
        if (BattleRoyaleSearchText) BattleRoyaleSearchText->SetText(std::to_string(i) + "/" + std::to_string(n));
    }
    co_await engine::WaitForSeconds{1.5f};
    StartCoroutine(OpponentFound());
}

// An event that arrives after Close finds searching_ false and is dropped, so a cancelled search
// can neither charge the player nor load a match.
void OnlineGamePopup::OnSearchAnimFinished() {
    if (isGameStarted || !searching_) return;
    isGameStarted = true;
    ChangeState(true);
    MenuSounds::Play("OpponentFound");
    TakePlay();
    StartCoroutine(StartGame());
}

// Charges for the card stored by CharacterChoosen and saves straight away, before the scene
// changes.
void OnlineGamePopup::TakePlay() {
    Player* p = MenuHub::Player1();
    ChooseCharacterItem* card = chosenCharacter.get();
    if (!p || !card) return;
    MenuHub::TakePlay(*p, card->Character);
    MenuHub::SaveProfile();
}

// Theme 6 belongs to the world tour. Any other mode replaces it if it is still loaded and leaves
// other themes alone. The scene follows after 4 plus 1.5 seconds, which keeps the found opponent
// on screen.
engine::Routine OnlineGamePopup::StartGame() {
    ApplicationController* hub = MenuHub::Hub();
    if (!hub) co_return;
    if (hub->GameType == GameType::OneVsOne && hub->IsMonthlyEventGame)
        hub->LoadGameTheme(6);
    else if (hub->GameThemeId == 6)
        hub->LoadGameTheme(-1);
    co_await engine::WaitForSeconds{4.0f};
    MenuSounds::Play("MatchStart");
    co_await engine::WaitForSeconds{1.5f};
    engine::SceneManager::LoadScene("GameScene");
}

// The routine is stopped first so that it cannot present an opponent after the cards are reset.
// The flag check must come before searching_ is cleared, because it reads it.
void OnlineGamePopup::Close() {
    StopCoroutine(found);
    if (Players[1]) Players[1]->StopSearchAnim();
    ChangeState(false);
    if (searching_ && !isGameStarted) RestoreStrongBot();
    searching_ = false;
}

void OnlineGamePopup::RestoreStrongBot() {
    if (ApplicationController* hub = MenuHub::Hub()) hub->IsStrongBot = strongBotBefore_;
}

void OnlineGamePopup::ChangeState(bool isFound) {
    Show(Cancel, !isFound);
    Show(OpponentFoundBot, isFound);
    if (CenterImg) CenterImg->SetSprite(CenterImgSprites[isFound ? 1 : 0]);
    if (Players[0]) Players[0]->ChangeState(isFound);
    if (Players[1]) Players[1]->ChangeState(isFound);
}

void OnlineGamePopup::ChooseBotBall() {
    ApplicationController* hub = MenuHub::Hub();
    if (!hub) return;
    std::shared_ptr<Player> bot = MenuHub::OpponentRecord(*hub);
    if (bot) bot->SelectedBallId = BotOpponent::ChooseBall(hub->BallsConfig, bot->Cups, bot->SelectedBallId);
}

std::string OnlineGamePopup::ChooseCountry() {
    ApplicationController* hub = MenuHub::Hub();
    // Without a hub the empty list makes the pick fall back to "US".
    return BotOpponent::ChooseCountry(hub ? hub->Countries : std::vector<std::string>{});
}

void OnlineGamePopup::SetLeague(int cups) {
    ApplicationController* hub = MenuHub::Hub();
    if (!hub) return;
    auto league = BotOpponent::League(hub->LeaguesInfo, cups);
    if (!league) return;
    // Odd places hold the opponent cards of the three modes. All are set, so no mode check is
    // needed; without a league the badges stay untouched.
    for (std::size_t i : {1u, 3u, 5u})
        if (Players[i]) Players[i]->SetLeague(*league);
}

void OnlineGamePopup::PlaySearchSound() { MenuSounds::Play("Search"); }

void OnlineGamePopup::OpenNotEnoughCoinsPopup() {
    NotEnoughCoinsNotice::Open(NotEnoughCoinsPopup.get(), NotEnoughCoinsFrame.get());
}

void OnlineGamePopup::CloseNotEnoughCoinsPopup() { NotEnoughCoinsNotice::Close(*this, NotEnoughCoinsFrame.get()); }

void OnlineGamePopup::HideNotEnoughCoinsPopup() { NotEnoughCoinsNotice::Hide(NotEnoughCoinsPopup.get()); }

}  // namespace vq
