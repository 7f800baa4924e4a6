/*
 * Checks two components that write a text into a label as soon as they are added. Both tests set
 * the language first, add the label, and only then the component, because the text is expected
 * without a frame step. The language is a global option and is reset at the end of each test.
 */
#include "engine/scene/SceneFixture.h"

#include "engine/app/LaunchOptions.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ui/common/IntFormatter.h"
#include "game/ui/common/TextLocalizer.h"

#include <gtest/gtest.h>

namespace quorvale {
namespace {

TEST(LabelComponents, LocalizerFillsItsOwnLabelOrTheFirstChildLabelOnce) {
    engine::LaunchOptions::Current().language = "de";
    engine::testing::HeadlessApp h;
    engine::GameObject& button = h.scene().CreateGameObject("YesButton");
    engine::GameObject& caption = h.scene().CreateGameObject("Caption", &button.transform());
    auto& label = caption.AddComponent<engine::Text>();
    // The button has no label of its own, so the search goes on to its child. The label must exist
    // by this point.
    button.AddComponent<TextLocalizer>("generic_yes");
    EXPECT_EQ(label.text(), "JA");

    engine::GameObject& own = h.scene().CreateGameObject("Own");
    auto& ownLabel = own.AddComponent<engine::Text>();
    own.AddComponent<TextLocalizer>("no_such_key");
    EXPECT_EQ(ownLabel.text(), "no_such_key") << "a missing key shows the key itself";

    // A localizer that looked its text up every frame would now turn the label to English.
    engine::LaunchOptions::Current().language = "en";
    h.Step();
    EXPECT_EQ(label.text(), "JA") << "the label keeps the language of the scene's creation";
    engine::LaunchOptions::Current().language.reset();
}

TEST(LabelComponents, IntFormatterWritesItsNumberInThePlayersFormat) {
    engine::LaunchOptions::Current().language = "en";
    engine::testing::HeadlessApp h;
    engine::GameObject& price = h.scene().CreateGameObject("Price");
    auto& label = price.AddComponent<engine::Text>();
    // The number covers a sign and two separators, with a first group of a single digit.
    price.AddComponent<IntFormatter>(-1234567);
    EXPECT_EQ(label.text(), "-1,234,567");
    engine::LaunchOptions::Current().language.reset();
}

} // namespace
} // namespace quorvale
