#include "Engine/Ui/Image.h"
#include "Presentation/Unit/View/AwakingModals.h"
#include "Support/Fakes/RecordedSounds.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation::Unit::View {
namespace {

class AwakingCloseUpTest : public Testing::UiTest {
 protected:
  /// The screen once the close-up has played, with what lies beneath it painted in that colour.
  Engine::Bitmap ShotOver(Engine::Panel& beneath, Color color) {
    beneath.SetFill(color);
    StepDrawnAndMade(2);
    return host_.Screenshot();
  }

  Testing::RecordedSounds sounds_;
};

// The awakening's close-up takes the whole screen, in the gacha's results as over a menu: what lies beneath, the cards or the
// menu's windows, shows through nowhere.
TEST_F(AwakingCloseUpTest, HidesAllThatLiesBeneathIt) {
  const struct {
    const char* where;
    const char* markup;
    const char* closeUp;
    const char* closeButton;
    const char* beneath;
  } cases[] = {
      {"the gacha's results", R"(<Include src="Prefabs/Menu/Gacha/GachaResult"/>)", "UnitAwakingLevelUp Variant",
       "AwakingCloseButton", "Night"},
      {"a menu", R"(<Panel name="Menu" anchor="fill"/><Include src="Prefabs/App/Modal/ModalUnitAwakingLevelUpCloseUp"/>)",
       "UnitAwakingLevelUp", "CloseUpCloseButton", "Menu"},
  };
  for (const auto& test : cases) {
    Engine::SceneObject& root = Build(fmt::format("<Canvas>{}</Canvas>", test.markup));
    Step();
    // The results' page shows, as it does when the close-up comes.
    for (Engine::SceneObject* page = &Below(root, test.closeUp); page != nullptr; page = page->Parent()) page->SetActive(true);
    auto& closeUp = Below(root, test.closeUp).Require<UnitAwakingLevelUp>();
    closeUp.Construct(sounds_);
    if (auto* sound = root.GetComponentInChildren<UnitAwakingLevelUpAnimationSound>(Engine::Inactive::Include))
      sound->Initialize(sounds_);
    closeUp.Setup("1", 1, 2);
    closeUp.StartRoutine(closeUp.Play());
    StepSeconds(3);
    ASSERT_TRUE(Below(root, test.closeButton).ActiveInHierarchy()) << test.where << ": the close-up has not played";

    auto& beneath = Below(root, test.beneath).Require<Engine::Panel>();
    const Engine::Bitmap overWhite = ShotOver(beneath, Color::White());
    const Engine::Bitmap overRed = ShotOver(beneath, {1, 0, 0});
    ASSERT_EQ(overWhite.pixels.size(), overRed.pixels.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < overWhite.pixels.size(); ++i) differing += overWhite.pixels[i] != overRed.pixels[i];
    EXPECT_EQ(differing, 0U) << test.where;
    root.Destroy();
    Step();
  }
}

}  // namespace
}  // namespace Vorlan::Presentation::Unit::View
