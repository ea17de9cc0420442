/*
 * Runs the loading screen from two coroutines and two hub events. One routine creeps the bar
 * towards 90 and the other cycles the label's dots, until an event completes both or shows the
 * error panel. The routines keep their state in the widgets themselves, so OnLoadingComplete
 * overrides them just by writing 100 and a new text.
 */
#include "app/shell/BootStrapView.h"

#include "app/shell/ApplicationController.h"

namespace vq {

void BootStrapView::Start() {
    if (ApplicationController* hub = ApplicationController::Instance()) {
        hub->ConnectionError.Add(this, &BootStrapView::OnConnectionError);
        hub->LoadingComplete.Add(this, &BootStrapView::OnLoadingComplete);
    }
}

void BootStrapView::OnDestroy() {
    if (ApplicationController* hub = ApplicationController::Instance()) {
        hub->ConnectionError.Remove(this, &BootStrapView::OnConnectionError);
        hub->LoadingComplete.Remove(this, &BootStrapView::OnLoadingComplete);
    }
}

void BootStrapView::StartLoading() {
    StartCoroutine(Progress());
    StartCoroutine(Label());
}

engine::Routine BootStrapView::Progress() {
    // Going from 88 to 90 ends the loop, and so does the 100 set on completion.
    while (LoadingSlider && LoadingSlider->value() < 90.0f) {
        LoadingSlider->SetValue(LoadingSlider->value() + 2.0f);
        co_await engine::WaitForSeconds{0.02f};
        // Checked again since the slider may have gone during the wait; the pause needs a step
        // landing exactly on 56.
        if (LoadingSlider && LoadingSlider->value() == 56.0f) co_await engine::WaitForSeconds{0.5f};
    }
}

engine::Routine BootStrapView::Label() {
    for (;;) {
        co_await engine::WaitForSeconds{0.5f};
        if (!LoadingText) continue;
        const std::string& now = LoadingText->text();
        for (std::size_t i = 0; i < LabelTexts.size(); ++i) {
            // "Complete" matches no entry, so it stays while this routine keeps polling.
            if (now == LabelTexts[i]) {
                LoadingText->SetText(LabelTexts[(i + 1) % LabelTexts.size()]);
                break;
            }
        }
    }
}

void BootStrapView::OnLoadingComplete() {
    if (LoadingSlider) LoadingSlider->SetValue(100.0f);
    if (LoadingText) {
        LoadingText->SetAlignment(engine::TextAnchor::MiddleCenter);
        LoadingText->SetText("Complete");
    }
}

void BootStrapView::OnConnectionError() {
    ApplicationController* hub = ApplicationController::Instance();
    // With no message from the hub, the panel keeps the text it already has.
    if (ConnectionErrorText && hub && !hub->ConnectionErrorMessage.empty()) {
        ConnectionErrorText->SetText(hub->ConnectionErrorMessage);
        ConnectionErrorText->SetFontSize(30);  // a path and advice take more room than the usual line
    }
    if (ConnectionError) ConnectionError->SetActive(true);
}

}  // namespace vq
