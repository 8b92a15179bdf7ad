#include "Domain/Team/Model/Slot.h"
#include "Presentation/Team/View/TeamViews.h"
#include "Support/Samples/SampleUnits.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation::Team::View {
namespace {

class TeamUnitIconTest : public Testing::UiTest {};

TEST_F(TeamUnitIconTest, ASlotShowsItsLevelAndBonusAsPlainNumbersAndAnEmptyOneNeither) {
  Show(R"(<Include src="Prefabs/Menu/Team/TeamUnitIcon" name="Icon"/>)");
  auto& icon = Find<TeamUnitIcon>("Icon");
  const auto unit = Testing::MakeUnit({.id = 7, .rarity = {.Level = 12}});
  unit->SetEventBonus(0);
  icon.SetSlot(std::make_shared<Domain::Team::Model::Slot>(0, unit, std::vector<Domain::Team::Model::GadgetSlotPtr>{}), false);
  EXPECT_EQ(icon.Object().Name(), "TeamUnitIcon7");
  EXPECT_EQ(TextBelow(icon.Object(), "Level"), "12");
  EXPECT_TRUE(Below(icon.Object(), "EventBonus").ActiveSelf());
  EXPECT_EQ(TextBelow(icon.Object(), "EventBonusText"), "0");

  icon.SetSlot(std::make_shared<Domain::Team::Model::Slot>(0), false);
  EXPECT_EQ(icon.Object().Name(), "TeamUnitIconEmpty");
  EXPECT_FALSE(Below(icon.Object(), "Level").ActiveSelf());
  EXPECT_FALSE(Below(icon.Object(), "LevelTitle").ActiveSelf());
  EXPECT_FALSE(Below(icon.Object(), "EventBonus").ActiveSelf());
}

}  // namespace
}  // namespace Vorlan::Presentation::Team::View
