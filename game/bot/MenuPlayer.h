#pragma once

#include "game/bot/Script.h"

#include <string>

namespace quorvale::bot {

class BotRandom;
class Fingers;
class ScreenView;

// The bot between rounds: it browses the carousels, buys what the coin counter affords, opens and
// closes the dialogs, visits the shop and finally starts a round with an unlocked hero and map.
class MenuPlayer {
public:
    MenuPlayer(Fingers& fingers, BotRandom& random, bool windowed)
        : fingers_(fingers), random_(random), windowed_(windowed) {}

    // Plans a visit of the menu; the first visit opens every dialog and the shop.
    void Plan(int visit);
    // Plays the visit on; returns what it waited for in vain, or empty.
    std::string Frame(ScreenView& screen, double now);

    const std::string& hero() const { return hero_; }
    const std::string& map() const { return map_; }
    int purchases() const { return purchases_; }
    long long coinsAfterPurchase() const { return coinsAfterPurchase_; }

private:
    // Answers a dialog that came up by itself; true when it tapped.
    bool ClosePopUp(ScreenView& screen);
    void PlanSettings();
    void PlanQuests();
    void PlanShop();
    void PlanVideo();
    // Swipes the carousel a few times (`onwards`: away from the first card, at least once) and buys
    // the locked card it stops on when the coins suffice.
    void PlanBrowse(const char* tab, const char* carousel, const char* card, bool onwards);
    // Buys up to `count` upgrades that the coins pay for.
    void PlanUpgrade(int count);
    Script::Step UpgradeStep(int count);
    void PlanStart();
    // Inserts the buy dialog's BUY and counts a purchase when the coin counter drops.
    void PlanBuyNow();
    // The steps of an errand, to append with Then or to insert with Soon.
    Script::Step Tap(const std::string& name);
    // Taps the control of that name inside the dialog.
    Script::Step TapIn(const std::string& dialog, const std::string& name);
    static Script::Step Shows(const std::string& name);
    static Script::Step Gone(const std::string& name);
    static Script::Step InScene(const std::string& name);
    void TapNamed(const std::string& name) { script_.Then("to tap " + name, Tap(name)); }
    void WaitShown(const std::string& name) { script_.Then("to see " + name, Shows(name)); }
    void WaitGone(const std::string& name) { script_.Then("to see " + name + " close", Gone(name)); }
    void WaitScene(const std::string& name) { script_.Then("for the scene " + name, InScene(name)); }
    void CloseDialog(const std::string& dialog) {
        script_.Then("to close " + dialog, TapIn(dialog, "CloseButton"));
        WaitGone(dialog);
    }
    // Swipes the carousel once, towards the first card or away from it.
    void Swipe(ScreenView& screen, const char* carousel, const char* card, bool towardsFirst);

    Fingers& fingers_;
    BotRandom& random_;
    bool windowed_;
    Script script_;
    // Until the menu was read, as in a run that opens on the level.
    std::string hero_ = "UNKNOWN";
    std::string map_ = "UNKNOWN";
    double nextAt_ = 0.0;
    long long coinsBeforeBuy_ = 0;
    int purchases_ = 0;
    long long coinsAfterPurchase_ = 0;
};

} // namespace quorvale::bot
