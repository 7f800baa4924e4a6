#include "game/scenes/dev/UiGallery.h"

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SnapCarousel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/VerticalLayout.h"

#include <string>
#include <vector>

namespace quorvale {
namespace {

using namespace engine;

constexpr Color kInk = Color::FromRgba8(24, 20, 37);
constexpr Color kPaper = Color::FromRgba8(234, 212, 170);
constexpr Color kBlue = Color::FromRgba8(71, 132, 245);
constexpr Color kGreen = Color::FromRgba8(99, 199, 77);
constexpr Color kRed = Color::FromRgba8(228, 59, 68);
constexpr Color kGrey = Color::FromRgba8(139, 155, 180);

// An 8 x 8 panel: dark outline, light top-left edge, flat middle; sliced with 3-texel borders.
Sprite PanelSprite() {
    static const std::shared_ptr<Texture> texture = [] {
        const char* rows[8] = {".######.", "#''''''#", "#'....,#", "#'....,#",
                               "#'....,#", "#'....,#", "#,,,,,,#", ".######."};
        std::vector<uint32_t> pixels;
        for (const char* row : rows) {
            for (int x = 0; x < 8; ++x) {
                switch (row[x]) {
                case '#':
                    pixels.push_back(Texture::Pack(24, 20, 37));
                    break;
                case '\'':
                    pixels.push_back(Texture::Pack(255, 255, 255));
                    break;
                case ',':
                    pixels.push_back(Texture::Pack(180, 180, 180));
                    break;
                case '.':
                    pixels.push_back(row == rows[0] || row == rows[7] ? 0u : Texture::Pack(230, 230, 230));
                    break;
                default:
                    pixels.push_back(0u);
                }
            }
        }
        return Texture::Create(8, 8, std::move(pixels));
    }();
    return Sprite::Whole(texture);
}

RectTransform& Element(Scene& scene, const std::string& name, Transform& parent, Vec2 anchor, Vec2 position,
                       Vec2 size) {
    return scene.CreateGameObject(name, &parent)
        .AddComponent<RectTransform>()
        .Set(anchor, anchor, {0.5f, 0.5f}, position, size);
}

Image& Panel(GameObject& object, Color color) {
    Image& image = object.AddComponent<Image>(PanelSprite(), color);
    image.SetSliced({3, 3, 3, 3}, 6.0f);
    return image;
}

Text& Label(Scene& scene, Transform& parent, const std::string& text, float size, Color color,
            TextAnchor alignment = TextAnchor::MiddleCenter) {
    RectTransform& rect = scene.CreateGameObject("Label", &parent).AddComponent<RectTransform>();
    rect.Stretch();
    Text& label = rect.gameObject().AddComponent<Text>(text, size);
    label.SetColor(color);
    label.SetAlignment(alignment);
    return label;
}

void AddButton(Scene& scene, Transform& parent, const std::string& name, Vec2 position,
               const std::string& text, bool interactable) {
    RectTransform& rect = Element(scene, name, parent, {0, 1}, position, {360, 110});
    Panel(rect.gameObject(), kBlue);
    rect.gameObject().AddComponent<Button>().SetInteractable(interactable);
    Label(scene, rect.transform(), text, 40, Color::White());
}

void AddSwitch(Scene& scene, Transform& parent, const std::string& name, Vec2 position, bool on) {
    RectTransform& rect = Element(scene, name, parent, {0, 1}, position, {160, 80});
    Panel(rect.gameObject(), kGrey);
    RectTransform& onKnob = Element(scene, "On", rect.transform(), {1, 0.5f}, {-40, 0}, {60, 60});
    Panel(onKnob.gameObject(), kGreen);
    RectTransform& offKnob = Element(scene, "Off", rect.transform(), {0, 0.5f}, {40, 0}, {60, 60});
    Panel(offKnob.gameObject(), kRed);
    Toggle& toggle = rect.gameObject().AddComponent<Toggle>();
    toggle.SetGraphics(&onKnob.gameObject(), &offKnob.gameObject());
    toggle.SetIsOnWithoutNotify(on);
}

void AddControls(Scene& scene, Transform& canvas) {
    AddButton(scene, canvas, "StartButton", {260, -200}, "START", true);
    AddButton(scene, canvas, "LockedButton", {260, -330}, "SPÄTER", false);

    RectTransform& slider = Element(scene, "Slider", canvas, {0, 1}, {260, -450}, {360, 40});
    slider.gameObject().AddComponent<Image>(kInk);
    RectTransform& fill = Element(scene, "Fill", slider.transform(), {0, 0}, {}, {});
    fill.Stretch(4, 4, 4, 4);
    fill.gameObject().AddComponent<Image>(kGreen);
    Slider& value = slider.gameObject().AddComponent<Slider>();
    value.SetFillRect(&fill);
    value.SetValueWithoutNotify(0.6f);

    AddSwitch(scene, canvas, "MusicSwitch", {160, -560}, true);
    AddSwitch(scene, canvas, "SoundsSwitch", {360, -560}, false);

    RectTransform& faded = Element(scene, "FadedPanel", canvas, {1, 1}, {-300, -250}, {400, 200});
    Panel(faded.gameObject(), kPaper);
    faded.gameObject().AddComponent<UiGroup>().SetAlpha(0.5f);
    Label(scene, faded.transform(), "HALB\nSICHTBAR", 40, kInk);
}

void AddLicences(Scene& scene, Transform& canvas) {
    RectTransform& frame = Element(scene, "Licences", canvas, {0.5f, 1}, {0, -420}, {560, 560});
    Panel(frame.gameObject(), kPaper);
    RectTransform& view = Element(scene, "View", frame.transform(), {0, 0}, {}, {});
    view.Stretch(24, 24, 24, 24);
    view.gameObject().AddComponent<Image>(Color::Clear());
    view.gameObject().AddComponent<RectMask>();
    ScrollView& scroll = view.gameObject().AddComponent<ScrollView>();
    RectTransform& content = scene.CreateGameObject("Texts", &view.transform())
                                 .AddComponent<RectTransform>()
                                 .Set({0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 0});
    VerticalLayout& layout = content.gameObject().AddComponent<VerticalLayout>();
    layout.SetSpacing(6);
    layout.SetFitsHeight(true);
    scroll.SetContent(&content);
    const char* lines[] = {
        "Licenses",
        "The pixel font, the panels and the icons are our own work.",
        ("Permission is hereby granted, free of charge, to any person obtaining a copy of this software, "
         "to deal in the software without restriction."),
        "Umlaute: Ä Ö Ü ä ö ü ß - \"quoted\" {0} 12,345 (50%) #1 @ ~ | ;:",
        "THE SOFTWARE IS PROVIDED AS IS, WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED.",
        "This line lies below the fold and is hidden by the mask until the list is scrolled.",
    };
    for (const char* line : lines) {
        RectTransform& rect =
            scene.CreateGameObject("Line", &content.transform()).AddComponent<RectTransform>();
        Text& text = rect.gameObject().AddComponent<Text>(line, 30.0f, FontStyle::Plain);
        text.SetColor(kInk);
        text.SetVerticalOverflow(VerticalOverflow::Overflow);
    }
    layout.Apply();
}

void AddCarousel(Scene& scene, Transform& canvas) {
    RectTransform& strip = Element(scene, "HeroCarousel", canvas, {0.5f, 0}, {0, 220}, {1920, 360});
    strip.SetAnchors({0, 0}, {1, 0});
    strip.SetSizeDelta({0, 360});
    strip.gameObject().AddComponent<Image>(Color::FromRgba8(38, 43, 68));
    strip.gameObject().AddComponent<RectMask>();
    SnapCarousel& carousel = strip.gameObject().AddComponent<SnapCarousel>();
    RectTransform& content = Element(scene, "Cards", strip.transform(), {0.5f, 0.5f}, {}, {0, 0});
    const char* names[] = {"ORMUND", "SKYE", "TOM", "SHADOW", "LEON"};
    const Color colors[] = {kBlue, kGreen, kRed, kGrey, kPaper};
    for (int i = 0; i < 5; ++i) {
        RectTransform& card = Element(scene, names[i], content.transform(), {0.5f, 0.5f}, {}, {260, 300});
        Panel(card.gameObject(), colors[i]);
        Label(scene, card.transform(), names[i], 40, kInk);
    }
    carousel.SetContent(&content);
    carousel.SetSpacing(320);
    carousel.SetUnselectedScale(0.7f);
    carousel.ScrollTo(1, false);
}

} // namespace

void BuildUiGallery(Scene& scene) {
    scene.CreateGameObject("Main Camera")
        .AddComponent<Camera>()
        .SetBackgroundColor(Color::FromRgba8(58, 68, 102));
    Transform& canvas = scene.CreateGameObject("Ui").AddComponent<Canvas>().transform();
    RectTransform& title = Element(scene, "Title", canvas, {0.5f, 1}, {0, -70}, {1600, 100});
    Label(scene, title.transform(), "UI GALLERY - Größe, Übersicht", 80, Color::White());
    AddControls(scene, canvas);
    AddLicences(scene, canvas);
    AddCarousel(scene, canvas);
}

} // namespace quorvale
