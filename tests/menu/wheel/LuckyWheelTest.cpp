/*
 * Plays the prize wheel without a scene: a fixture wires a popup, its wheel controller and a fake
 * store port by hand, and spins, claims and ad outcomes are issued as direct calls. The popup
 * settles a prize, the controller turns to it while simulated engine time runs, and a claim pays
 * coins or character plays into the player record held by the port. Popup and controller share
 * that port, so results are read there. A second fixture sets a clock to check the three-hour wait
 * of the button that opens the wheel.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/dailyreward/DailyClockFixture.h"
#include "menu/store/FakeStorePort.h"
#include "menu/wheel/GameController.h"
#include "menu/wheel/LuckyWheelButton.h"
#include "menu/wheel/LuckyWheelPopup.h"
#include "menu/wheel/WheelPrizes.h"

using namespace vq;
using namespace vq::FortuneWheel;

namespace {

constexpr const char* kPiece = "TestWheelPiece";

/// Every draw of the engine generator the same 32 bits.
class FixedBits : public engine::IRandomGenerator {
public:
    explicit FixedBits(std::uint32_t bits) : bits_(bits) {}
    // Seeding is ignored, so code that reseeds the generator cannot change the forced draws.
    void InitState(int) override {}
    std::uint32_t NextUInt() override { return bits_; }

private:
    std::uint32_t bits_;
};

class LuckyWheel : public EngineTest {
protected:
    LuckyWheel() {
        // The template registry can still hold the entry from an earlier test, hence the check.
        // The builder captures nothing from the fixture, so it may outlive the test that
        // registered it.
        if (!engine::Templates::Has(kPiece))
            engine::Templates::Register(kPiece, [] {
                auto* rect = engine::RectTransform::Create("Piece");
                auto* piece = rect->gameObject()->AddComponent<PieceObject>();
                piece->backgroundImage = rect->gameObject()->AddComponent<engine::Image>();
                piece->rewardAmount = engine::RectTransform::Create("Amount", rect)->gameObject()->AddComponent<engine::Text>();
                piece->specialRewardAmount =
                    engine::RectTransform::Create("Special", rect)->gameObject()->AddComponent<engine::Text>();
                return rect->gameObject();
            });
        auto* root = engine::RectTransform::Create("LuckyWheelPopup");
        popup = root->gameObject()->AddComponent<LuckyWheelPopup>();
        wheel = root->gameObject()->AddComponent<GameController>();
        popup->WheelController = wheel;
        // The port already exists here, because default member initialisers run before the
        // constructor body.
        popup->Port = port;
        wheel->Port = port;
        wheel->PieceTemplate = kPiece;
        wheel->wheelParent = engine::RectTransform::Create("Wheel", root);
        wheel->turnButton = engine::RectTransform::Create("Turn", root)->gameObject()->AddComponent<engine::Button>();
        wheel->popupPanel = engine::GameObject::Create("Panel", root->transform());
        wheel->CoinsPrizeTxt = engine::RectTransform::Create("Coins", root)->gameObject()->AddComponent<engine::Text>();
        wheel->TurnButtonTxt = engine::RectTransform::Create("TurnTxt", root)->gameObject()->AddComponent<engine::Text>();
        wheel->rewardTextHeader = engine::RectTransform::Create("Header", root)->gameObject()->AddComponent<engine::Text>();
        for (const char* name : {"CoinsTab", "CharactersTab", "First", "Second", "X2"}) {
            engine::GameObject* go = engine::GameObject::Create(name, root->transform());
            // The std::string makes == compare characters, where the bare pointers would compare
            // addresses. The conditional chain picks one controller field and the new object is
            // assigned straight into it.
            std::string n = name;
            (n == "CoinsTab" ? wheel->CoinsPrizeTab : n == "CharactersTab" ? wheel->CharactersPrizeTab
                              : n == "First"      ? wheel->FirstSpinBtns
                              : n == "Second"     ? wheel->SecondSpinBtns
                                                  : wheel->Claimx2Btn) = go;
        }
        // Piece k shows the prize that stops it under the pointer.
        for (int k = 0; k < WheelPrizes::Count; ++k) {
            // Prizes do not lie on the wheel in number order: piece 1 shows prize 11 and piece 2
            // shows prize 1. Both lists are filled in piece order, so the index of the stopped
            // piece fits either.
            const auto prize = static_cast<std::size_t>(WheelPrizes::PrizeOfPiece(k));
            PieceFeatures normal, special;
            normal.rewardCategory = static_cast<RewardEnum>(prize);
            normal.rewardAmount = WheelPrizes::PrizeCount()[prize];
            special.specialRewardCategory = static_cast<SpecialRewardEnum>(prize);
            special.rewardAmount = WheelPrizes::PrizeCountSpecial()[prize];
            wheel->PiecesOfWheel.push_back(normal);
            wheel->SpecialPiecesOfWheel.push_back(special);
        }
        port->player.Coins = 0;
    }
    ~LuckyWheel() override {
        // Runs only after a Force; without it the fixed bits would carry over into later tests.
        if (previous) engine::Random::SetGenerator(std::move(previous));
    }
    void Force(std::uint32_t bits) {
        auto old = engine::Random::SetGenerator(std::make_unique<FixedBits>(bits));
        // Only the first generator replaced is kept, so a second Force still leaves the original
        // to be restored.
        if (!previous) previous = std::move(old);
    }
    /// The turn's five seconds and the reward panel's moment after.
    void Turn() { eng.RunFor(5.4); }
    // No character table, or no entry for the character, counts as zero plays.
    int Plays(int character) {
        auto& d = port->player.AvailableCharacters;
        return d && d->ContainsKey(character) ? (*d)[character] : 0;
    }
    bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

    std::shared_ptr<FakeStorePort> port = std::make_shared<FakeStorePort>();
    LuckyWheelPopup* popup = nullptr;
    GameController* wheel = nullptr;
    std::unique_ptr<engine::IRandomGenerator> previous;
};

}  // namespace

// TurnWheel gets its prize directly, so no draw is involved and all twelve stops are covered. The
// angle is not reset between passes: each turn sets off from the startAngle the last one left and
// must still end exactly on its own FinalAngle.
TEST_F(LuckyWheel, EachPrizeStopsItsPieceUnderThePointerFromWhereTheLastTurnRested) {
    popup->InitWheel(2, false);
    ASSERT_EQ(wheel->pieces.size(), 12u);
    EXPECT_EQ(wheel->TurnButtonTxt->text(), "SPIN");
    for (int prize = 0; prize < WheelPrizes::Count; ++prize) {
        SCOPED_TRACE(prize);
        const float from = wheel->startAngle;
        wheel->TurnWheel(prize, 2);
        EXPECT_FALSE(wheel->turnButton->interactable());
        eng.RunFor(2.5);
        EXPECT_LT(wheel->CurrentAngle(), from);  // turning towards negative angles
        Turn();
        EXPECT_FALSE(wheel->isStarted);
        EXPECT_FLOAT_EQ(wheel->CurrentAngle(), WheelPrizes::FinalAngle(prize));
        // Sector and final angle differ by five whole turns, so both name the same piece. For
        // prize 5 they are -360 and -2160, and piece 9 is under the pointer either way.
        EXPECT_EQ(wheel->rewardIndex, *WheelPrizes::PieceAtAngle(WheelPrizes::SectorAngles()[prize]));
        EXPECT_EQ(WheelPrizes::PrizeOfPiece(wheel->rewardIndex), prize);
        EXPECT_TRUE(Shown(wheel->popupPanel));
        EXPECT_EQ(wheel->CoinsPrizeTxt->text(), std::to_string(WheelPrizes::PrizeCount()[static_cast<std::size_t>(prize)]));
        // Prizes 0 to 6 pay coins; 7 to 11 pay character plays.
        EXPECT_EQ(Shown(wheel->CoinsPrizeTab), prize < 7);
        wheel->ClaimReward(true);
    }
}

// The draw stays random here, so the expected amounts are worked out from prizeId for both kinds
// of prize.
TEST_F(LuckyWheel, TheAdBoughtSecondSpinAndTheDoubledClaim) {
    popup->InitWheel(2, false);
    port->adLoaded = true;
    popup->SpinWheel();
    // The prize is settled as the spin begins, so it can be read before the wheel comes to rest.
    const int first = popup->prizeId;
    popup->SpinWheel();  // no second turn while the first runs
    EXPECT_EQ(popup->spinLeft, 1);
    Turn();
    EXPECT_TRUE(Shown(wheel->FirstSpinBtns));
    EXPECT_FALSE(Shown(wheel->SecondSpinBtns));
    popup->SpinWheel();  // nor before the prize is claimed
    EXPECT_EQ(popup->spinLeft, 1);
    popup->OnClaimAndSpinBtnClick();
    EXPECT_EQ(port->adsShown, 1);
    EXPECT_EQ(port->player.Coins + Plays(0) + Plays(1) + Plays(2) + Plays(3), 0);  // nothing until the ad pays
    // This report pays the first prize at its single value and frees the turn button for the
    // second spin.
    port->Reward();
    const auto firstId = static_cast<std::size_t>(first);
    const int firstCoins = first < 7 ? WheelPrizes::PrizeCount()[firstId] : 0;
    EXPECT_EQ(port->player.Coins, firstCoins);
    EXPECT_TRUE(wheel->turnButton->interactable());
    EXPECT_TRUE(popup->gameObject()->activeSelf());

    popup->SpinWheel();
    EXPECT_EQ(popup->spinLeft, 0);
    Turn();
    EXPECT_FALSE(Shown(wheel->FirstSpinBtns));
    EXPECT_TRUE(Shown(wheel->SecondSpinBtns));
    EXPECT_TRUE(Shown(wheel->Claimx2Btn));
    const int second = popup->prizeId;
    const int coinsBefore = port->player.Coins;
    const int playsBefore = Plays(0) + Plays(1) + Plays(2) + Plays(3);
    popup->OnClaimX2BtnClick();
    // The reward arrives twice and a plain claim follows, yet the total must be twice the prize
    // and no more.
    port->Reward();
    port->Reward();
    popup->OnClaimBtnClick();  // the prize is paid already
    const auto secondId = static_cast<std::size_t>(second);
    if (second < 7) {
        EXPECT_EQ(port->player.Coins - coinsBefore, 2 * WheelPrizes::PrizeCount()[secondId]);
    } else {
        // Characters double by plays: prize 11 gives one play to each of four characters, so 4 x 2
        // = 8, while prizes 7 to 10 give one play of one character, so 1 x 2 = 2.
        EXPECT_EQ(Plays(0) + Plays(1) + Plays(2) + Plays(3) - playsBefore, second == 11 ? 8 : 2);
    }
    EXPECT_EQ(popup->multiplier, 2);
    eng.RunFor(3.1);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

// Follows the four counters through three claims of prize 11: a plain claim gives 1 each, the
// ad-paid first spin of a new round adds 1, and the doubled second spin adds 2, making 4.
TEST_F(LuckyWheel, ADoubledLastPrizeAddsTwoPlaysOfEachCharacter) {
    Force(0xFFFFFFFFu);  // a draw of 1: the last prize, never none
    popup->InitWheel(2, false);
    popup->SpinWheel();
    EXPECT_EQ(popup->prizeId, 11);
    Turn();
    popup->OnClaimBtnClick();  // first spin claimed plainly
    for (int c = 0; c < 4; ++c) EXPECT_EQ(Plays(c), 1) << c;
    popup->InitWheel(2, false);
    popup->SpinWheel();
    Turn();
    popup->OnClaimAndSpinBtnClick();
    port->Reward();
    popup->SpinWheel();
    Turn();
    popup->OnClaimX2BtnClick();
    port->Reward();
    for (int c = 0; c < 4; ++c) EXPECT_EQ(Plays(c), 1 + 1 + 2) << c;
    // The sound goes with the claim, not with each character or each doubled play.
    EXPECT_EQ(port->CountSound("BonusCharacter"), 3);
}

// Tries the plain claim, claim-and-spin and the doubled claim in turn. With no ad loaded, the last
// two must fall back to paying the single prize and closing.
TEST_F(LuckyWheel, WithoutAnAdTheClaimsPayOnceAndClose) {
    Force(0);  // prize 0: 10 coins
    for (int button = 0; button < 3; ++button) {
        SCOPED_TRACE(button);
        port->adLoaded = false;
        port->player.Coins = 0;
        // The pass before closed the popup, so it is switched on again before the wheel is set up.
        popup->gameObject()->SetActive(true);
        popup->InitWheel(2, false);
        popup->SpinWheel();
        Turn();
        if (button == 0) popup->OnClaimBtnClick();
        if (button == 1) popup->OnClaimAndSpinBtnClick();
        if (button == 2) popup->OnClaimX2BtnClick();
        popup->OnClaimBtnClick();
        EXPECT_EQ(port->player.Coins, 10);
        EXPECT_EQ(port->adsShown, 0);
        EXPECT_FALSE(wheel->turnButton->interactable());  // the second spin is not offered
        eng.RunFor(3.1);
        EXPECT_FALSE(popup->gameObject()->activeSelf());
        EXPECT_TRUE(wheel->pieces.empty());
    }
}

// Both ads end without a reward, so neither may pay. The 10 coins are one plain payment of prize
// 0, and the multiplier must read 1 even after the attempt to double.
TEST_F(LuckyWheel, AnAdClosedEarlyLeavesThePlainClaimUndoubled) {
    Force(0);
    popup->InitWheel(2, false);
    popup->SpinWheel();
    Turn();
    popup->OnClaimAndSpinBtnClick();
    port->CloseEarly();
    popup->SpinWheel();
    Turn();
    popup->OnClaimX2BtnClick();
    port->CloseEarly();
    popup->OnClaimBtnClick();
    EXPECT_EQ(port->player.Coins, 10);
    EXPECT_EQ(popup->multiplier, 1);
}

// The premium wheel uses the special prize table, whose last entry is 10000 coins instead of
// characters. The repeated spin, the repeated claim and the spin after the claim must each change
// nothing.
TEST_F(LuckyWheel, ThePremiumSpinPaysItsCoinsOnceWithNoDoublingOrSecondSpin) {
    Force(0xFFFFFFFFu);
    popup->InitWheel(1, true);
    EXPECT_EQ(wheel->TurnButtonTxt->text(), "PREMIUM SPIN");
    popup->SpinWheel();
    popup->SpinWheel();
    EXPECT_EQ(popup->spinLeft, 0);
    Turn();
    EXPECT_EQ(wheel->CoinsPrizeTxt->text(), "10000");
    EXPECT_FALSE(Shown(wheel->FirstSpinBtns));
    EXPECT_FALSE(Shown(wheel->Claimx2Btn));
    popup->OnClaimBtnClick();
    popup->OnClaimBtnClick();
    EXPECT_EQ(port->player.Coins, 10000);
    popup->SpinWheel();
    EXPECT_FALSE(wheel->isStarted);
}

// Closing happens within the call itself, with no engine time run in between. The later claim
// finds nothing to pay, and the save count of zero shows the player record was not written.
TEST_F(LuckyWheel, LosingThePrizeClosesAtOnceAndPaysNothing) {
    popup->InitWheel(2, false);
    popup->SpinWheel();
    Turn();
    popup->OnLoosePrizeBtnClick();
    popup->OnClaimBtnClick();
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_EQ(port->player.Coins + Plays(0) + Plays(1) + Plays(2) + Plays(3), 0);
    EXPECT_EQ(port->saves, 0);
}

namespace {

// Wall time moves when a test calls SetNow; running engine frames does not advance it.
class WheelButton : public vq::testing::DailyClockTest {
protected:
    LuckyWheelButton* Button(platform::DateTime last) {
        // The saved time goes in before the component exists, and a short run follows at the end,
        // so the button starts from that time and tests see its settled state.
        port->player.LuckyWheelTime = last;
        auto* b = engine::GameObject::Create("LuckyWheelBtn")->AddComponent<LuckyWheelButton>();
        b->TimerTxt = engine::GameObject::Create("Timer")->AddComponent<engine::Text>();
        b->Port = port;
        b->Opened.Add([this] { ++opened; });
        eng.RunFor(0.02);
        return b;
    }
    // Declared before the engine, so it is built first, destroyed last, and covers the engine's
    // whole lifetime.
    engine::LogCapture log;
    engine::Engine eng{engine::EngineOptions{}};
    std::shared_ptr<FakeStorePort> port = std::make_shared<FakeStorePort>();
    int opened = 0;
};

}  // namespace

// The last opening was at 05:00, so the button is free at 10:00. The first press opens the wheel
// and stores 10:00; the second falls inside the new wait and does nothing.
TEST_F(WheelButton, APressAtTenWaitsUntilOne) {
    const platform::DateTime ten = Local(2024, 6, 12, 10, 0);
    SetNow(ten);
    LuckyWheelButton* b = Button(ten.AddHours(-5));
    EXPECT_FALSE(b->isTimerActive);
    b->OnLuckyWheelBtnClick();
    b->OnLuckyWheelBtnClick();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(port->player.LuckyWheelTime, ten);
    EXPECT_EQ(port->CountSound("OpenWheel"), 1);
    EXPECT_EQ(b->TimerTxt->text(), "03:00:00");
    // At 12:59:59 one second is left and the button still counts. At exactly 13:00:00 the wait is
    // over, so the limit itself belongs to the free time.
    SetNow(ten.AddHours(3).AddSeconds(-1));
    eng.RunFor(0.02);
    EXPECT_TRUE(b->isTimerActive);
    EXPECT_EQ(b->TimerTxt->text(), "00:00:01");
    SetNow(ten.AddHours(3));
    eng.RunFor(0.02);
    EXPECT_FALSE(b->isTimerActive);
    b->OnLuckyWheelBtnClick();
    EXPECT_EQ(opened, 2);
}

TEST_F(WheelButton, StartStateOverClockChanges) {
    const platform::DateTime ten = Local(2024, 6, 12, 10, 0);
    struct Case {
        const char* what;
        platform::DateTime last;
        bool counting;
    };
    // 210 minutes is past the 180-minute wait. The 25-hour case catches a comparison of the time
    // of day alone, which would see one hour and keep counting.
    const Case cases[] = {
        {"opened an hour back", ten.AddHours(-1), true},
        {"opened three and a half hours back", ten.AddMinutes(-210), false},
        {"opened a day and an hour back", ten.AddHours(-25), false},
        {"opened a week ahead (clock set back)", ten.AddDays(7), true},
        {"a damaged time", platform::DateTime::MinValue(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The pass before left the clock at 13:00, and the button reads it while starting, so it
        // is set back first.
        SetNow(ten);
        LuckyWheelButton* b = Button(c.last);
        EXPECT_EQ(b->isTimerActive, c.counting);
        // However it started, the wheel opens again within three hours.
        SetNow(ten.AddHours(3));
        // Taken as it stands, the time a week ahead would keep the wheel shut for seven days and
        // three hours.
        eng.RunFor(0.02);
        EXPECT_FALSE(b->isTimerActive);
    }
}
