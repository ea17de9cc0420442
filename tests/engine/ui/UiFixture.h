#pragma once

#include <gtest/gtest.h>

#include "../core/EngineFixture.h"
#include "engine/ui/Canvas.h"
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

    engine::GameObject* canvasObject;
    engine::Canvas* canvas;
    engine::RectTransform* root;
};
