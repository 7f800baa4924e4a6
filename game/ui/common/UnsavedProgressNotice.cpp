/*
 * Shows a warning label for a few seconds when the user data reports unsaved progress.
 * AddUnsavedProgressNotice builds the label and then the component, whose Awake hides the label;
 * Update polls the user data, shows the text and hides it at the `hideAt_` deadline.
 */
#include "game/ui/common/UnsavedProgressNotice.h"

#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/persistence/UserData.h"
#include "game/ui/common/UiKit.h"

namespace quorvale {
namespace {

constexpr float kFontSize = 48.0f;
constexpr engine::Vec2 kSize{1600.0f, 80.0f};
// Measured from the canvas top to the label's top edge; at a height of 80 the label spans 160 to
// 240 units below the top.
constexpr engine::Vec2 kBelowTheCounters{0.0f, -160.0f};

} // namespace

void UnsavedProgressNotice::Awake() {
    engine::Text* text = gameObject().GetComponent<engine::Text>();
    label_ = engine::Weak<engine::Text>(text);
    if (text != nullptr) {
        text->SetEnabled(false);
    }
}

void UnsavedProgressNotice::Update() {
    engine::Text* text = label_.get();
    // Returns before the user data is asked, so without a label no notice is taken.
    if (text == nullptr) {
        return;
    }
    const double now = engine::Time::unscaledTime();
    if (showing() && now >= hideAt_) {
        // Zero doubles as the hidden state that showing() tests.
        hideAt_ = 0.0;
        text->SetEnabled(false);
    }
    if (UserData::Get().TakeUnsavedProgressNotice()) {
        text->SetText(engine::Device::systemLanguage() == "de" ? TEXT_DE : TEXT_EN);
        text->SetEnabled(true);
        // A notice taken while the label is up moves the deadline: taken at 10 s it ends at 14 s,
        // and another at 12 s makes that 16 s.
        hideAt_ = now + SHOW_SECONDS;
    }
}

void AddUnsavedProgressNotice(engine::Transform& canvas) {
    engine::RectTransform& rect = ui::Element(
        canvas, "UnsavedProgressNotice",
        {.anchor = {0.5f, 1.0f}, .pivot = {0.5f, 1.0f}, .position = kBelowTheCounters, .size = kSize});
    engine::GameObject& notice = rect.gameObject();
    ui::AddText(notice, "", {.size = kFontSize, .color = palette::kYellow, .catchesPointers = false});
    notice.AddComponent<UnsavedProgressNotice>();
}

} // namespace quorvale
