/*
 * Loads two pictures side by side and shows the popup when the second one arrives. Open starts
 * both loads under a new opening number, and Completed runs once for each, setting its image and
 * counting it. Close raises the opening number and releases the handles, so a completion that
 * comes later changes nothing. Derived popups fill in their own content through OnPicturesReady,
 * just before the object is activated.
 */
#include "menu/characters/CharacterPicturesPopup.h"

#include "engine/core/Debug.h"

namespace vq {
namespace {
// Returns null for an id outside the list, so that Open can give up before any load starts.
const std::string* KeyAt(const std::vector<std::string>& keys, int id) {
    if (id < 0 || id >= static_cast<int>(keys.size())) return nullptr;
    return &keys[static_cast<std::size_t>(id)];
}
}  // namespace

void CharacterPicturesPopup::Open(int id) {
    if (isLoading_) return;
    Release();
    count = 0;
    Id = id;
    const std::string* bgKey = KeyAt(ColorBgSprites, id);
    const std::string* imgKey = KeyAt(CharacterImgSprites, id);
    if (!bgKey || !imgKey) {
        engine::Debug::LogError("AssetReference failed to load.");
        return;
    }
    isLoading_ = true;
    const int opening = ++opening_;
    currentColorBgSprites = engine::Assets::LoadAssetAsync<engine::Sprite>(*bgKey);
    currentCharacterImgSprites = engine::Assets::LoadAssetAsync<engine::Sprite>(*imgKey);
    // The completions name their picture by slot: a handle kept in its own completion would keep the load alive.
    engine::Ref<CharacterPicturesPopup> self = this;
    // Both handles are stored before a completion is attached, because Completed reads them from
    // the members.
    for (bool background : {true, false}) {
        (background ? currentColorBgSprites : currentCharacterImgSprites).OnCompleted([self, background, opening] {
            if (CharacterPicturesPopup* popup = self.get()) popup->Completed(background, opening);
        });
    }
}

void CharacterPicturesPopup::Completed(bool background, int opening) {
    const engine::AssetHandle<engine::Sprite>& handle = background ? currentColorBgSprites : currentCharacterImgSprites;
    engine::Ref<engine::Image> target = background ? ColorBg : CharacterImg;
    // If Open set the number to 5 and Close raised it to 6, a completion carrying 5 stops here.
    if (opening != opening_ || !isLoading_ || !handle.IsValid()) return;
    if (handle.Status() != engine::AsyncOperationStatus::Succeeded) {
        engine::Debug::LogError("AssetReference failed to load.");
        // One failed picture ends the opening: with the flag down, the other picture's completion
        // is turned away and the popup is not activated.
        isLoading_ = false;
        return;
    }
    if (engine::Image* image = target.get()) {
        engine::Sprite* sprite = handle.Result();
        // The image shares the loaded sprite without owning it; the handle keeps it alive until release.
        image->SetSprite(std::shared_ptr<engine::Sprite>(handle.request()->asset, sprite));
    }
    // The first picture makes the count 1 and the second makes it 2, in whichever order they
    // arrive.
    if (++count > 1) {
        OnPicturesReady();
        isLoading_ = false;
        gameObject()->SetActive(true);
    }
}

void CharacterPicturesPopup::Release() {
    engine::Assets::Release(currentColorBgSprites);
    engine::Assets::Release(currentCharacterImgSprites);
    // Emptied handles let Release run again without harm to a later load, as when Close is
    // followed by Open.
    currentColorBgSprites = {};
    currentCharacterImgSprites = {};
    if (ColorBg) ColorBg->SetSprite(nullptr);
    if (CharacterImg) CharacterImg->SetSprite(nullptr);
}

void CharacterPicturesPopup::Close() {
    gameObject()->SetActive(false);
    // A load still running belongs to this opening and is dropped with it.
    isLoading_ = false;
    ++opening_;
    Release();
}

void CharacterPicturesPopup::OnDestroy() {
    if (engine::Engine::TryCurrent()) Release();
}

}  // namespace vq
