#include <gtest/gtest.h>

#include "Domain/Item/Model/CharacterItems.h"
#include "Presentation/Menu/GachaMenu/View/GachaResult.h"
#include "Support/Samples/Content.h"
#include "Support/Samples/SampleUnits.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation::Menu::GachaMenu::View {
namespace {

/// A result card of the real template.
class GachaResultCard : public Testing::UiTest {
 protected:
  GachaResultCard() { Show(R"(<Include src="Prefabs/Menu/Gacha/GachaResultItem" name="Card"/>)"); }

  static GachaResultItem& Card() { return Find<GachaResultItem>("Card"); }
  /// Which level marks are shown, in order, as a row of 0 and 1.
  static std::string Marks() {
    std::string shown;
    Find("Card").ForEach(
        [&shown](Engine::SceneObject& object) {
          if (object.Name() == "LevelMark") shown += object.ActiveSelf() ? '1' : '0';
        },
        Engine::Inactive::Include);
    return shown;
  }
};

/// Up to five levels count in marks; each level above has its own mark alone, up to the highest awakening level.
TEST_F(GachaResultCard, TheGaugeShowsALevelAboveFiveByItsOwnMark) {
  const struct {
    int level;
    const char* marks;
  } cases[] = {
      {0, "0000000000"}, {3, "1110000000"}, {5, "1111100000"}, {6, "0000010000"}, {10, "0000000001"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    Card().SetAwakingGauge(c.level, 0.5F);
    EXPECT_EQ(Marks(), c.marks);
  }
}

/// Each level that the gauge fills up to shows its sparks.
TEST_F(GachaResultCard, AFullLevelShowsTheGaugesSparks) {
  auto* gauge = Below(Find("Card"), "GaugeSparks").GetComponentInChildren<Engine::ParticleSystem>(Engine::Inactive::Include);
  ASSERT_NE(gauge, nullptr);
  Card().StartRoutine(Card().PlayAwakingGauge(1, 0.5F, 1, 0.8F, 1));
  StepSeconds(1.5F);
  EXPECT_FALSE(gauge->IsPlaying()) << "no level was filled";
  Card().StartRoutine(Card().PlayAwakingGauge(1, 0.5F, 2, 0.2F, 1));
  StepSeconds(0.6F);
  EXPECT_TRUE(gauge->IsPlaying());
  EXPECT_EQ(Marks(), "1100000000");
}

/// A hero's card shows the hero's own awakening stone beside the stones gained, and a new hero's mark glints.
TEST_F(GachaResultCard, AHerosCardShowsItsOwnStoneAndANewOneGlints) {
  Testing::MountPackedContent();
  const auto unit = Testing::MakeUnit({.id = 1015001201});
  const auto& profile = unit->Profile();
  const auto stone = std::make_shared<Domain::Item::Model::UnitAwakeStoneItem>(profile.UnitID, profile.Name, profile.ResourceId);
  auto& icon = Below(Find("Card"), "StoneIcon").Require<Common::View::ContentImage>();
  for (const bool isNew : {true, false}) {
    SCOPED_TRACE(isNew ? "new" : "owned");
    Card().SetItem({.Unit = unit, .AwakeStoneItem = stone, .AfterRarityItemAmount = 10, .IsNew = isNew}, -1);
    StepSeconds(0.5F);
    ASSERT_NE(icon.GetImage().GetSprite(), nullptr);
    EXPECT_EQ(icon.GetImage().GetSprite()->Name(), stone->SpriteName());
    EXPECT_EQ(Below(Find("Card"), "NewGlints").ActiveSelf(), isNew);
    EXPECT_EQ(Below(Find("Card"), "NewIcon").ActiveSelf(), isNew);
  }
}

}  // namespace
}  // namespace Vorlan::Presentation::Menu::GachaMenu::View
