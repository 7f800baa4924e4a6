#include "game/ui/common/UnsavedProgressNotice.h"

#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/persistence/UserData.h"

namespace quorvale {
namespace {

constexpr float kFontSize = 48.0f;
constexpr engine::Vec2 kSize{1600.0f, 80.0f};
constexpr engine::Vec2 kBelowTheCounters{0.0f, -160.0f};
constexpr engine::Color kYellow = engine::Color::FromRgba8(251, 242, 54);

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
    if (text == nullptr) {
        return;
    }
    const double now = engine::Time::unscaledTime();
    if (showing() && now >= hideAt_) {
        hideAt_ = 0.0;
        text->SetEnabled(false);
    }
    if (UserData::Get().TakeUnsavedProgressNotice()) {
        text->SetText(engine::Device::systemLanguage() == "de" ? TEXT_DE : TEXT_EN);
        text->SetEnabled(true);
        hideAt_ = now + SHOW_SECONDS;
    }
}

void AddUnsavedProgressNotice(engine::Scene& scene, engine::Transform& canvas) {
    engine::GameObject& notice = scene.CreateGameObject("UnsavedProgressNotice", &canvas);
    auto& rect = notice.AddComponent<engine::RectTransform>();
    rect.Set({0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, kBelowTheCounters, kSize);
    auto& label = notice.AddComponent<engine::Text>("", kFontSize);
    label.SetColor(kYellow);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetRaycastTarget(false);
    notice.AddComponent<UnsavedProgressNotice>();
}

} // namespace quorvale
