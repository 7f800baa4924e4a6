/*
 * Builds the shop's interface from canvas elements, and also the rewarded-video offer that the
 * menu shows. BuildShopLayout puts the backdrop straight on a full-screen root and the rest in a
 * fitted safe area, then returns the root so that AddShopDialogs can lay its holder over both. The
 * parts are tied to the managers by object names and by a look-up at press time, because the
 * shop's manager is created after the layout. AddRewardedVideos serves the menu instead, and
 * connects the loading of ads to its manager.
 */
#include "game/scenes/ShopLayout.h"

#include "assets/Palette.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menu/MenuManager.h"
#include "game/menu/OkayDialogController.h"
#include "game/scenes/AppSettings.h"
#include "game/scenes/MenuDialogsLayout.h"
#include "game/scenes/MenuLayoutWidgets.h"
#include "game/shop/AdsManager.h"
#include "game/shop/RewardedAdButton.h"
#include "game/shop/ShareButton.h"
#include "game/shop/ShopDialogsController.h"
#include "game/shop/ShopManager.h"
#include "game/ui/common/Loc.h"
#include "game/ui/common/SafeArea.h"
#include "game/ui/common/TextLocalizer.h"
#include "game/ui/common/UiKit.h"

#include <cmath>
#include <string>

namespace quorvale {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Transform;
using engine::Vec2;

// Canvas units per texel of the shop's art, the same as the interface's panels.
constexpr float kTexel = 6.0f;
constexpr float kInset = 40.0f;
// A wall tile is 32 texels square, so 32 * 6 = 192 canvas units a side.
constexpr float kWallTile = 32 * kTexel;
// The awning's tile is half as high as it is wide: 192 by 96 units. The sign, back button and coin
// counter take their distance from the top from this height.
constexpr Vec2 kAwningTile{32 * kTexel, 16 * kTexel};
constexpr float kCounterHeight = 150.0f;
constexpr Vec2 kDialogSize{1180.0f, 760.0f};
// Wide and tall enough for every screen the canvas allows.
constexpr Vec2 kLargestCanvas{2560.0f, 1080.0f};
// More than any unsafe edge, in the safe area's units; whole stripes, so that they keep their
// places on the screen.
constexpr float kBleed = 2 * kAwningTile.x;

// The menu's offer waits between its shop and start buttons, below the cards of both sections.
constexpr Vec2 kMenuOfferAnchor{0.5f, 0.0f};
constexpr Vec2 kMenuOfferPosition{0.0f, kInset};
constexpr Vec2 kOfferSize{360.0f, 150.0f};

// The order is that of the cells in Textures/shop_icons, since Icon turns the value into an
// offset. Moving an entry without changing the texture would show the wrong picture.
enum ShopIcon { VIDEO, SHARE, COINS, BACK };

engine::Sprite Icon(ShopIcon icon) {
    auto texture = engine::Resources::Load<engine::Texture>("Textures/shop_icons");
    // Cells are 32 texels wide in a single row, so COINS, with value 2, starts at x = 64.
    return engine::Sprite::Create(texture, {static_cast<int>(icon) * 32, 0, 32, 32});
}

engine::Sprite Whole(const char* path) {
    return engine::Sprite::Whole(engine::Resources::Load<engine::Texture>(path));
}

// An image that never catches pointers, so that a tap on an icon or a tile goes to whatever lies
// beneath it, such as the button the icon decorates.
Image& Decoration(GameObject& object, const engine::Sprite& sprite, Color tint = palette::kWhite) {
    auto& image = object.AddComponent<Image>(sprite, tint);
    image.SetRaycastTarget(false);
    return image;
}

// Shares its name with the menu's AddIcon from MenuLayoutWidgets.h; the type of the icon picks the
// overload. This one draws from the shop's sheet and takes a full place instead of a size.
RectTransform& AddIcon(Transform& parent, ShopIcon icon, const ui::Place& place) {
    RectTransform& rect = ui::Element(parent, "Icon", place);
    Decoration(rect.gameObject(), Icon(icon));
    return rect;
}

// Copies of one tile from the lower-left corner of the parent, `rows` high, across `width`.
void Tile(Transform& parent, const char* name, const engine::Sprite& sprite, Vec2 tile, Vec2 anchor, int rows,
          float width = kLargestCanvas.x) {
    // Rounded up so that no gap is left at the right: 2560 / 192 is 13.3, which gives 14 columns
    // reaching 2688. The surplus runs past the edge.
    const int columns = static_cast<int>(std::ceil(width / tile.x));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // The pivot's height follows the anchor's, so the first row lies against the anchored
            // edge. From a top anchor (y = 1) further rows go down, from a bottom anchor (y = 0)
            // they go up.
            RectTransform& rect =
                ui::Element(parent, name,
                            {.anchor = anchor,
                             .pivot = {0, anchor.y},
                             .position = {column * tile.x, (anchor.y > 0.5f ? -row : row) * tile.y},
                             .size = tile});
            Decoration(rect.gameObject(), sprite);
        }
    }
}

// Layers are added from back to front: plain wall, planks, then the counter. None of them catches
// pointers.
void AddBackdrop(Transform& root) {
    RectTransform& wall = ui::Filled(root, "Wall");
    wall.gameObject().AddComponent<Image>(palette::kBark).SetRaycastTarget(false);
    // 1080 / 192 is 5.6, so 6 rows of 14 planks cover the largest canvas, 84 tiles in all.
    Tile(wall.transform(), "Planks", Whole("Textures/shop_wall"), {kWallTile, kWallTile}, {0, 0},
         static_cast<int>(std::ceil(kLargestCanvas.y / kWallTile)));
    // One texel lower than the screen's bottom and one wider on each side than the largest canvas,
    // so that the outline there falls outside the view and only the top edge shows it.
    RectTransform& counter = ui::Element(root, "Counter",
                                         {.anchor = {0.5f, 0.0f},
                                          .pivot = {0.5f, 0.0f},
                                          .position = {0, -kTexel},
                                          .size = {kLargestCanvas.x + 2 * kTexel, kCounterHeight}});
    RectTransform& top =
        ui::AddBlock(counter, {.face = palette::kOchre, .outline = kTexel, .catchesPointers = false});
    RectTransform& front = ui::Filled(top.transform(), "Front");
    // Shifted down by three texels, so that a strip of the ochre face stays visible above the
    // leather as the counter's top.
    front.Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -3 * kTexel}, {0, -3 * kTexel});
    front.gameObject().AddComponent<Image>(palette::kLeather).SetRaycastTarget(false);
}

// The awning hangs at the top of the safe area, over the sign, and runs on under any unsafe edge
// at the sides.
void AddAwning(Transform& safe) {
    // The bleed is added on both sides: 2560 + 2 * 384 = 3328 units, covered by 18 stripes.
    // Starting 384 units, exactly two tiles, left of the safe area keeps a stripe's edge on the
    // safe area's own left edge.
    const float width = kLargestCanvas.x + 2 * kBleed;
    RectTransform& awning = ui::Element(
        safe, "Awning",
        {.anchor = {0.0f, 1.0f}, .pivot = {0, 1}, .position = {-kBleed, 0}, .size = {width, kAwningTile.y}});
    Tile(awning.transform(), "Stripe", Whole("Textures/shop_awning"), kAwningTile, {0, 1}, 1, width);
}

// The offset of -96 + 6 = -90 lets the sign overlap the awning by one texel, so that no gap opens
// between them.
void AddSign(Transform& root) {
    RectTransform& sign = ui::Element(root, "Sign",
                                      {.anchor = {0.5f, 1.0f},
                                       .pivot = {0.5f, 1.0f},
                                       .position = {0, -kAwningTile.y + kTexel},
                                       .size = {400, 150}});
    RectTransform& face =
        ui::AddBlock(sign, {.face = palette::kBark, .outline = kTexel, .catchesPointers = false});
    // The orange copy lies one texel lower and is added first, so it shows as a shadow under the
    // yellow one.
    ui::Label(face.transform(), "", ui::Caption(96, palette::kOrange), {0, -kTexel});
    ui::Label(face.transform(), "", ui::Caption(96, palette::kYellow));
    // Both copies get the same key; with only one of them localised, the shadow would no longer
    // match the text.
    for (engine::Text* label : face.gameObject().GetComponentsInChildren<engine::Text>()) {
        label->gameObject().AddComponent<TextLocalizer>("menu_button_shop");
    }
}

void AddBackButton(Transform& root) {
    // BuildShopScene looks this object up by its name to connect the back key, and expects the
    // Button on this outer object, not on the face.
    RectTransform& rect = ui::Element(root, "BackButton",
                                      {.anchor = {0.0f, 1.0f},
                                       .pivot = {0.0f, 1.0f},
                                       .position = {kInset, -kAwningTile.y - kInset},
                                       .size = {440, 150}});
    RectTransform& face = ui::AddBlock(rect, {.face = palette::kBlue, .outline = kTexel});
    AddIcon(face.transform(), BACK,
            {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {12, 0}, .size = {120, 120}});
    engine::Button& button = rect.gameObject().AddComponent<engine::Button>();
    RectTransform& caption =
        ui::Element(face.transform(), "Caption",
                    {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {136, 0}, .size = {280, 120}});
    ui::AddText(caption.gameObject(), "", ui::Caption(56, palette::kWhite));
    caption.gameObject().AddComponent<TextLocalizer>("shop_button_back");
    // The manager is looked up at each press, because it does not exist yet when the layout is
    // built. Without one, the press does nothing.
    button.onClick.AddListener([] {
        if (ShopManager* manager = ShopManager::Get()) {
            manager->OnPressBackButton();
        }
    });
}

// Mirrors the back button in the opposite corner, with the same size and distance from the edges.
void AddCoinCounter(Transform& root) {
    RectTransform& rect = ui::Element(root, "CoinCounter",
                                      {.anchor = {1.0f, 1.0f},
                                       .pivot = {1.0f, 1.0f},
                                       .position = {-kInset, -kAwningTile.y - kInset},
                                       .size = {440, 150}});
    RectTransform& face =
        ui::AddBlock(rect, {.face = palette::kNight, .outline = kTexel, .catchesPointers = false});
    AddIcon(face.transform(), COINS,
            {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {12, 0}, .size = {120, 120}});
    // The manager finds the counter by this name, so it must stay the one ShopManager declares.
    // The text reads 0 until it is set.
    RectTransform& text =
        ui::Element(face.transform(), ShopManager::COINS_TEXT_NAME,
                    {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .position = {-24, 0}, .size = {280, 120}});
    ui::AddText(text.gameObject(), "0", ui::Caption(64, palette::kYellow, engine::TextAnchor::MiddleRight));
}

// The card of the one-time share reward; the ShareButton hides it for good once it has paid.
void AddShareCard(Transform& root) {
    RectTransform& card = ui::Element(root, "ShareCard", {.position = {0, -70}, .size = {640, 620}});
    ui::AddPanel(card.gameObject(), {.color = palette::kSand, .texel = kTexel});
    RectTransform& header =
        ui::Element(card.transform(), "Header",
                    {.anchor = {0.5f, 1.0f}, .pivot = {0.5f, 1.0f}, .position = {0, -14}, .size = {560, 84}});
    ui::AddText(header.gameObject(), "", ui::Caption(72, palette::kBark));
    header.gameObject().AddComponent<TextLocalizer>("shop_text_rewarded_ad");
    AddIcon(card.transform(), SHARE, {.position = {0, 105}, .size = {192, 192}});
    // The row is 560 wide: the coin spans 40 to 136 and the amount 160 to 520, which leaves 40
    // free at both ends.
    RectTransform& reward =
        ui::Element(card.transform(), "Reward", {.position = {0, -35}, .size = {560, 100}});
    AddIcon(reward.transform(), COINS,
            {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {40, 0}, .size = {96, 96}});
    RectTransform& amount =
        ui::Element(reward.transform(), "Amount",
                    {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {160, 0}, .size = {360, 100}});
    // Built in place: GCC 12 at -O3 misreads a literal joined to a string as an overlapping copy.
    std::string rewardText = Loc::FormatNumber(ShareButton::SHARE_REWARD, 0);
    rewardText.insert(rewardText.begin(), '+');
    ui::AddText(amount.gameObject(), rewardText,
                ui::Caption(72, palette::kBark, engine::TextAnchor::MiddleLeft));
    RectTransform& buttonRect =
        ui::Element(card.transform(), "ShareButton",
                    {.anchor = {0.5f, 0.0f}, .pivot = {0.5f, 0.0f}, .position = {0, 40}, .size = {520, 150}});
    ui::AddBlock(buttonRect, {.face = palette::kBlue, .outline = kTexel});
    engine::Button& button = ui::AddButton(buttonRect, "", ui::Caption(72, palette::kWhite));
    buttonRect.gameObject().AddComponent<TextLocalizer>("shop_text_share");
    // The component sits on the card and is handed the button, so hiding its own object takes away
    // the header, the reward and the button together.
    card.gameObject().AddComponent<ShareButton>(button);
}

} // namespace

void AddShopDialogs(Transform& root) {
    // The name lets BuildShopScene find the holder again and attach the back key's controller to
    // it.
    RectTransform& holder = ui::Filled(root, ShopDialogsController::OBJECT_NAME);
    auto& dialogs = holder.gameObject().AddComponent<ShopDialogsController>();
    // The menu's okay dialog, so that a reward looks the same wherever it is paid.
    dialogs.okayDialog = &AddOkayDialog(holder.transform());
}

Transform& BuildShopLayout(engine::Scene& scene) {
    auto& canvas = scene.CreateGameObject("Canvas").AddComponent<engine::Canvas>();
    Transform& root = ui::Filled(canvas.transform(), "ShopUi").transform();
    AddBackdrop(root);
    // Made after the backdrop so that it is drawn over it. The backdrop stays on the root and so
    // fills the screen beyond the safe area too.
    Transform& safe = ui::FittedSafeArea(root, "SafeArea").transform();
    AddAwning(safe);
    AddSign(safe);
    AddBackButton(safe);
    AddCoinCounter(safe);
    AddShareCard(safe);
    return root;
}

GameObject& AddVideoOffer(Transform& parent, Vec2 anchor, Vec2 position) {
    // The anchor doubles as the pivot, so the position is measured from the matching edge of the
    // offer. With {0.5, 0} and {0, 40}, its bottom edge is centred 40 units above the parent's
    // bottom.
    RectTransform& offer =
        ui::Element(parent, RewardedAdButton::OBJECT_NAME,
                    {.anchor = anchor, .pivot = anchor, .position = position, .size = kOfferSize});
    // The visible card and its Button are a child of the object that carries the RewardedAdButton,
    // so the card can be hidden without switching that component off.
    RectTransform& card = ui::Filled(offer.transform(), "VideoOfferButton");
    ui::AddPanel(card.gameObject(), {.color = palette::kSand, .texel = kTexel});
    card.gameObject().AddComponent<engine::Button>();
    AddIcon(card.transform(), VIDEO,
            {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {12, 0}, .size = {112, 112}});
    // The caption starts where the icon ends: 360 - 12 - 224 = 124 = 12 + 112. A wider icon or
    // caption would make them overlap.
    RectTransform& caption =
        ui::Element(card.transform(), "Caption",
                    {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .position = {-12, 0}, .size = {224, 100}});
    ui::AddText(caption.gameObject(), "", ui::Caption(48, palette::kBark))
        .gameObject()
        .AddComponent<TextLocalizer>("shop_text_rewarded_ad");
    // Added once the card and its button are in place beneath it.
    offer.gameObject().AddComponent<RewardedAdButton>();
    return offer.gameObject();
}

void AddRewardedVideos(engine::Scene& scene, Transform& menuUi, MenuManager& manager) {
    scene.CreateGameObject(AdsManager::OBJECT_NAME)
        .AddComponent<AdsManager>(
            AdsManager::AdUnitIds{AppSettings::kRewardedAdIdAndroid, AppSettings::kRewardedAdIdIos});
    // Only the function is stored here; no loading starts until the manager calls it.
    // BuildMenuScene still has the manager switched off at this point.
    manager.loadAdsInBackground = &AdsManager::LoadInBackground;
    AddVideoOffer(menuUi, kMenuOfferAnchor, kMenuOfferPosition);
}

} // namespace quorvale
