/*
 * Drives one bracket slot by pushing the stored entrant and two flags into widgets, skipping each
 * widget that is unset. ChangeState reads the entrant when it is called, so SetPlayer has to come
 * first, and a later SetPlayer shows nothing until ChangeState runs again. The win marks are
 * separate: ChangeState leaves them as they were, so a reused slot needs ClearWinState.
 */
#include "menu/tournament/TournamentPlayerView.h"

#include "engine/core/Resources.h"
#include "match_view/card/CountryFlag.h"
#include "menu/tournament/TournamentStages.h"

namespace vq {
namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

void TournamentPlayerView::ChangeState(bool found, bool isSearchAnimActive) {
    // Found without an entrant still shows the frame and hides the question mark, but portrait,
    // name and flag fall back to their empty look.
    const bool seated = found && Player;
    if (engine::Image* portrait = Portrait.get()) {
        std::shared_ptr<engine::Sprite> avatar;
        if (seated && !Player->AvatarImg.empty()) avatar = engine::Resources::Load<engine::Sprite>(Player->AvatarImg);
        portrait->SetSprite(avatar ? avatar : NotFoundAvatar);
    }
    Show(FrameFound, found);
    if (engine::Text* name = Name.get()) {
        // Bot names come from a text resource and the user's from the profile: never read them as markup.
        name->SetSupportRichText(false);
        name->SetText(seated ? Player->Name.value_or("") : "");
    }
    if (engine::Image* flag = Flag.get()) {
        std::shared_ptr<engine::Sprite> sprite = seated ? CountryFlag::Load(Player->Country) : nullptr;
        // A country whose flag fails to load hides the flag object instead of leaving the previous
        // entrant's flag.
        flag->gameObject()->SetActive(sprite != nullptr);
        if (sprite) flag->SetSprite(std::move(sprite));
    }
    Show(QuestionMark, !found);
    Show(SearchAnim, isSearchAnimActive);
}

void TournamentPlayerView::SetWinState(int round, int playersCount) {
    auto stage = TournamentStages::StageOf(playersCount, round);
    // No entrant, or a round outside the tournament, counts as not won and shows the lose mark.
    const bool won = Player && stage && TournamentStages::WinFlag(Player->TournamentData, *stage);
    Show(WinMark, won);
    Show(LooseMark, !won);
}

void TournamentPlayerView::ClearWinState() {
    Show(WinMark, false);
    Show(LooseMark, false);
}

}  // namespace vq
