/*
 * Puts slots and a team built in code into the game's own templates and reads back object names,
 * label texts and visibility. One icon is filled and then emptied, so the second SetSlot has to
 * undo what the first one showed.
 */
#include "Domain/Team/Model/Slot.h"
#include "Domain/Team/Model/Team.h"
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
  // A bonus of zero is still a bonus to show: the display stays on and reads "0". Only an empty
  // slot hides it.
  unit->SetEventBonus(0);
  icon.SetSlot(std::make_shared<Domain::Team::Model::Slot>(0, unit, std::vector<Domain::Team::Model::GadgetSlotPtr>{}), false);
  EXPECT_EQ(icon.Object().Name(), "TeamUnitIcon7");
  EXPECT_EQ(TextBelow(icon.Object(), "Level"), "12");
  EXPECT_TRUE(Below(icon.Object(), "EventBonus").ActiveSelf());
  EXPECT_EQ(TextBelow(icon.Object(), "EventBonusText"), "0");

  // The reference to the icon is kept, because its object is renamed by each SetSlot and "Icon"
  // would no longer find it.
  icon.SetSlot(std::make_shared<Domain::Team::Model::Slot>(0), false);
  EXPECT_EQ(icon.Object().Name(), "TeamUnitIconEmpty");
  EXPECT_FALSE(Below(icon.Object(), "Level").ActiveSelf());
  EXPECT_FALSE(Below(icon.Object(), "LevelTitle").ActiveSelf());
  EXPECT_FALSE(Below(icon.Object(), "EventBonus").ActiveSelf());
}

TEST_F(TeamUnitIconTest, TheTeamsPowerIsAPlainNumber) {
  // The total is written to a label outside the included template, tied to it by the id "power".
  Show(R"(<Row><Include src="Prefabs/Menu/Team/TeamUnits" totalPowerText="@power"/><Label id="power" name="Power"/></Row>)");
  std::vector<Domain::Team::Model::SlotPtr> slots;
  for (int slot = 0; slot < 12; ++slot) slots.push_back(std::make_shared<Domain::Team::Model::Slot>(slot));
  const auto team = std::make_shared<Domain::Team::Model::Team>(1, true, "チーム1", slots);
  team->ReplaceUnit(0, Testing::MakeUnit({.rarity = {.Level = 40, .MaxLevel = 60, .Rarity = 5}}));
  // Below 1000 a grouped number looks the same as a plain one; from there on "1,234" would differ
  // from "1234", so the comparison means something.
  ASSERT_GE(team->TotalPower(), 1000);
  Find<Team>("Team").SetTeam(team, false);
  EXPECT_EQ(Find<Engine::Label>("Power").Text(), std::to_string(team->TotalPower()));
}

}  // namespace
}  // namespace Vorlan::Presentation::Team::View
