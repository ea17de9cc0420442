/*
 * Turns one leaderboard entry into a row, replacing values that cannot be used with a fallback.
 * Setup keeps a copy of the entry in Player, and a press sends that copy to the listeners of
 * OnPlayerInfo. The two static helpers work without a row, so the portrait can be chosen before
 * Setup is called.
 */
#include "menu/profile/LeaderboardItem.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "menu/common/ShownText.h"

namespace vq::profile {

int LeaderboardItem::PortraitId(const std::string& avatar, int count, const std::function<int(int)>& randomIndex) {
    int id = 0;
    const char* end = avatar.data() + avatar.size();
    auto [at, ec] = std::from_chars(avatar.data(), end, id);
    // The whole text must be a number: "7x" parses as 7 but stops before the end, so it becomes 0.
    // A number too large for int also becomes 0, while "30" with 20 characters goes on to the
    // random pick.
    if (ec != std::errc() || at != end || avatar.empty()) id = 0;
    if (count <= 0) return 0;
    if (id < 0 || id >= count) id = randomIndex ? randomIndex(count) : 0;
    // Holds the range even if randomIndex returns something outside it.
    return std::clamp(id, 0, count - 1);
}

std::optional<std::string> LeaderboardItem::FlagCode(const platform::PlayerProfile& profile) {
    if (profile.Locations.empty()) return std::nullopt;
    auto code = ShownText::CountryCode(profile.Locations.front().CountryCode);
    if (!code) return std::nullopt;
    for (char& ch : *code) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return code;
}

void LeaderboardItem::Setup(const platform::LeaderboardEntry& entry, int leaderboardId, int portraitId) {
    Player = entry;
    // Positions count from 0, so 0 is shown as 1; a negative one is treated as 0.
    const int position = std::max(entry.Position, 0);
    if (Position) Position->SetText(std::to_string(position + 1));
    if (Name) {
        // Keeps markup typed into a player's name from being drawn as formatting.
        Name->SetSupportRichText(false);
        Name->SetText(ShownText::CleanName(entry.DisplayName));
    }
    if (Cups) Cups->SetText(std::to_string(entry.StatValue));
    // Positions 0, 1 and 2 take their own style and the rest share index 3, so position 7 gives 3.
    const std::size_t style = static_cast<std::size_t>(std::min(position, 3));
    if (Bg && style < BgSprites.size()) Bg->SetSprite(BgSprites[style]);
    if (Frame && style < FrameSprites.size()) Frame->SetSprite(FrameSprites[style]);
    if (PositionImg) {
        const bool podium = position < 3 && static_cast<std::size_t>(position) < PositionFrames.size();
        PositionImg->gameObject()->SetActive(podium);
        if (podium) PositionImg->SetSprite(PositionFrames[static_cast<std::size_t>(position)]);
    }
    if (Portrait && LoadPortrait)
        if (auto sprite = LoadPortrait(portraitId)) Portrait->SetSprite(sprite);
    if (Flag) {
        std::shared_ptr<engine::Sprite> flag;
        if (auto code = FlagCode(entry.Profile); code && LoadFlag) flag = LoadFlag(*code);
        if (flag) Flag->SetSprite(flag);
        // Hidden when no picture was found, so a row filled again does not keep the former
        // player's flag.
        Flag->gameObject()->SetActive(flag != nullptr);
    }
    if (Chicken) Chicken->SetActive(leaderboardId == 2);
    if (World) World->SetActive(leaderboardId == 3);
}

void LeaderboardItem::SetState(bool shown) { gameObject()->SetActive(shown); }

void LeaderboardItem::OnBtnCLick() { OnPlayerInfo.Invoke(Player); }

}  // namespace vq::profile
