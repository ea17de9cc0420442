/*
 * Collects the labels that components draw during one pass and returns them in drawing order.
 * RunPass notes whose OnGUI is running, and DrawLabel uses that id to stamp each label with the
 * component's depth.
 */
#include "engine/ui/ImmediateGui.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace engine {

ImmediateGui& ImmediateGui::current() { return Engine::Current().Extension<ImmediateGui>(); }

void ImmediateGui::DrawLabel(Rect rect, std::string text, const GuiStyle& style) {
    auto& g = current();
    if (style.fixedWidth > 0) rect.width = style.fixedWidth;
    if (style.fixedHeight > 0) rect.height = style.fixedHeight;
    // The depth is read at the time of the call, so a later SetDepth leaves labels already drawn
    // in this pass as they were.
    auto it = g.depths_.find(g.drawing_);
    g.labels_.push_back({rect, std::move(text), style, it == g.depths_.end() ? 0 : it->second});
}

int ImmediateGui::depth(const Component* owner) {
    auto& d = current().depths_;
    auto it = owner ? d.find(owner->GetInstanceID()) : d.end();
    return it == d.end() ? 0 : it->second;
}

void ImmediateGui::SetDepth(const Component* owner, int d) {
    if (owner) current().depths_[owner->GetInstanceID()] = d;
}

std::vector<ImmediateGui::Label> ImmediateGui::RunPass() {
    auto& g = current();
    g.labels_.clear();
    // Held by reference and checked again before each call, since an earlier OnGUI may have
    // destroyed a later drawer.
    std::vector<Ref<Component>> drawers;
    for (IImmediateGui* d : Engine::Current().FindAllActive<IImmediateGui>())
        if (auto* c = dynamic_cast<Component*>(d); c && c->isActiveAndEnabled()) drawers.emplace_back(c);
    for (auto& r : drawers) {
        Component* c = r.get();
        if (!c) continue;
        g.drawing_ = c->GetInstanceID();
        try {
            dynamic_cast<IImmediateGui*>(c)->OnGUI();
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
        g.drawing_ = 0;
    }
    auto out = std::move(g.labels_);
    g.labels_.clear();
    // Depths 0, 5, 0 come out as 5, 0, 0; the stable sort keeps equal depths in the order drawn.
    std::stable_sort(out.begin(), out.end(), [](const Label& a, const Label& b) { return a.depth > b.depth; });
    return out;
}

}  // namespace engine
