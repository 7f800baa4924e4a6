#include "game/bot/MenuPlayer.h"

#include "engine/scene/GameObject.h"
#include "game/bot/BotRandom.h"
#include "game/bot/Fingers.h"
#include "game/bot/ScreenView.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace quorvale::bot {
namespace {

// Seconds a person lets a screen settle between taps; carousels snap and dialogs pop meanwhile.
constexpr double kSettleSeconds = 0.45;
constexpr int kSwipeFrames = 12;
// A carousel whose middle card is this near its middle has stopped gliding.
constexpr float kStillPixels = 2.0f;
// A rich player buys a few upgrades in one go, not all of them at once.
constexpr int kUpgradesPerVisit = 3;
constexpr int kUpgradesOnFirstVisit = 14;
constexpr float kHealthFirstChance = 0.3f;
// The share card pays about 4 s after the tap.
constexpr double kShareWaitSeconds = 6.0;
// The house video runs 6 s.
constexpr double kVideoWaitSeconds = 10.0;
constexpr float kLeftHandedChance = 0.25f;

long long Coins(const ScreenView& screen) {
    return NumberIn(screen.TextOf("CoinCounter")).value_or(0);
}

// The card a carousel stands on: the one nearest its middle.
engine::GameObject* CentredCard(const ScreenView& screen, const char* carousel, const char* card) {
    engine::GameObject* row = screen.Shown(carousel);
    const std::optional<engine::Rect> rowRect = screen.RectOf(carousel);
    if (row == nullptr || !rowRect) {
        return nullptr;
    }
    engine::GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (engine::GameObject* candidate : ScreenView::ShownBelow(*row, card)) {
        if (const auto rect = ScreenView::RectOf(*candidate)) {
            const float distance = std::fabs(rect->center().x - rowRect->center().x);
            if (distance < bestDistance) {
                bestDistance = distance;
                best = candidate;
            }
        }
    }
    return best;
}

bool Locked(const engine::GameObject& card) {
    return !ScreenView::ShownBelow(card, "Lock").empty();
}

std::optional<long long> PriceOn(const engine::GameObject& card) {
    const std::vector<engine::GameObject*> prices = ScreenView::ShownBelow(card, "PriceText");
    return prices.empty() ? std::nullopt : NumberIn(ScreenView::TextOf(*prices.front()));
}

std::string NameOn(const engine::GameObject& card) {
    const std::vector<engine::GameObject*> names = ScreenView::ShownBelow(card, "NameText");
    return names.empty() ? std::string() : ScreenView::TextOf(*names.front());
}

} // namespace

std::string MenuPlayer::Frame(ScreenView& screen, double now) {
    if (fingers_.busy() || now < nextAt_) {
        return {};
    }
    if (ClosePopUp(screen)) {
        nextAt_ = now + kSettleSeconds;
        return {};
    }
    return script_.Advance(screen, now, kSettleSeconds);
}

bool MenuPlayer::ClosePopUp(ScreenView& screen) {
    // The welcome, a reward or a purchase says OKAY; a request for a rating is put off for later, as
    // its other answer leaves the game for a store page.
    for (const auto& [dialog, answers] : {
             std::pair{"OkayDialog", std::array{"OkayButton", "OkayButton"}},
             std::pair{"RatingDialog1", std::array{"LaterButton", "NoButton"}},
             std::pair{"RatingDialog2", std::array{"LaterButton", "NoButton"}},
         }) {
        if (screen.Shown(dialog) == nullptr) {
            continue;
        }
        for (const char* answer : answers) {
            const std::optional<engine::Rect> rect = screen.RectOf(answer);
            if (rect && screen.Tappable(answer) != nullptr) {
                fingers_.Tap(rect->center());
                return true;
            }
        }
    }
    return false;
}

Script::Step MenuPlayer::Tap(const std::string& name) {
    return [this, name](ScreenView& screen) {
        const std::optional<engine::Rect> rect = screen.RectOf(name);
        if (!rect || screen.Tappable(name) == nullptr) {
            return false;
        }
        fingers_.Tap(rect->center());
        return true;
    };
}

Script::Step MenuPlayer::TapIn(const std::string& dialog, const std::string& name) {
    return [this, dialog, name](ScreenView& screen) {
        const engine::GameObject* root = screen.Shown(dialog);
        if (root == nullptr) {
            return false;
        }
        for (const engine::GameObject* control : ScreenView::ShownBelow(*root, name)) {
            const std::optional<engine::Rect> rect = ScreenView::RectOf(*control);
            if (rect && ScreenView::IsTappable(*control)) {
                fingers_.Tap(rect->center());
                return true;
            }
        }
        return false;
    };
}

Script::Step MenuPlayer::Shows(const std::string& name) {
    return [name](ScreenView& screen) { return screen.Shown(name) != nullptr; };
}

Script::Step MenuPlayer::Gone(const std::string& name) {
    return [name](ScreenView& screen) { return screen.Shown(name) == nullptr; };
}

Script::Step MenuPlayer::InScene(const std::string& name) {
    return [name](ScreenView& screen) { return screen.sceneName() == name; };
}

void MenuPlayer::Swipe(ScreenView& screen, const char* carousel, const char* card, bool towardsFirst) {
    const engine::GameObject* centred = CentredCard(screen, carousel, card);
    const std::optional<engine::Rect> rect = centred != nullptr ? ScreenView::RectOf(*centred) : std::nullopt;
    if (!rect) {
        return;
    }
    const engine::Vec2 centre = rect->center();
    const engine::Vec2 reach{screen.screenSize().x * 0.15f, 0.0f};
    // A finger swiped to the right pulls the earlier cards in.
    fingers_.Swipe(towardsFirst ? centre - reach : centre + reach,
                   towardsFirst ? centre + reach : centre - reach, kSwipeFrames);
}

void MenuPlayer::Plan(int visit) {
    script_.Clear();
    // A run may open on the shop; its BACK leads to the menu.
    script_.Then("for the scene Menu", [this](ScreenView& screen) {
        if (screen.sceneName() == "Shop" && !fingers_.busy()) {
            Tap("BackButton")(screen);
        }
        return screen.sceneName() == "Menu";
    });
    WaitShown("StartButton");
    const bool first = visit == 1;
    if (first || random_.Chance(0.3f)) {
        PlanSettings();
    }
    if (first || random_.Chance(0.3f)) {
        PlanQuests();
    }
    if (first || random_.Chance(0.25f)) {
        PlanShop();
    }
    // Without a screen the house video closes by itself at its end; with one only its own close
    // button does, which the overlay draws outside the scene.
    if (!windowed_ && (first || random_.Chance(0.2f))) {
        PlanVideo();
    }
    // On the first visit the bot swipes on at least once among the heroes (and half the time among
    // the maps), so a short run meets a locked card to buy.
    PlanBrowse("MapTab", "MapCarousel", "MapCard", first && random_.Chance(0.5f));
    PlanBrowse("HeroTab", "HeroCarousel", "HeroCard", first);
    PlanUpgrade(first ? kUpgradesOnFirstVisit : random_.Below(kUpgradesPerVisit + 1));
    PlanStart();
}

void MenuPlayer::PlanSettings() {
    TapNamed("SettingsButton");
    WaitShown("SettingsDialog");
    // Now and then the other hand: the controls change sides from the next round on.
    if (random_.Chance(kLeftHandedChance)) {
        script_.Then("to tap LeftHandedRow", TapIn("SettingsDialog", "LeftHandedRow"));
    }
    TapNamed("LicensesButton");
    WaitShown("LicensesDialog");
    CloseDialog("LicensesDialog");
    CloseDialog("SettingsDialog");
}

void MenuPlayer::PlanQuests() {
    TapNamed("QuestsButton");
    WaitShown("QuestsDialog");
    CloseDialog("QuestsDialog");
}

void MenuPlayer::PlanShop() {
    TapNamed("ShopButton");
    WaitScene("Shop");
    WaitShown("BackButton");
    // Sharing opens a mail program on a desktop with a screen; headless there is none to open.
    if (!windowed_) {
        script_.Then("to share", [this](ScreenView& screen) {
            const std::optional<engine::Rect> rect = screen.RectOf("ShareButton");
            if (rect && screen.Tappable("ShareButton") != nullptr) {
                fingers_.Tap(rect->center());
                const long long before = Coins(screen);
                script_.Soon(
                    "for the share reward", [before](ScreenView& s) { return Coins(s) > before; },
                    kShareWaitSeconds);
            }
            return true;
        });
    }
    TapNamed("BackButton");
    WaitScene("Menu");
    WaitShown("StartButton");
}

void MenuPlayer::PlanVideo() {
    script_.Then("to watch a video", [this](ScreenView& screen) {
        const std::optional<engine::Rect> rect = screen.RectOf("VideoOfferButton");
        if (rect && screen.Tappable("VideoOfferButton") != nullptr) {
            fingers_.Tap(rect->center());
            const long long before = Coins(screen);
            script_.Soon(
                "for the video's reward", [before](ScreenView& s) { return Coins(s) > before; },
                kVideoWaitSeconds);
        }
        return true;
    });
}

void MenuPlayer::PlanBrowse(const char* tab, const char* carousel, const char* card, bool onwards) {
    TapNamed(tab);
    WaitShown(carousel);
    const int swipes = onwards ? 1 + random_.Below(4) : random_.Below(4);
    for (int i = 0; i < swipes; ++i) {
        const bool towardsFirst = !onwards && random_.Chance(0.4f);
        script_.Then("to swipe " + std::string(carousel),
                     [this, carousel, card, towardsFirst](ScreenView& screen) {
                         Swipe(screen, carousel, card, towardsFirst);
                         return true;
                     });
        // A swipe while the cards still glide would not count as one more.
        script_.Then("for " + std::string(carousel) + " to stand still",
                     [carousel, card](ScreenView& screen) {
                         const engine::GameObject* centred = CentredCard(screen, carousel, card);
                         const std::optional<engine::Rect> row = screen.RectOf(carousel);
                         const std::optional<engine::Rect> rect =
                             centred != nullptr ? ScreenView::RectOf(*centred) : std::nullopt;
                         return row && rect && std::fabs(rect->center().x - row->center().x) < kStillPixels;
                     });
    }
    // A locked card in the middle that the coins pay for is bought through its dialog.
    script_.Then("to look at " + std::string(card),
                 [this, carousel = carousel, card = card](ScreenView& screen) {
                     const engine::GameObject* centred = CentredCard(screen, carousel, card);
                     if (centred == nullptr || !Locked(*centred)) {
                         return true;
                     }
                     const std::optional<long long> price = PriceOn(*centred);
                     if (price && *price <= Coins(screen)) {
                         if (const auto rect = ScreenView::RectOf(*centred)) {
                             fingers_.Tap(rect->center());
                             script_.Soon("to see BuyDialog", Shows("BuyDialog"));
                             PlanBuyNow();
                         }
                     }
                     return true;
                 });
}

void MenuPlayer::PlanUpgrade(int count) {
    if (count > 0) {
        script_.Then("to look at the upgrades", UpgradeStep(count));
    }
}

Script::Step MenuPlayer::UpgradeStep(int count) {
    return [this, count](ScreenView& screen) {
        const engine::GameObject* cards = screen.Shown("UpgradeCards");
        if (cards == nullptr) {
            return true;
        }
        const long long coins = Coins(screen);
        std::vector<engine::GameObject*> affordable;
        for (engine::GameObject* button : ScreenView::ShownBelow(*cards, "UpgradeBuyButton")) {
            const std::optional<long long> price = NumberIn(ScreenView::TextOf(*button));
            if (ScreenView::IsTappable(*button) && price && *price <= coins) {
                affordable.push_back(button);
            }
        }
        if (affordable.empty()) {
            return true;
        }
        // Most of all a player wants to last longer: the first card, the hero's health, when it can.
        const engine::GameObject* chosen =
            random_.Chance(kHealthFirstChance)
                ? affordable.front()
                : affordable[static_cast<size_t>(random_.Below(static_cast<int>(affordable.size())))];
        if (const auto rect = ScreenView::RectOf(*chosen)) {
            fingers_.Tap(rect->center());
            script_.Soon("to see BuyDialog", Shows("BuyDialog"));
            PlanBuyNow();
            if (count > 1) {
                script_.Soon("to look at the upgrades", UpgradeStep(count - 1));
            }
        }
        return true;
    };
}

void MenuPlayer::PlanBuyNow() {
    script_.Soon("to tap BuyButton", [this](ScreenView& screen) {
        coinsBeforeBuy_ = Coins(screen);
        return Tap("BuyButton")(screen);
    });
    script_.Soon("to see BuyDialog close", Gone("BuyDialog"));
    script_.Soon("for the coins to drop", [this](ScreenView& screen) {
        if (const long long coins = Coins(screen); coins < coinsBeforeBuy_) {
            ++purchases_;
            coinsAfterPurchase_ = coins;
            return true;
        }
        return false;
    });
}

void MenuPlayer::PlanStart() {
    // A locked card cannot start a round: the bot swipes back to the first cards, which are open.
    for (const auto& [tab, carousel, card] : {std::tuple{"MapTab", "MapCarousel", "MapCard"},
                                              std::tuple{"HeroTab", "HeroCarousel", "HeroCard"}}) {
        TapNamed(tab);
        WaitShown(carousel);
        script_.Then("for an unlocked " + std::string(card),
                     [this, carousel = carousel, card = card](ScreenView& screen) {
                         const engine::GameObject* centred = CentredCard(screen, carousel, card);
                         if (centred != nullptr && Locked(*centred)) {
                             Swipe(screen, carousel, card, true);
                             return false;
                         }
                         return centred != nullptr;
                     });
        const bool isMap = std::string_view(card) == "MapCard";
        script_.Then("to read the name on " + std::string(card),
                     [this, carousel = carousel, card = card, isMap](ScreenView& screen) {
                         const engine::GameObject* centred = CentredCard(screen, carousel, card);
                         if (centred == nullptr || Locked(*centred)) {
                             return false;
                         }
                         (isMap ? map_ : hero_) = NameOn(*centred);
                         return true;
                     });
    }
    TapNamed("StartButton");
    WaitScene("Level");
}

} // namespace quorvale::bot
