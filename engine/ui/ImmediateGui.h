#pragma once
// The immediate-mode label pass. Components that implement IImmediateGui draw labels in OnGUI; the drawing
// layer (or a test) runs the pass once a frame and draws what it returns. Rectangles are in screen pixels
// from the top left. Each component has its own depth (0 unless set); a lower depth draws on top.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Component;
class Engine;

struct GuiStyle {
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    Color textColor = Color::white();
    /// A width (height) above 0 replaces the rectangle's.
    float fixedWidth = 0;
    float fixedHeight = 0;
};

/// Implemented by components that draw immediate-mode labels.
class IImmediateGui {
public:
    virtual ~IImmediateGui() = default;
    virtual void OnGUI() = 0;
};

class ImmediateGui {
public:
    struct Label {
        Rect rect;
        std::string text;
        GuiStyle style;
        int depth;
    };

    explicit ImmediateGui(Engine&) {}
    static ImmediateGui& current();

    /// Draws a label in this pass.
    static void DrawLabel(Rect rect, std::string text, const GuiStyle& style = {});
    /// The depth of a component's labels.
    static int depth(const Component* owner);
    static void SetDepth(const Component* owner, int d);
    /// Runs OnGUI of every active, enabled IImmediateGui component; returns the labels, the deepest first.
    static std::vector<Label> RunPass();

private:
    std::vector<Label> labels_;
    std::map<std::int64_t, int> depths_;
    /// The component whose OnGUI is running, by instance id (0 outside the pass).
    std::int64_t drawing_ = 0;
};

}  // namespace engine
