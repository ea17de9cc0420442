/*
 * Draws one league row from its data and its 0-based place. Setup gets one style index from
 * StyleOf and uses it for the three backgrounds and the frame, and swaps the place number for a
 * badge in the top three. A row can be filled again with other data, so the badge, number and flag
 * are switched both on and off here.
 */
#include "menu/leagues/LeaguePlayerItem.h"

#include "engine/core/Random.h"
#include "match_view/card/CountryFlag.h"
#include "menu/common/MenuSprites.h"

namespace vq {
namespace {

// An index outside the list leaves the present sprite in place; the sign is tested before the cast
// to an unsigned type.
void Pick(engine::Image* image, const std::vector<std::shared_ptr<engine::Sprite>>& sprites, int index) {
    if (image && index >= 0 && static_cast<std::size_t>(index) < sprites.size())
        image->SetSprite(sprites[static_cast<std::size_t>(index)]);
}

}  // namespace

int LeaguePlayerItem::StyleOf(const LeaguePlayer& row, int pos) {
    // Id 0 marks the user and wins over the place: the user in first place takes 3, a rival there
    // takes 0, and a rival at pos 7 takes 2.
    if (row.Id == 0) return 3;
    return pos == 0 || pos == 1 ? pos : 2;
}

std::shared_ptr<engine::Sprite> LeaguePlayerItem::PortraitOf(int id, const std::vector<Character>& characters) {
    if (characters.empty()) return nullptr;
    const Character* shown = nullptr;
    for (const Character& c : characters)
        if (c.Id() == id) shown = &c;
    // Five characters need an index from 0 to 4, so this relies on Range leaving out its upper
    // bound.
    if (!shown) shown = &characters[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(characters.size())))];
    return MenuSprites::Picture(shown->PortraitImg());
}

void LeaguePlayerItem::Setup(const LeaguePlayer& row, int pos, const std::string& profileName, int profileCharacterId,
                             const std::vector<Character>& characters) {
    Player = row;
    const bool me = row.Id == 0;
    if (Position) Position->SetText(std::to_string(pos + 1));
    if (Name) {
        // Rival names come from a text resource and the user's from the profile: never markup.
        Name->SetSupportRichText(false);
        Name->SetText(me ? profileName : row.Name.value_or(""));
    }
    if (Cups) Cups->SetText(std::to_string(row.Cups));
    const int style = StyleOf(row, pos);
    Pick(Bg.get(), BgSprites, style);
    Pick(NameBg.get(), NameBgSprites, style);
    Pick(CupsBg.get(), CupsBgSprites, style);
    Pick(Frame.get(), FrameSprites, style);
    if (Portrait) {
        if (auto sprite = PortraitOf(me ? profileCharacterId : row.AvatarId, characters)) Portrait->SetSprite(sprite);
    }
    LoadCountrySprite(row.Country);
    const bool badge = pos >= 0 && pos < 3;
    if (Badge) {
        Badge->gameObject()->SetActive(badge);
        if (badge) Pick(Badge.get(), Badges, pos);
    }
    if (BadgeTxt) BadgeTxt->SetText(badge ? std::to_string(pos + 1) : "");
    if (Position) Position->gameObject()->SetActive(!badge);
}

void LeaguePlayerItem::LoadCountrySprite(const Text& country) {
    if (!Flag) return;
    std::shared_ptr<engine::Sprite> sprite = CountryFlag::Load(country);
    // Hidden without a picture, so a reused row does not show its previous country.
    Flag->gameObject()->SetActive(sprite != nullptr);
    if (sprite) Flag->SetSprite(std::move(sprite));
}

}  // namespace vq
