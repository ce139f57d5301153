/*
 * Loads one good and one broken dictionary and checks the events, a label bound to a key, and what
 * GetString gives when a key or an argument is absent.
 */
#include "Engine/UI/Label.h"
#include "Framework/Localization/LocalizationComponent.h"
#include "Support/FrameworkTest.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using LocalizationTest = FrameworkTest;

TEST_F(LocalizationTest, ADictionaryFillsTextsAndLabelsAndABrokenOneChangesNothing)
{
    auto& texts = Components::Get<LocalizationComponent>();
    const auto& loaded = Collect<LoadDictionarySuccessEventArgs>();
    const auto& failed = Collect<LoadDictionaryFailureEventArgs>();
    Label& label = Node::Create<RectNode>("Label").Add<Label>();
    // The key is set before there is a text for it, so loading has to refresh the label.
    label.SetTextKey("Title");

    texts.ReadData(WriteAsset("good.json", R"({"Title": "Harbour", "Owned": "{1} of {0}"})"));
    // Title is fine and comes before the broken Z, so a loader that applied entries as it read
    // them would show "Wreck".
    texts.ReadData(WriteAsset("bad.json", R"({"Title": "Wreck", "Z": [5]})"));
    Step();
    EXPECT_EQ(loaded.size(), 1);
    EXPECT_EQ(failed.size(), 1);
    EXPECT_EQ(label.Text(), "Harbour");
    EXPECT_EQ(texts.GetString("Owned", "wood", 3), "3 of wood");
    EXPECT_EQ(texts.GetString("Unknown", 3), "Unknown");
    // The text wants a second argument, so it comes back unfilled and an error is logged. An
    // unknown key gives itself and logs nothing.
    EXPECT_EQ(texts.GetString("Owned", 3), "{1} of {0}");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("bad.json"), HasSubstr("Owned")));
}

} // namespace
} // namespace Vantor
