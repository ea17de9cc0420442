#pragma once
// The common part of the character popups: the two pictures of a character (its colour background and its
// image) loaded by asset key when the popup opens, the popup shown once both have loaded, both released when
// it closes. Opens are ignored while a load runs; a load that ends after a newer opening is ignored.

#include <string>
#include <vector>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Component.h"
#include "engine/fx/Sprite.h"
#include "engine/ui/Image.h"

namespace vq {

class CharacterPicturesPopup : public engine::Component {
public:
    engine::Ref<engine::Image> ColorBg, CharacterImg;
    /// Asset keys by character id.
    std::vector<std::string> ColorBgSprites, CharacterImgSprites;
    int Id = 0;

    /// Loads the two pictures of character `id`, then shows the popup.
    void Open(int id);
    /// Hides the popup and releases both pictures.
    void Close();

    bool isLoading() const { return isLoading_; }

    void OnDestroy() override;

protected:
    /// Runs when both pictures have loaded, before the popup shows.
    virtual void OnPicturesReady() {}

private:
    void Release();
    /// A load of this opening ended: the colour background's when `background`, else the image's.
    void Completed(bool background, int opening);

    engine::AssetHandle<engine::Sprite> currentColorBgSprites;
    engine::AssetHandle<engine::Sprite> currentCharacterImgSprites;
    int count = 0;
    bool isLoading_ = false;
    /// Counts openings, so that a late load of an earlier one is told apart.
    int opening_ = 0;
};

}  // namespace vq
