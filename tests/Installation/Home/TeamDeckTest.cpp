#include <stdexcept>
#include <vector>

#include "Domain/Team/Model/Team.h"
#include "Presentation/Team/View/AutoEdit.h"
#include "Presentation/Team/View/TeamViews.h"
#include "Support/Screen/EngineTest.h"

namespace Vorlan::Presentation::Team::View {
namespace {

/// The deck of the game's own template, with a running auto quest on one team or none.
class TeamDeckTest : public Testing::EngineTest {
 protected:
  TeamDeckTest() : deck_(Build<TeamDeck>(R"(<Include src="Prefabs/Menu/Team/TeamEdit"/>)")) {}

  [[nodiscard]] Engine::Button& Button(std::string_view name) const {
    for (Engine::Button* button : deck_.Object().GetComponentsInChildren<Engine::Button>(Engine::Inactive::Include)) {
      if (button->Object().Name() == name) return *button;
    }
    throw std::runtime_error("no button " + std::string(name));
  }

  /// Copy, reset and automatic edit, as 'x' for usable and '.' for not.
  [[nodiscard]] std::string Buttons() const {
    std::string state;
    for (const char* name : {"CopyButton", "ResetButton", "AutoEditButton"}) state += Button(name).Interactable() ? 'x' : '.';
    return state;
  }

  Domain::User::Model::AutoQuestBattle record_;
  TeamPtr first_ = std::make_shared<TeamModel::Team>(1, true, "チーム1");
  TeamPtr second_ = std::make_shared<TeamModel::Team>(2, false, "チーム2");
  TeamDeck& deck_;
};

TEST_F(TeamDeckTest, EveryChangeOfModeKeepsTheTeamOfARunningAutoQuestLocked) {
  record_.IsAuto.SetValue(1);
  record_.TeamId.SetValue(1);
  deck_.UpdateAutoBattle(first_, record_);
  EXPECT_EQ(Buttons(), "...");
  deck_.ChangeCopyMode();
  deck_.ChangeDefaultMode();
  EXPECT_EQ(Buttons(), "...");

  deck_.UpdateAutoBattle(second_, record_);
  EXPECT_EQ(Buttons(), "xxx");
  deck_.ChangeCopyMode();
  EXPECT_EQ(Buttons(), "...");
  // A cancelled copy gives the automatic edit back too.
  deck_.ChangeDefaultMode();
  EXPECT_EQ(Buttons(), "xxx");
}

// What opens the gadgets is told beside their tab, which still shows its lock, so a tap on the lock names the tab rather than the
// whole deck.
TEST_F(TeamDeckTest, ATapOnTheGadgetLockNamesTheGadgetTab) {
  deck_.SetLockTab(true);
  std::vector<Engine::SceneObject*> named;
  deck_.OnTappedGadgetLock().Subscribe(lifetime_, [&named](Engine::SceneObject* at) { named.push_back(at); });
  Button("UnitTab_Unlock").Click();
  ASSERT_EQ(named.size(), 1U);
  EXPECT_EQ(named[0], &Button("Gadget").Object());
}

}  // namespace
}  // namespace Vorlan::Presentation::Team::View
