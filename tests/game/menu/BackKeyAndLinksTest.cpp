/*
 * Drives the shipped menu with injected Escape keys and taps, and checks which dialogs stay open
 * and where a link ends up. Escape is followed through stacked dialogs, the first-start welcome
 * and an empty menu. Links are tried twice: once with a system shell that refuses to open them,
 * where the address must be shown and copied, and once with the shell the fixture provides, where
 * no message may appear.
 */
#include "engine/input/Input.h"
#include "engine/platform/SystemShell.h"
#include "engine/ui/Text.h"
#include "game/menu/MenuDialogsController.h"
#include "game/menu/MenuSceneFixture.h"
#include "game/menu/OkayDialogController.h"
#include "game/scenes/AppSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quorvale {
namespace {

// A system with no program for links: it opens nothing and keeps what it was given to copy.
class NoProgramShell final : public engine::SystemShell {
public:
    // Holds a reference, so the caller's vector must outlive each copy made through this shell.
    explicit NoProgramShell(std::vector<std::string>& copied) : copied_(copied) {}
    bool OpenUrl(const std::string&) override { return false; }
    bool SetClipboardText(const std::string& text) override {
        copied_.push_back(text);
        return true;
    }

private:
    std::vector<std::string>& copied_;
};

class MenuBackKey : public MenuSceneFixture {
protected:
    // A full press and release, each with its own step, so that the key is up again before the
    // next call and two calls in a row count as two presses.
    void Escape() {
        engine::Input::Inject(engine::InputEvent::KeyDownEvent(engine::Key::Escape));
        Step();
        engine::Input::Inject(engine::InputEvent::KeyUpEvent(engine::Key::Escape));
        Step();
    }
};

TEST_F(MenuBackKey, EscapeClosesTheDialogOnTopFirstAndNeverLeavesTheMenu) {
    OpenReturningPlayer();
    Tap("SettingsButton");
    Tap("LicensesButton");
    ASSERT_TRUE(Shown("SettingsDialog"));
    ASSERT_TRUE(Shown("LicensesDialog"));
    Escape();
    EXPECT_FALSE(Shown("LicensesDialog"));
    EXPECT_TRUE(Shown("SettingsDialog"));
    Escape();
    EXPECT_FALSE(Shown("SettingsDialog"));
    // With no dialog left, two more presses and a second of waiting give a scene change or a quit
    // request time to show.
    Escape();
    Escape();
    StepSeconds(1.0f);
    EXPECT_EQ(SceneName(), kMenuSceneName);
    EXPECT_FALSE(app.quitRequested());
}

TEST_F(MenuBackKey, EscapeClosesTheWelcomeOfAFirstStart) {
    Open();
    ASSERT_TRUE(Shown("OkayDialog"));
    Escape();
    EXPECT_FALSE(Shown("OkayDialog"));
    EXPECT_EQ(SceneName(), kMenuSceneName);
}

TEST_F(MenuBackKey, ALinkNoProgramOpensIsShownAndCopied) {
    std::vector<std::string> copied;
    // Installed before the menu opens and before the tap, so the imprint button already meets the
    // refusing shell.
    engine::SystemShell::Install(std::make_unique<NoProgramShell>(copied));
    OpenReturningPlayer();
    Tap("SettingsButton");
    Tap("ImprintButton");
    ASSERT_TRUE(Shown("OkayDialog")) << "the message lies over the settings";
    OkayDialogController& message = *MenuDialogsController::Get()->okayDialog.get();
    const std::string text = message.messageText.get()->text();
    EXPECT_EQ(text,
              "No program could open the link.\nIt is on your clipboard:\nquorvale.example.org/imprint");
    EXPECT_EQ(copied, std::vector<std::string>{AppSettings::kImprintUrl});
    // The message lies on top of the settings, so one Escape takes away the message alone.
    Escape();
    EXPECT_FALSE(Shown("OkayDialog"));
    EXPECT_TRUE(Shown("SettingsDialog"));
}

TEST_F(MenuBackKey, ALinkTheSystemOpensShowsNoMessage) {
    OpenReturningPlayer();
    Tap("SettingsButton");
    Tap("ImprintButton");
    EXPECT_EQ(openedUrls, std::vector<std::string>{AppSettings::kImprintUrl});
    EXPECT_FALSE(Shown("OkayDialog"));
}

} // namespace
} // namespace quorvale
