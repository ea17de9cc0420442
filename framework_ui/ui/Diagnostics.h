#pragma once
// Diagnostics a scene controller type can declare: lines drawn at the right edge of the screen in the
// immediate-mode pass (frame rate, memory).

#include <memory>
#include <string>

#include "engine/ui/ImmediateGui.h"
#include "framework_ui/commands/TypeAttributes.h"

namespace OrvaneGames::UI::Diagnostics {

enum class DiagnosticColor { Blue = 0, White = 1 };

class DiagnosticAttribute : public Core::Attribute {
public:
    explicit DiagnosticAttribute(DiagnosticColor color = DiagnosticColor::White);
    engine::GuiStyle Style;

    virtual void OnUpdate() = 0;
    virtual void OnStart() = 0;
    /// The text the line shows.
    virtual std::string ToString() const = 0;
    /// A fresh copy for one controller (counters are per controller).
    virtual std::shared_ptr<DiagnosticAttribute> Clone() const = 0;
};

/// Frames per second over windows of more than one second, times the time scale.
class FPSCounterAttribute : public DiagnosticAttribute {
public:
    explicit FPSCounterAttribute(DiagnosticColor color = DiagnosticColor::White) : DiagnosticAttribute(color) {}
    void OnStart() override;
    void OnUpdate() override;
    /// "FPS:" and the rate in its shortest decimal form.
    std::string ToString() const override;
    std::shared_ptr<DiagnosticAttribute> Clone() const override { return std::make_shared<FPSCounterAttribute>(*this); }

    float timeA = 0;
    int fps = 0;
    int lastFPS = 0;
};

/// The memory the program has allocated, in whole mebibytes.
class MemoryCounterAttribute : public DiagnosticAttribute {
public:
    MemoryCounterAttribute() : DiagnosticAttribute(DiagnosticColor::White) {}
    void OnStart() override {}
    void OnUpdate() override {}
    std::string ToString() const override;
    std::shared_ptr<DiagnosticAttribute> Clone() const override { return std::make_shared<MemoryCounterAttribute>(*this); }
};

}  // namespace OrvaneGames::UI::Diagnostics
