#pragma once

#include <gtest/gtest.h>

#include "../core/EngineFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#define EXPECT_VEC2_NEAR(a, b, tol)          \
    do {                                     \
        auto va_ = (a);                      \
        auto vb_ = (b);                      \
        EXPECT_NEAR(va_.x, vb_.x, tol) << #a; \
        EXPECT_NEAR(va_.y, vb_.y, tol) << #a; \
    } while (0)

/// A headless engine with one screen-space canvas at the reference resolution (1080 x 1920).
class UiTest : public EngineTest {
protected:
    UiTest() {
        eng.facts().screenWidth = 1080;
        eng.facts().screenHeight = 1920;
        canvasObject = engine::GameObject::Create("Canvas");
        canvas = canvasObject->AddComponent<engine::Canvas>();
        root = canvas->rectTransform();
    }

    /// A child rectangle with the given anchors, pivot, size and anchored position.
    engine::RectTransform* Box(const char* name, engine::RectTransform* parent, engine::Vector2 size,
                               engine::Vector2 anchored = {}, engine::Vector2 anchorMin = {0.5f, 0.5f},
                               engine::Vector2 anchorMax = {0.5f, 0.5f}, engine::Vector2 pivot = {0.5f, 0.5f}) {
        auto* r = engine::RectTransform::Create(name, parent);
        r->SetAnchors(anchorMin, anchorMax);
        r->SetPivot(pivot);
        r->SetSizeDelta(size);
        r->SetAnchoredPosition(anchored);
        return r;
    }

    /// A button with an image of the given size at an anchored position; counts its clicks.
    engine::Button* MakeButton(const char* name, engine::RectTransform* parent, engine::Vector2 size,
                               engine::Vector2 anchored, int* clicks) {
        auto* r = Box(name, parent, size, anchored);
        r->gameObject()->AddComponent<engine::Image>();
        auto* b = r->gameObject()->AddComponent<engine::Button>();
        if (clicks) b->onClick().Add([clicks] { ++*clicks; });
        return b;
    }
    /// Screen point of a canvas point (relative to the canvas centre).
    engine::Vector2 Screen(engine::Vector2 canvasPoint) const { return canvas->CanvasToScreenPosition(canvasPoint); }
    /// A tap at a canvas point, played through scripted input and the frames after it.
    void Tap(engine::Vector2 canvasPoint) {
        engine::Input::script().Tap(engine::Time::unscaledTime() + 0.001, Screen(canvasPoint), 0.03f);
        eng.RunFor(0.1, 0.01f);
    }
    /// A press, a straight drag and a release, in canvas points.
    void DragAcross(engine::Vector2 from, engine::Vector2 to, float seconds = 0.2f) {
        engine::Input::script().Swipe(engine::Time::unscaledTime() + 0.001, Screen(from), Screen(to), seconds, 10);
        eng.RunFor(seconds + 0.1, 0.01f);
    }

    engine::GameObject* canvasObject;
    engine::Canvas* canvas;
    engine::RectTransform* root;
};
