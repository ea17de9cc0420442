/*
 * Fills the card from a player record and animates the search for an opponent. StartSearchAnim
 * sets two flags, and Update reads them each frame to circle the glass and scroll the reel.
 * OpponentFound fills the card at once but only marks the find; Update ends the search when it
 * sees a portrait at or below height 0, then raises SearchAnimFinished.
 */
#include "match_view/card/MenuPlayer.h"

#include <cmath>
#include <string>

#include "app/shell/ApplicationController.h"
#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "match_view/card/CountryFlag.h"

namespace vq {

namespace {

// Characters() and Leagues() return references, so their empty fallbacks must outlive the call.
const std::vector<Character> kNoCharacters;
const std::vector<LeagueInfo> kNoLeagues;

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.get()) go->SetActive(shown);
}

}  // namespace

const std::vector<Character>& MenuPlayer::Characters() const {
    if (characters) return *characters;
    ApplicationController* hub = ApplicationController::Instance();
    return hub ? hub->Characters : kNoCharacters;
}

const std::vector<LeagueInfo>& MenuPlayer::Leagues() const {
    if (leagues) return *leagues;
    ApplicationController* hub = ApplicationController::Instance();
    return hub ? hub->LeaguesInfo : kNoLeagues;
}

void MenuPlayer::SetPlayer(std::shared_ptr<Player> data) {
    // A null record leaves the card and player() as they were.
    if (!data) {
        engine::Debug::LogError("Player card " + name() + " was given no player record");
        return;
    }
    player_ = std::move(data);
    const Player& p = *player_;
    if (engine::Text* label = Name.get()) {
        // Names can come from another device: never read them as markup.
        label->SetSupportRichText(false);
        label->SetText(p.Name.value_or(""));
    }
    if (engine::Text* label = Wins.get()) label->SetText(std::to_string(p.Cups));

    const auto& table = Characters();
    if (!table.empty()) {
        const int count = static_cast<int>(table.size());
        // An id outside the table gets a random portrait: with 8 characters, -1 and 8 both do. The
        // draw is not stored, so filling the card again may show another one.
        const int id = p.CharacterId >= 0 && p.CharacterId < count ? p.CharacterId : portraitRandom_.Next(count);
        if (engine::Image* avatar = Avatar.get())
            avatar->SetSprite(engine::Resources::Load<engine::Sprite>(table[static_cast<std::size_t>(id)].PortraitImg()));
    }

    if (Score) {
        // The running count is stopped first, or two coroutines would write to the same label in
        // turn.
        if (scoreCounter_) StopCoroutine(scoreCounter_);
        scoreCounter_ = StartCoroutine(ScoreCounter(p.TournamentData.TournamentScore));
    }
    if (engine::Image* vip = VipFrame.get()) vip->gameObject()->SetActive(p.IsVIP);
    if (engine::Image* flag = Flag.get()) {
        std::shared_ptr<engine::Sprite> sprite = CountryFlag::Load(p.Country);
        // Hidden when there is no picture, so the flag of an earlier player does not stay on the
        // card.
        flag->gameObject()->SetActive(sprite != nullptr);
        if (sprite) flag->SetSprite(std::move(sprite));
    }
}

// Counts up in tens and ends on the exact target: 25 shows 10, 20, 25. A target of 10 or less is
// shown at once.
engine::Routine MenuPlayer::ScoreCounter(int target) {
    int value = 0;
    while (true) {
        value += 10;
        // Fetched anew at each step, because the label may disappear during the wait.
        engine::Text* label = Score.get();
        if (!label) co_return;
        if (value >= target) {
            label->SetText(std::to_string(target));
            co_return;
        }
        label->SetText(std::to_string(value));
        co_await engine::WaitForSeconds{0.01f};
    }
}

void MenuPlayer::StartSearchAnim() {
    // The reel turns through the characters' portraits.
    const auto& table = Characters();
    // Only images without a sprite are filled, so a later search keeps its portraits. The index
    // wraps round the table: 5 images and 3 characters give 0, 1, 2, 0, 1. Testing for an empty
    // table first avoids a remainder by zero.
    for (std::size_t i = 0; i < ReelImgs.size() && !table.empty(); ++i)
        if (engine::Image* reel = ReelImgs[i].get(); reel && !reel->sprite())
            reel->SetSprite(engine::Resources::Load<engine::Sprite>(table[i % table.size()].PortraitImg()));
    Show(PlayerInfo, false);
    Show(Glass, true);
    Show(Search, true);
    isOpponentFound = false;
    isGlassAnimActive = true;
    isReelAnimationActive = true;
}

void MenuPlayer::StopSearchAnim() {
    // isOpponentFound is left alone, so isFound() still answers true after the reel has stopped.
    isGlassAnimActive = false;
    isReelAnimationActive = false;
    Show(PlayerInfo, true);
    Show(Glass, false);
    Show(Search, false);
}

void MenuPlayer::OpponentFound(std::shared_ptr<Player> data) {
    isOpponentFound = true;
    SetPlayer(std::move(data));
}

void MenuPlayer::ChangeState(bool found) {
    const std::size_t look = found ? 1 : 0;
    if (engine::Image* frame = Frame.get()) frame->SetSprite(FrameSprites[look]);
    if (engine::Image* decal = DecalFrame.get()) decal->SetSprite(DecalFrameSprites[look]);
    if (engine::ParticleSystem* stars = Stars.get()) {
        if (found)
            stars->Play();
        else
            stars->Stop();
    }
}

void MenuPlayer::SetLeague(LeagueDivisions league) {
    Show(LeagueBg, true);
    const int index = static_cast<int>(league);
    // The division is also the index into the 12 icon widths, so only 0 to 11 may pass.
    if (index < 0 || index >= static_cast<int>(leagueImageWidth.size())) {
        engine::Debug::LogError("Player card " + name() + ": no league division " + std::to_string(index));
        return;
    }
    // A division missing from the table leaves the label and icon as they were, with the badge
    // background already shown.
    for (const LeagueInfo& info : Leagues()) {
        if (info.Division() != league) continue;
        if (engine::Text* label = LeagueTxt.get()) label->SetText(info.DivisionName());
        if (engine::Image* icon = LeagueIcon.get()) {
            icon->SetSprite(engine::Resources::Load<engine::Sprite>(info.LeagueImg()));
            engine::RectTransform::Require(icon->gameObject())
                ->SetSizeDelta({leagueImageWidth[static_cast<std::size_t>(index)], 75});
        }
        return;
    }
}

void MenuPlayer::Update() {
    const float dt = engine::Time::deltaTime();
    if (isGlassAnimActive) {
        // A circle of radius 15 round the center (50, 60): angle 0 puts the glass at (65, 60). At
        // 3 radians per second a turn takes about 2.1 seconds.
        posX = rotationCenter.x + 15 * std::cos(angle);
        posY = rotationCenter.y + 15 * std::sin(angle);
        if (engine::GameObject* glass = Glass.get()) glass->transform()->SetLocalPosition({posX, posY, 0});
        angle += 3 * dt;
        if (angle >= 360) angle = 0;
    }
    if (!isReelAnimationActive) return;
    // The length of the whole reel, one 240 step per image; 4 images give 960.
    const float loop = 240.0f * static_cast<float>(ReelImgs.size());
    for (const auto& ref : ReelImgs) {
        engine::Image* image = ref.get();
        if (!image) continue;
        engine::Transform* t = image->transform();
        engine::Vector3 p = t->localPosition();
        p.y -= 75 * dt;
        t->SetLocalPosition(p);
        if (isOpponentFound && p.y <= 0) {
            StopSearchAnim();
            SearchAnimFinished.Invoke();
        }
        if (p.y <= -245) {
            // Adding the full length, not setting a fixed height, keeps the spacing. With 4 images
            // at -246, -6, 234 and 474, the first moves to 714, which is 240 above the last.
            p.y += loop;
            t->SetLocalPosition(p);
        }
    }
}

}  // namespace vq
