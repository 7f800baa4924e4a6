/*
 * Builds the menu's dialogs: quests, settings, licences, two rating questions and a plain message.
 * AddDialogFrame makes the shared frame under a switched-off root and gives the new controller its
 * close buttons and title; the function for a single dialog then reaches the panel through
 * DialogPanel and puts its own contents there. BuildMenuDialogs runs these functions and stores
 * the results in the MenuDialogsController on the holder. Texts start empty and are filled later,
 * for instance by a TextLocalizer. Places on a panel mostly count from its centre with y upwards,
 * so sizes and offsets depend on each other and have to be changed together.
 */
#include "game/scenes/MenuDialogsLayout.h"

#include "assets/Palette.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayout.h"
#include "game/menu/LicensesDialog.h"
#include "game/menu/MenuDialogsController.h"
#include "game/menu/OkayDialogController.h"
#include "game/menu/QuestsDialogController.h"
#include "game/menu/QuestsList.h"
#include "game/menu/RatingDialog1.h"
#include "game/menu/RatingDialog2.h"
#include "game/menu/SettingsDialogController.h"
#include "game/menu/SettingsToggleController.h"
#include "game/scenes/AppSettings.h"
#include "game/scenes/ComfortSettingsLayout.h"
#include "game/scenes/DeviceSettingsLayout.h"
#include "game/scenes/MenuLayoutWidgets.h"
#include "game/ui/common/SafeArea.h"
#include "game/ui/common/TextLocalizer.h"
#include "game/ui/common/UiKit.h"

namespace quorvale {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using engine::Vec2;

constexpr float kTitleFontSize = 72.0f;
constexpr float kTextFontSize = 40.0f;
constexpr float kButtonFontSize = 52.0f;
// The title's width depends on this too: it gives up this much at both ends of the panel.
constexpr float kCloseSize = 110.0f;
// Three of these fit side by side in a message dialog: at x -370, 0 and 370 they leave 30 units
// between them and reach 540 of the panel's 590 to either side.
constexpr Vec2 kButtonSize{340.0f, 130.0f};
constexpr Vec2 kMessageDialogSize{1180.0f, 760.0f};
// The welcome and the rewards: room for the long German welcome at every aspect, within a 4:3 canvas.
constexpr Vec2 kOkayDialogSize{1360.0f, 900.0f};
// Centred at y 30 this spans 310 down to -250. It starts where the title's box ends (450 - 90 - 50
// = 310) and stops 30 units above the close button.
constexpr Vec2 kOkayMessageSize{1240.0f, 560.0f};
// "SCHLIESSEN" stays within the face.
constexpr Vec2 kOkayButtonSize{460.0f, 130.0f};
constexpr float kOkayButtonFontSize = 48.0f;
// The settings: six rows, the imprint and licence links and the credit, as tall as the canvas
// allows with a little margin.
constexpr Vec2 kSettingsSize{1000.0f, 1040.0f};
constexpr Vec2 kSettingRowSize{820.0f, 100.0f};
// Rows are 100 high, so 8 units stay free between them.
constexpr float kRowPitch = 108.0f;
// The first row's upper edge lies at 366, 14 units below the title's box, which ends at 520 - 90 -
// 50 = 380.
constexpr float kFirstRowY = 316.0f;
// Puts the fourth row at 316 - 324 - 16 = -24. The sixth is then centred at -240 and ends at -290,
// 20 units above the links.
constexpr float kComfortGap = 16.0f;
// The switch takes 170 units and an inset of 30 (kRowSwitch), so the label's box ends 60 units
// before it. The label overflows instead of wrapping, so a longer text runs on towards the switch.
constexpr float kSwitchRowLabelRight = 260.0f;
constexpr Vec2 kLinkSize{420.0f, 100.0f};
// Half a link's width plus 15, so the two links stand 30 units apart.
constexpr float kLinkX = 225.0f;
constexpr float kSettingLabelFontSize = 44.0f;
constexpr float kLinksY = -360.0f;
// The credit's box is 60 high and spans -432 to -492, between the links' lower edge at -410 and
// the panel's at -520.
constexpr float kMadeByY = -462.0f;
// "99,999 / 100,000" at its widest.
constexpr float kQuestProgressWidth = 380.0f;
// AddDialogFrame creates objects under these two names and DialogPanel finds them again by the
// same names.
constexpr const char* kReachableName = "Reachable";
constexpr const char* kPanelName = "Panel";

// Leaves anchor and pivot at their defaults, so `position` runs from the parent's centre to the
// element's centre. Elements tied to an edge or corner use ui::Element directly.
RectTransform& Place(Transform& parent, const std::string& name, Vec2 position, Vec2 size) {
    return ui::Element(parent, name, {.position = position, .size = size});
}

// The text comes back empty: the rating dialogs attach a TextLocalizer to it, while the okay
// dialog keeps a pointer so that its message can be set later.
engine::Text& AddMessage(Transform& panel, Vec2 size, float y) {
    return AddDialogText(panel, "MessageText", y, size, kTextFontSize, palette::kIce);
}

// Adds no listener; the caller stores the returned button in its dialog's controller.
engine::Button& AddButtonAt(Transform& panel, const std::string& name, Vec2 position, engine::Color face,
                            const char* key) {
    return AddTextButton(Place(panel, name, position, kButtonSize), face, key, kButtonFontSize);
}

RatingDialog1& AddRatingDialog1(Transform& holder) {
    auto& dialog =
        AddDialog<RatingDialog1>(holder, "RatingDialog1", kMessageDialogSize, "menu_text_rating_dialog_1");
    Transform& panel = DialogPanel(dialog);
    AddMessage(panel, {1020.0f, 420.0f}, 20.0f)
        .gameObject()
        .AddComponent<TextLocalizer>("menu_text_rating_dialog_1_message");
    // With centres at 200 and -200 and a width of 340, the inner edges lie at 30 and -30, which
    // leaves 60 units between the two buttons.
    dialog.yesButton = &AddButtonAt(panel, "YesButton", {200.0f, -280.0f}, palette::kTeal, "generic_yes");
    dialog.noButton = &AddButtonAt(panel, "NoButton", {-200.0f, -280.0f}, palette::kRed, "generic_no");
    return dialog;
}

RatingDialog2& AddRatingDialog2(Transform& holder) {
    auto& dialog =
        AddDialog<RatingDialog2>(holder, "RatingDialog2", kMessageDialogSize, "menu_text_rating_dialog_2");
    Transform& panel = DialogPanel(dialog);
    AddMessage(panel, {1020.0f, 420.0f}, 20.0f)
        .gameObject()
        .AddComponent<TextLocalizer>("menu_text_rating_dialog_2_message");
    RectTransform& stars = Place(panel, "Stars", {0, 215.0f}, {420.0f, 90.0f});
    // The centres come to -168, -84, 0, 84 and 168. Icons 72 wide leave 12 units between them and
    // fill 408 of the row's 420.
    for (int i = 0; i < 5; ++i) {
        // The slot has no size and only marks the star's centre; the icon brings its own.
        RectTransform& slot =
            Place(stars.transform(), "Star", {(static_cast<float>(i) - 2.0f) * 84.0f, 0}, {});
        AddIcon(slot.transform(), MenuIcon::STAR, 72.0f).SetColor(palette::kYellow);
    }
    dialog.yesButton = &AddButtonAt(panel, "YesButton", {370.0f, -280.0f}, palette::kTeal, "generic_yes");
    dialog.laterButton = &AddButtonAt(panel, "LaterButton", {0, -280.0f}, palette::kBlue, "generic_later");
    dialog.noButton = &AddButtonAt(panel, "NoButton", {-370.0f, -280.0f}, palette::kRed, "generic_no");
    return dialog;
}

// The rows differ only in place, label and `type`, which tells the controller on the row which
// setting it stands for.
void AddSettingsRow(Transform& panel, const char* name, float y, const char* key, SettingsToggleType type) {
    RectTransform& row = AddSettingRow(panel, name, y, key, kSwitchRowLabelRight);
    AddSwitch(row, kRowSwitch);
    row.gameObject().AddComponent<SettingsToggleController>(type);
}

SettingsDialogController& AddSettingsDialog(Transform& holder) {
    auto& dialog =
        AddDialog<SettingsDialogController>(holder, "SettingsDialog", kSettingsSize, "menu_text_settings");
    dialog.imprintUrl = AppSettings::kImprintUrl;
    Transform& panel = DialogPanel(dialog);
    AddSettingsRow(panel, "MusicRow", kFirstRowY, "menu_text_music", SettingsToggleType::MUSIC);
    AddSettingsRow(panel, "SoundsRow", kFirstRowY - kRowPitch, "menu_text_sounds",
                   SettingsToggleType::SOUNDS);
    AddSettingsRow(panel, "LeftHandedRow", kFirstRowY - 2 * kRowPitch, "menu_text_lefthanded",
                   SettingsToggleType::SWAP_CONTROLS);
    // A little apart from the three switches above, as a group of their own.
    AddComfortSettings(panel, kFirstRowY - 3 * kRowPitch - kComfortGap, kRowPitch);
    // The listener holds the dialog weakly, so a press that arrives after the dialog is gone does
    // nothing.
    const engine::Weak<SettingsDialogController> settings(&dialog);
    RectTransform& imprint = Place(panel, "ImprintButton", {-kLinkX, kLinksY}, kLinkSize);
    AddIconButton(imprint, palette::kViolet, MenuIcon::IMPRINT, "menu_text_imprint", 44.0f)
        .onClick.AddListener([settings] {
            if (settings) {
                settings->OpenImprintUrl();
            }
        });
    RectTransform& licenses = Place(panel, "LicensesButton", {kLinkX, kLinksY}, kLinkSize);
    AddIconButton(licenses, palette::kViolet, MenuIcon::LICENSES, "menu_text_licenses", 44.0f)
        .onClick.AddListener([] {
            // Looked up at the press, not captured: the licences dialog is built after this one,
            // so there is nothing to point to yet.
            if (MenuDialogsController* dialogs = MenuDialogsController::Get()) {
                dialogs->ShowLicensesDialog();
            }
        });
    AddDialogText(panel, "MadeBy", kMadeByY, {900.0f, 60.0f}, 36.0f, palette::kSilver)
        .gameObject()
        .AddComponent<TextLocalizer>("menu_text_made_by");
    AddDeviceSettings(dialog);
    return dialog;
}

// The scrolling part is nested: the page is the light sheet, the view inside it clips, and the
// texts object is the content that moves. The page spans 320 to -420, 20 units below the title's
// box.
LicensesDialog& AddLicensesDialog(engine::Scene& scene, Transform& holder) {
    auto& dialog =
        AddDialog<LicensesDialog>(holder, "LicensesDialog", {1500.0f, 960.0f}, "menu_text_licenses");
    dialog.licensesFile = AppSettings::kLicensesFile;
    Transform& panel = DialogPanel(dialog);
    RectTransform& page = Place(panel, "Page", {0, -50.0f}, {1380.0f, 740.0f});
    ui::AddPanel(page.gameObject(), {.color = palette::kIce, .texel = 6.0f});
    RectTransform& view = ui::Filled(page.transform(), "View", 24.0f);
    // Draws nothing, but unlike the purely decorative images here it stays a raycast target, so a
    // drag that starts between the texts still reaches the scroll view.
    view.gameObject().AddComponent<engine::Image>(engine::Color::Clear());
    view.gameObject().AddComponent<engine::RectMask>();
    auto& scroll = view.gameObject().AddComponent<engine::ScrollView>();
    // Hangs from the view's upper edge at full width and with no height. The layout below sets the
    // height from the content, and the pivot at the top makes it grow downwards.
    RectTransform& texts = scene.CreateGameObject("Texts", &view.transform())
                               .AddComponent<RectTransform>()
                               .Set({0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 0});
    auto& layout = texts.gameObject().AddComponent<engine::VerticalLayout>();
    layout.SetSpacing(4.0f);
    layout.SetFitsHeight(true);
    scroll.SetContent(&texts);
    // The dialog gets the empty content object; what is put beneath it is stacked by the layout, 4
    // units apart.
    dialog.texts = &texts.gameObject();
    return dialog;
}

// Returns a builder, not a row: each call makes a new row under the given parent. The lambda
// captures nothing, so it can be kept for as long as the list needs it. Title and progress start
// empty, and no pointers to the children are handed out, so names and nesting are what a user of
// the row has to go by.
engine::Prefab QuestRow() {
    return [](engine::Scene& scene, Transform* parent) -> GameObject& {
        RectTransform& row = scene.CreateGameObject("QuestRow", parent).AddComponent<RectTransform>();
        row.SetSize({1060.0f, 120.0f});
        ui::AddPanel(row.gameObject(), {.color = palette::kNight, .texel = 6.0f});
        RectTransform& title = ui::Element(row.transform(), "Title", {});
        title.Stretch(36, 56, 36, 10);
        ui::AddText(title.gameObject(), "",
                    {.size = 44.0f,
                     .color = palette::kIce,
                     .alignment = engine::TextAnchor::MiddleLeft,
                     .horizontal = engine::HorizontalOverflow::Overflow,
                     .catchesPointers = false});
        // In a row 1060 wide the bar gives up 36 + 380 + 60 = 476 units and is 584 wide, from 36
        // to 620. The figures begin at 1060 - 36 - 380 = 644, 24 units further on.
        RectTransform& bar = ui::Element(row.transform(), "Bar", {});
        // The bar stops short of the progress figures at its right.
        bar.Set({0, 0}, {1, 0}, {0, 0}, {36.0f, 18.0f}, {-(36.0f + kQuestProgressWidth + 60.0f), 32.0f});
        bar.gameObject().AddComponent<engine::Image>(palette::kSlate).SetRaycastTarget(false);
        // Starts as wide as the whole bar; the share reached is not set here.
        RectTransform& fill = ui::Filled(bar.transform(), "Fill");
        fill.gameObject().AddComponent<engine::Image>(palette::kYellow).SetRaycastTarget(false);
        RectTransform& progress = ui::Element(row.transform(), "Progress", {});
        // Spans 8 to 60 above the row's lower edge and the bar 18 to 50, so both are centred at
        // 34.
        progress.Set({1, 0}, {1, 0}, {1, 0}, {-36.0f, 8.0f}, {kQuestProgressWidth, 52.0f});
        ui::AddText(progress.gameObject(), "",
                    {.size = 34.0f,
                     .color = palette::kYellow,
                     .alignment = engine::TextAnchor::MiddleRight,
                     .horizontal = engine::HorizontalOverflow::Overflow,
                     .catchesPointers = false});
        return row.gameObject();
    };
}

QuestsDialogController& AddQuestsDialog(engine::Scene& scene, Transform& holder) {
    auto& dialog =
        AddDialog<QuestsDialogController>(holder, "QuestsDialog", {1200.0f, 860.0f}, "menu_text_quests");
    Transform& panel = DialogPanel(dialog);
    RectTransform& list = scene.CreateGameObject("QuestsList", &panel).AddComponent<RectTransform>();
    // Hangs 170 units below the panel's upper edge, 30 below the title's box. Its 600 units hold
    // four rows (4 * 120 + 3 * 24 = 552); a fifth would need 696.
    list.Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -170.0f}, {1060.0f, 600.0f});
    auto& layout = list.gameObject().AddComponent<engine::VerticalLayout>();
    layout.SetSpacing(24.0f);
    auto& quests = list.gameObject().AddComponent<QuestsList>();
    quests.rowTemplate = QuestRow();
    // A child of the panel, not of the list, so the list's layout does not move it. It lies over
    // the list's area, and the list gets its object as `doneRow`.
    engine::Text& done =
        AddDialogText(panel, "QuestsDone", -20.0f, {1000.0f, 80.0f}, 52.0f, palette::kYellow);
    done.gameObject().AddComponent<TextLocalizer>("menu_text_quest_all_done");
    quests.doneRow = &done.gameObject();
    return dialog;
}

} // namespace

// Passes no title key, so the title gets no TextLocalizer that could replace a text set through
// `titleText`.
OkayDialogController& AddOkayDialog(Transform& holder) {
    auto& dialog = AddDialog<OkayDialogController>(holder, "OkayDialog", kOkayDialogSize);
    Transform& panel = DialogPanel(dialog);
    dialog.messageText = &AddMessage(panel, kOkayMessageSize, 30.0f);
    dialog.okayButton = &AddTextButton(Place(panel, "OkayButton", {0, -345.0f}, kOkayButtonSize),
                                       palette::kTeal, "generic_close", kOkayButtonFontSize);
    return dialog;
}

// `attach` adds the concrete controller to the root. It lets this function stay out of the header
// while AddDialog picks the type, and AddDialog's cast relies on it returning exactly the
// component it added.
DialogController& AddDialogFrame(Transform& holder, const std::string& name, Vec2 panelSize,
                                 const char* titleKey, DialogController& (*attach)(GameObject&)) {
    RectTransform& root = ui::Filled(holder, name);
    // Switched off before anything is added, so the whole dialog is put together under an inactive
    // root.
    root.gameObject().SetActive(false);
    // Made before the panel, which is therefore drawn over it.
    RectTransform& backdrop = ui::Filled(root.transform(), "ClickOutside");
    backdrop.gameObject().AddComponent<engine::Image>(palette::WithAlpha(palette::kNight, 0.75f));
    auto& outside = backdrop.gameObject().AddComponent<engine::Button>();
    // The backdrop covers the whole screen; the panel stays clear of the unsafe edges.
    RectTransform& reachable = ui::FittedSafeArea(root.transform(), kReachableName);
    RectTransform& panel = ui::Element(reachable.transform(), kPanelName, {.size = panelSize});
    ui::AddPanel(panel.gameObject(), {.color = palette::kIndigo, .texel = 8.0f});
    // The box is 100 high and centred 90 below the panel's upper edge, so it ends 140 below it.
    // Dialogs have to start their contents under that.
    engine::Text& title =
        AddDialogText(panel.transform(), "Title", panelSize.y * 0.5f - 90.0f,
                      {panelSize.x - 2.0f * kCloseSize, 100.0f}, kTitleFontSize, palette::kYellow);
    if (titleKey != nullptr) {
        title.gameObject().AddComponent<TextLocalizer>(titleKey);
    }
    // Anchor and pivot are both the upper right corner, so the button keeps its 30 units to the
    // edges whatever the panel's size.
    RectTransform& close = ui::Element(
        panel.transform(), "CloseButton",
        {.anchor = {1, 1}, .pivot = {1, 1}, .position = {-30.0f, -30.0f}, .size = {kCloseSize, kCloseSize}});
    RectTransform& cross = ui::AddBlock(close, {.face = palette::kRed});
    AddIcon(cross.transform(), MenuIcon::CLOSE, 72.0f);
    auto& closeButton = close.gameObject().AddComponent<engine::Button>();
    // The fields below are filled only after the component exists, so a controller cannot use them
    // in its constructor.
    DialogController& dialog = attach(root.gameObject());
    dialog.closeButton = &closeButton;
    dialog.clickOutsideButton = &outside;
    dialog.titleText = &title;
    return dialog;
}

// Works only for dialogs from AddDialogFrame, as the path follows its nesting: the named safe
// area, the fitted object inside it, then the panel. A change to that nesting has to be made here
// too.
Transform& DialogPanel(DialogController& dialog) {
    return *dialog.transform().Find(kReachableName)->Find(ui::kFittedSafeAreaName)->Find(kPanelName);
}

// Does not catch pointers, so a tap on the text goes to what lies behind it.
engine::Text& AddDialogText(Transform& panel, const std::string& name, float y, Vec2 size, float fontSize,
                            engine::Color color) {
    RectTransform& rect = Place(panel, name, {0, y}, size);
    return ui::AddText(rect.gameObject(), "", {.size = fontSize, .color = color, .catchesPointers = false});
}

RectTransform& AddSettingRow(Transform& panel, const std::string& name, float y, const char* labelKey,
                             float labelRight) {
    RectTransform& row = Place(panel, name, {0, y}, kSettingRowSize);
    ui::AddPanel(row.gameObject(), {.color = palette::kNight, .texel = 6.0f});
    RectTransform& label = ui::Element(row.transform(), "Label", {});
    // With a `labelRight` of 260 the label gets 820 - 40 - 260 = 520 units.
    label.Stretch(40, 0, labelRight, 0);
    ui::AddText(label.gameObject(), "",
                {.size = kSettingLabelFontSize,
                 .color = palette::kIce,
                 .alignment = engine::TextAnchor::MiddleLeft,
                 .horizontal = engine::HorizontalOverflow::Overflow,
                 .catchesPointers = false});
    label.gameObject().AddComponent<TextLocalizer>(labelKey);
    return row;
}

// The returned pointers do not own anything; the objects belong to the scene.
MenuDialogs BuildMenuDialogs(engine::Scene& scene, Transform& ui) {
    RectTransform& holder = ui::Filled(ui, MenuDialogsController::OBJECT_NAME);
    auto& controller = holder.gameObject().AddComponent<MenuDialogsController>();
    Transform& dialogs = holder.transform();
    controller.questsDialog = &AddQuestsDialog(scene, dialogs);
    controller.settingsDialog = &AddSettingsDialog(dialogs);
    // Made after the settings dialog it is opened from, so it is drawn above it.
    controller.licensesDialog = &AddLicensesDialog(scene, dialogs);
    controller.ratingDialog1 = &AddRatingDialog1(dialogs);
    controller.ratingDialog2 = &AddRatingDialog2(dialogs);
    controller.okayDialog = &AddOkayDialog(dialogs);
    return {&dialogs, &controller};
}

} // namespace quorvale
