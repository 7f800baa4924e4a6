/*
 * Lays out one canvas with samples of the interface widgets: buttons, a slider, switches, a faded
 * panel, a scrolling text list and a carousel. BuildUiGallery makes the camera and canvas, and the
 * helpers then hang their elements below the transform they are given. Nothing here reacts to a
 * click or a changed value, as no handler does any work. Within a widget the parts are built first
 * and handed to the controlling component afterwards.
 */
#include "game/scenes/dev/UiGallery.h"

#include "engine/render/Camera.h"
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
#include "game/ui/common/UiKit.h"

#include <string>

namespace quorvale {
namespace {

using namespace engine;

// Anchored to the parent's top left corner, so a negative y moves down: the two buttons at -200
// and -330 stand one below the other with 20 units between them. The empty argument leaves the
// button without an action.
void AddButton(Transform& parent, const std::string& name, Vec2 position, const std::string& text,
               bool interactable) {
    RectTransform& rect =
        ui::Element(parent, name, {.anchor = {0, 1}, .position = position, .size = {360, 110}});
    ui::AddPanel(rect.gameObject(), {.color = palette::kBlue});
    ui::AddButton(rect, text, {}).SetInteractable(interactable);
}

// Builds both knobs, anchored to opposite ends of the panel, and leaves it to the toggle to choose
// between them.
void AddSwitch(Transform& parent, const std::string& name, Vec2 position, bool on) {
    RectTransform& rect =
        ui::Element(parent, name, {.anchor = {0, 1}, .position = position, .size = {160, 80}});
    ui::AddPanel(rect.gameObject(), {.color = palette::kSilver});
    RectTransform& onKnob =
        ui::Element(rect.transform(), "On", {.anchor = {1, 0.5f}, .position = {-40, 0}, .size = {60, 60}});
    ui::AddPanel(onKnob.gameObject(), {.color = palette::kGrass});
    RectTransform& offKnob =
        ui::Element(rect.transform(), "Off", {.anchor = {0, 0.5f}, .position = {40, 0}, .size = {60, 60}});
    ui::AddPanel(offKnob.gameObject(), {.color = palette::kRose});
    Toggle& toggle = rect.gameObject().AddComponent<Toggle>();
    toggle.SetGraphics(&onKnob.gameObject(), &offKnob.gameObject());
    // Comes after SetGraphics so that the toggle already knows its knobs when it takes its first
    // state.
    toggle.SetIsOnWithoutNotify(on);
}

void AddControls(Transform& canvas) {
    AddButton(canvas, "StartButton", {260, -200}, "START", true);
    AddButton(canvas, "LockedButton", {260, -330}, "SPÄTER", false);

    RectTransform& slider =
        ui::Element(canvas, "Slider", {.anchor = {0, 1}, .position = {260, -450}, .size = {360, 40}});
    slider.gameObject().AddComponent<Image>(palette::kNight);
    RectTransform& fill = ui::Filled(slider.transform(), "Fill", 4);
    fill.gameObject().AddComponent<Image>(palette::kGrass);
    Slider& value = slider.gameObject().AddComponent<Slider>();
    // The slider is given its fill before its value, so there is a bar to show the 0.6 on.
    value.SetFillRect(&fill);
    value.SetValueWithoutNotify(0.6f);

    AddSwitch(canvas, "MusicSwitch", {160, -560}, true);
    AddSwitch(canvas, "SoundsSwitch", {360, -560}, false);

    RectTransform& faded =
        ui::Element(canvas, "FadedPanel", {.anchor = {1, 1}, .position = {-300, -250}, .size = {400, 200}});
    ui::AddPanel(faded.gameObject(), {.color = palette::kSkin});
    // The alpha sits on the group and not on the panel's colour, so that it fades the panel and
    // the label below it together.
    faded.gameObject().AddComponent<UiGroup>().SetAlpha(0.5f);
    ui::Label(faded.transform(), "HALB\nSICHTBAR", {.color = palette::kNight});
}

// Four levels are nested here: the frame draws the panel, the view inside it clips and scrolls,
// the content moves within the view, and each line is a child of the content.
void AddLicences(Scene& scene, Transform& canvas) {
    RectTransform& frame =
        ui::Element(canvas, "Licences", {.anchor = {0.5f, 1}, .position = {0, -420}, .size = {560, 560}});
    ui::AddPanel(frame.gameObject(), {.color = palette::kSkin});
    RectTransform& view = ui::Filled(frame.transform(), "View", 24);
    // Fully transparent, so that the frame's panel stays visible behind the text.
    view.gameObject().AddComponent<Image>(Color::Clear());
    view.gameObject().AddComponent<RectMask>();
    ScrollView& scroll = view.gameObject().AddComponent<ScrollView>();
    // Stretched across the view's width and held at its top edge, with the pivot at the top as
    // well. It starts with no height and grows downwards when the layout fits it to the lines.
    RectTransform& content = scene.CreateGameObject("Texts", &view.transform())
                                 .AddComponent<RectTransform>()
                                 .Set({0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 0});
    VerticalLayout& layout = content.gameObject().AddComponent<VerticalLayout>();
    layout.SetSpacing(6);
    layout.SetFitsHeight(true);
    scroll.SetContent(&content);
    // The samples cover different cases: a short line, paragraphs long enough to wrap, umlauts and
    // punctuation, and a last line meant to start out of sight.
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
        // Vertical overflow is allowed so that a long paragraph is not cut to the height its
        // rectangle happens to have.
        ui::AddText(rect.gameObject(), line,
                    {.size = 30.0f,
                     .color = palette::kNight,
                     .alignment = TextAnchor::UpperLeft,
                     .font = FontStyle::Plain,
                     .vertical = VerticalOverflow::Overflow});
    }
    // Called once all lines exist, because lines added later would not be part of this pass.
    layout.Apply();
}

void AddCarousel(Transform& canvas) {
    RectTransform& strip =
        ui::Element(canvas, "HeroCarousel", {.anchor = {0.5f, 0}, .position = {0, 220}, .size = {1920, 360}});
    // Replaces the anchor given above: the strip now spans the canvas from side to side along the
    // bottom. With a width delta of 0 it takes the parent's width instead of the 1920, and 360
    // remains as its height.
    strip.SetAnchors({0, 0}, {1, 0});
    strip.SetSizeDelta({0, 360});
    strip.gameObject().AddComponent<Image>(palette::kNight);
    strip.gameObject().AddComponent<RectMask>();
    SnapCarousel& carousel = strip.gameObject().AddComponent<SnapCarousel>();
    RectTransform& content = ui::Element(strip.transform(), "Cards", {});
    const char* names[] = {"ORMUND", "SKYE", "TOM", "SHADOW", "LEON"};
    const Color colors[] = {palette::kBlue, palette::kGrass, palette::kRose, palette::kSilver,
                            palette::kSkin};
    // The count is written out, so names and colours must both hold at least five entries. A new
    // card needs a row in each and a higher limit here.
    for (int i = 0; i < 5; ++i) {
        RectTransform& card = ui::Element(content.transform(), names[i], {.size = {260, 300}});
        ui::AddPanel(card.gameObject(), {.color = colors[i]});
        ui::Label(card.transform(), names[i], {.color = palette::kNight});
    }
    carousel.SetContent(&content);
    // Cards are 260 wide, so a spacing of 320 leaves 60 between two at full size. The scale of 0.7
    // shrinks the unselected ones to 182.
    carousel.SetSpacing(320);
    carousel.SetUnselectedScale(0.7f);
    // Comes last, since the place to scroll to depends on the content and spacing set before.
    carousel.ScrollTo(1, false);
}

} // namespace

void BuildUiGallery(Scene& scene) {
    scene.CreateGameObject("Main Camera").AddComponent<Camera>().SetBackgroundColor(palette::kIndigo);
    Transform& canvas = scene.CreateGameObject("Ui").AddComponent<Canvas>().transform();
    RectTransform& title =
        ui::Element(canvas, "Title", {.anchor = {0.5f, 1}, .position = {0, -70}, .size = {1600, 100}});
    ui::Label(title.transform(), "UI GALLERY - Größe, Übersicht", {.size = 80});
    AddControls(canvas);
    AddLicences(scene, canvas);
    AddCarousel(canvas);
}

} // namespace quorvale
