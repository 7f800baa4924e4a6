/*
 * Runs one bot step per frame: a change of scene name first resets the player for the new scene,
 * then the scene's name picks who acts. Menu and shop go to the menu player, a level to the round
 * player, and the splash is only waited out. Both players put their touches into the same fingers,
 * which are played once at the end of the frame. Finished rounds, purchases and notices become
 * lines in the summaries stream, flushed at once. A separate watch compares screen digests, and
 * the first failure stops all later frames.
 */
#include "game/bot/ScriptedPlayer.h"

#include "engine/app/Application.h"
#include "engine/scene/Scene.h"
#include "game/bot/RoundSummary.h"
#include "game/bot/ScreenView.h"

namespace quorvale::bot {
namespace {

// Longer than any wait of the game's own (the splash takes under 5 s), far shorter than a soak.
constexpr double kStillSeconds = 30.0;
constexpr double kSplashSeconds = 15.0;
constexpr int kWatchEveryFrames = 30;
// The curtain of a change of scene takes 0.2 s.
constexpr double kMenuShownSeconds = 0.5;

} // namespace

ScriptedPlayer::ScriptedPlayer(uint64_t seed, bool windowed, std::FILE* summaries)
    : random_(seed), menu_(fingers_, random_, windowed), round_(fingers_, random_), summaries_(summaries) {}

// The first reason wins; later calls change nothing. The reason must not be empty, since an empty
// one counts as no failure.
void ScriptedPlayer::Fail(std::string why) {
    if (!failed()) {
        failure_ = std::move(why);
        if (engine::Application* app = engine::Application::Current()) {
            app->Quit();
        }
    }
}

void ScriptedPlayer::EnterScene(const std::string& name, const std::string& previous, double now) {
    sceneSince_ = now;
    // Coming back from the shop continues the plan already under way, so it makes no new one. The
    // previous name is empty only on the first change of scene, which covers a run that starts in
    // the shop.
    if ((name == "Menu" && previous != "Shop") || (name == "Shop" && previous.empty())) {
        menu_.Plan(++menuVisits_);
        menuLinePending_ = true;
    } else if (name == "Level") {
        fingers_.LiftAll();
        round_.Begin(now);
    }
}

void ScriptedPlayer::Frame(engine::Scene& scene, double now) {
    if (failed()) {
        return;
    }
    if (scene.name() != scene_) {
        const std::string previous = scene_;
        scene_ = scene.name();
        EnterScene(scene_, previous, now);
    }
    ScreenView screen(scene);
    if (menuLinePending_ && scene_ == "Menu") {
        // Taken once the curtain is open and before the first tap, so every visit is alike.
        if (now - sceneSince_ >= kMenuShownSeconds) {
            menuLinePending_ = false;
            std::fprintf(summaries_, "bot menu %d: objects %zu, memory %lld, heap %lld\n", rounds_,
                         scene.objectCount(), ResidentKilobytes(), HeapKilobytes());
            std::fflush(summaries_);
        }
    } else if (scene_ == "Menu" || scene_ == "Shop") {
        const std::string missing = menu_.Frame(screen, now);
        if (!missing.empty()) {
            Fail("waited in vain " + missing + " (" + screen.Describe() + ")");
        }
        if (menu_.purchases() > purchasesTold_) {
            purchasesTold_ = menu_.purchases();
            std::fprintf(summaries_, "bot purchase %d: coins %lld\n", purchasesTold_,
                         menu_.coinsAfterPurchase());
            std::fflush(summaries_);
        }
    } else if (scene_ == "Level") {
        const std::optional<RoundResult> result = round_.Frame(screen, now);
        // Taken before the round is counted, hence the + 1: after 4 finished rounds, notice and
        // summary both say round 5.
        if (const std::optional<std::string> notice = round_.TakeNotice()) {
            std::fprintf(summaries_, "bot notice in round %d: %s\n", rounds_ + 1, notice->c_str());
            std::fflush(summaries_);
        }
        if (result) {
            ++rounds_;
            std::fprintf(summaries_, "%s\n",
                         RoundSummaryLine(rounds_, menu_.hero(), menu_.map(), *result).c_str());
            std::fflush(summaries_);
        }
    } else if (scene_ == "Splash") {
        if (now - sceneSince_ > kSplashSeconds) {
            Fail("the splash did not lead to the menu (" + screen.Describe() + ")");
        }
    } else {
        Fail("a scene the bot does not know (" + screen.Describe() + ")");
    }
    Watch(scene, now);
    fingers_.Play();
}

// In a level 2 * 60 + 30 = 150 s, elsewhere 30 s.
double ScriptedPlayer::StillLimit() const {
    // A round that stands still is a stand-off, which the round player ends by quitting: only when
    // that did not help is it the game's fault.
    return scene_ == "Level" ? RoundPlayer::GIVE_UP_SECONDS + kStillSeconds : kStillSeconds;
}

void ScriptedPlayer::Watch(engine::Scene& scene, double now) {
    if (++frames_ % kWatchEveryFrames != 0) {
        return;
    }
    const ScreenView screen(scene);
    const uint64_t fingerprint = screen.Fingerprint();
    if (fingerprint != lastFingerprint_) {
        lastFingerprint_ = fingerprint;
        // The clock restarts only when a sampled digest differs, so a change of scene does not
        // reset it by itself.
        stillSince_ = now;
    } else if (now - stillSince_ > StillLimit()) {
        Fail("nothing on the screen changed for " + std::to_string(static_cast<int>(StillLimit())) + " s (" +
             screen.Describe() + ")");
    }
}

} // namespace quorvale::bot
