#pragma once
// The tournament panel on a headless engine with the objects its screens need (screens, the four stage
// columns of pair holders, the final's two slots, the countdown and the result's controls) and an in-memory
// port. Reload() stands for the trip to the match scene and back: the menu's panel is made anew and resumes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeTournamentPort.h"
#include "engine/core/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/characters/ChooseCharacterItem.h"
#include "menu/tournament/MenuTournament.h"
#include "menu/tournament/TournamentStages.h"

namespace tournamenttest {

using vq::MenuTournament;
using vq::MenuTournamentPlayersPairHolder;
using vq::TournamentPlayerView;
using vq::TournamentStages::Stage;

class TournamentPanelTest : public EngineTest {
protected:
    TournamentPanelTest() { Seed(7); }

    static void Seed(int seed) {
        engine::Random::InitState(seed);
        engine::CryptoRandom::SeedAll(static_cast<std::uint32_t>(seed));
    }

    static engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }

    TournamentPlayerView* Slot(engine::GameObject* parent, const std::string& name) {
        auto* go = Child(parent, name);
        auto* v = go->AddComponent<TournamentPlayerView>();
        v->Portrait = Child(go, "Portrait")->AddComponent<engine::Image>();
        v->FrameFound = Child(go, "FrameFound");
        v->QuestionMark = Child(go, "QuestionMark");
        v->LooseMark = Child(go, "LooseMark");
        v->WinMark = Child(go, "WinMark");
        v->SearchAnim = Child(go, "SearchAnim");
        v->Name = Child(go, "Name")->AddComponent<engine::Text>();
        return v;
    }

    MenuTournament::Holders Column(engine::GameObject* parent, const std::string& name, int pairs) {
        MenuTournament::Holders holders;
        for (int i = 0; i < pairs; ++i) {
            auto* go = Child(parent, name + std::to_string(i));
            auto* h = go->AddComponent<MenuTournamentPlayersPairHolder>();
            h->Id = i;
            h->StateText = Child(go, "State")->AddComponent<engine::Text>();
            h->Players = {Slot(go, "Slot0"), Slot(go, "Slot1")};
            holders.emplace_back(h);
        }
        return holders;
    }

    /// A new panel, as each visit of the menu scene makes one.
    MenuTournament* Build() {
        if (root) engine::Object::Destroy(root);
        root = engine::GameObject::Create("MenuTournament");
        auto* t = root->AddComponent<MenuTournament>();
        t->port = port;
        for (int i = 0; i < 5; ++i) t->TournamentPopups.emplace_back(Child(root, "Screen" + std::to_string(i)));
        engine::GameObject* bracket = t->TournamentPopups[2].get();
        t->Group32Holders = Column(bracket, "G32_", 16);
        t->Group16Holders = Column(bracket, "G16_", 8);
        t->QuarterFinalHolders = Column(bracket, "QF", 4);
        t->SemiFinalHolders = Column(bracket, "SF", 2);
        t->FinalsPlayersView = {Slot(bracket, "Final0"), Slot(bracket, "Final1")};
        t->OpponentFoundTitle = Child(t->TournamentPopups[3].get(), "OpponentFoundTitle")->AddComponent<engine::Image>();
        t->CounterPopup = Child(bracket, "CounterPopup");
        t->CounterText = Child(t->CounterPopup.get(), "CounterText")->AddComponent<engine::Text>();
        for (int i = 0; i < 8; ++i) {
            auto* card = Child(t->TournamentPopups[1].get(), "Card" + std::to_string(i))->AddComponent<vq::ChooseCharacterItem>();
            t->ChooseCharacterItems.emplace_back(card);
        }
        engine::GameObject* result = t->TournamentPopups[4].get();
        t->ResultPopupWinState = Child(result, "WinState");
        t->ResultPopupLooseState = Child(result, "LooseState");
        t->ResultPlace = Child(result, "Place")->AddComponent<engine::Text>();
        t->CoinsCount = Child(result, "CoinsCount")->AddComponent<engine::Text>();
        t->PrizeCupsResultPopup = Child(result, "PrizeCups")->AddComponent<engine::Text>();
        t->ResultTitle = Child(result, "ResultTitle")->AddComponent<engine::Image>();
        t->ResultTitles = {engine::Sprite::Create("QuarterFinals", 4, 4), engine::Sprite::Create("SemiFinals", 4, 4),
                           engine::Sprite::Create("Final", 4, 4)};
        for (int i = 0; i < 4; ++i) t->Cups.emplace_back(Child(result, "Cup" + std::to_string(i)));
        t->WatchAdBtn = Child(result, "WatchAdBtn");
        t->PlayAgain = Child(result, "PlayAgain");
        t->FindMore = Child(result, "FindMore");
        t->NotEnoughCoinsPopup = Child(root, "NotEnoughCoinsPopup");
        t->NotEnoughCoinsFrame = Child(t->NotEnoughCoinsPopup.get(), "Frame");
        t->NotEnoughCoinsText = Child(t->NotEnoughCoinsFrame.get(), "Text")->AddComponent<engine::Text>();
        t->NotEnoughCoinsPopup->SetActive(false);
        for (auto& screen : t->TournamentPopups) screen->SetActive(false);
        eng.Step(1.0f / 60);
        panel = t;
        return t;
    }

    /// The menu scene again after a match: a new panel, resumed.
    void Reload() {
        Build();
        panel->ContinueTournament();
    }

    /// Opens a tournament and picks character 1 (paying with a play).
    void Enter(int size, bool vip = false) {
        if (!panel) Build();
        port->player->TicketsCount = 1;
        panel->Open(size, vip);
        ASSERT_EQ(panel->screenId, 1);
        panel->CharacterChoosen(panel->ChooseCharacterItems[1].get());
        ASSERT_EQ(panel->screenId, 2);
    }

    /// Runs the bracket until the panel hands the next match over.
    bool RunToMatch() {
        const int before = port->matchesStarted;
        return eng.RunUntil([&] { return port->matchesStarted > before; }, 400.0);
    }

    /// What the tournament match writes into the records, as the panel relies on it: the user's round flag
    /// cleared at the start; at the end the scores, the stage won and the next round.
    void PlayMatch(bool won, int userScore = -1, int botScore = 450) {
        if (userScore < 0) userScore = won ? 600 : 300;
        vq::Tournament& t = port->tournament;
        vq::TournamentData& d = port->player->TournamentData;
        d.IsWinTournamentRound = false;
        t.TournamentScore += userScore;
        d.TournamentScore = userScore;
        if (t.Opponent) t.Opponent->TournamentData.TournamentScore = botScore;
        if (won) {
            d.IsWinTournamentRound = true;
            auto stage = vq::TournamentStages::StageOf(t.PlayersCount, t.Round);
            if (stage && *stage != Stage::Final) vq::TournamentStages::WinFlag(d, *stage) = true;
        }
        ++t.Round;
    }

    /// A tournament of 8 won up to the final and lost there: the result of the second place.
    void ToSecondPlaceOf8() {
        Build();
        Enter(8);
        for (int m = 0; m < 3; ++m) {
            ASSERT_TRUE(RunToMatch());
            PlayMatch(m < 2);
            Reload();
        }
        ASSERT_EQ(panel->screenId, 4);
    }

    MenuTournament::Holders& Holders(Stage s) {
        switch (s) {
            case Stage::Group32: return panel->Group32Holders;
            case Stage::Group16: return panel->Group16Holders;
            case Stage::QuarterFinals: return panel->QuarterFinalHolders;
            default: return panel->SemiFinalHolders;
        }
    }

    std::shared_ptr<FakeTournamentPort> port = std::make_shared<FakeTournamentPort>();
    engine::GameObject* root = nullptr;
    MenuTournament* panel = nullptr;
};

}  // namespace tournamenttest
