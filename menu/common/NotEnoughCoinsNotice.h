#pragma once
// The not-enough-coins notice of the choosing screens and the character pack: it opens with its frame
// growing to full size and closes by shrinking, hidden by the owner's delayed call "HideNotEnoughCoinsPopup".

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace vq {

class NotEnoughCoinsNotice {
public:
    static constexpr float OpenTime = 0.3f;
    static constexpr float CloseTime = 0.2f;
    static constexpr float HideDelay = 0.25f;

    /// Shows the notice and tweens the frame's scale to 1.
    static void Open(engine::GameObject* popup, engine::GameObject* frame);
    /// Plays "CloseWindow", tweens the frame's scale to 0 and asks `owner` for "HideNotEnoughCoinsPopup" later.
    static void Close(engine::Component& owner, engine::GameObject* frame);
    static void Hide(engine::GameObject* popup);
};

}  // namespace vq
