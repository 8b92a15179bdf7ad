#include "Domain/Team/Model/GadgetReplaceConfirmParameters.h"
#include "Domain/Team/Model/Team.h"
#include "Domain/Team/Model/TeamAutoEdit.h"
#include "Presentation/Team/View/AutoEdit.h"
#include "Presentation/Team/View/GadgetEquipViews.h"
#include "Support/Samples/SampleUnits.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation::Team::View {
namespace {

/// The team menu's modals in the game's own templates.
class TeamModalsTest : public Testing::UiTest {
 protected:
  /// Opens the modal of these parameters and taps beside its window; true when that closed it.
  bool ClosesAtATapBeside(const std::shared_ptr<App::Modal::Parameters>& parameters) {
    auto& root = Build(fmt::format(R"(<Canvas><Include src="{}"/></Canvas>)", parameters->PrefabName()));
    Step();
    auto& modal = *root.GetComponentInChildren<App::Modal::AbstractModal>(Engine::Inactive::Include);
    modal.Initialize(parameters);
    StepSeconds(1);
    bool closed = false;
    modal.OnClosed().Subscribe(lifetime_, [&] { closed = true; });
    robot_.TapAt({12, 12});
    StepSeconds(1);
    return closed;
  }
};

// The question whether a gadget moves from the unit that carries it: a tap beside its window answers no.
TEST_F(TeamModalsTest, ATapBesideTheGadgetMoveLeavesTheGadgetWhereItIs) {
  const auto before = std::make_shared<Domain::Team::Model::Slot>(4, Testing::MakeUnit({.id = 4}),
                                                                  std::vector<Domain::Team::Model::GadgetSlotPtr>{});
  const auto after = std::make_shared<Domain::Team::Model::Slot>(1, Testing::MakeUnit({.id = 7}),
                                                                 std::vector<Domain::Team::Model::GadgetSlotPtr>{});
  const auto parameters = std::make_shared<Domain::Team::Model::GadgetReplaceConfirmParameters>(before, after);
  bool confirmed = false;
  parameters->OnConfirmed().Subscribe(lifetime_, [&] { confirmed = true; });
  EXPECT_TRUE(ClosesAtATapBeside(parameters));
  EXPECT_FALSE(confirmed);
}

// The choice of an automatic edit: a tap beside its window edits nothing.
TEST_F(TeamModalsTest, ATapBesideTheAutomaticEditLeavesTheTeamAsItWas) {
  std::vector<Domain::Team::Model::SlotPtr> slots;
  for (int slot = 0; slot < 12; ++slot) slots.push_back(std::make_shared<Domain::Team::Model::Slot>(slot));
  const auto team = std::make_shared<Domain::Team::Model::Team>(1, true, "チーム1", slots);
  Domain::Team::Model::TeamAutoEdit editor;
  editor.SetTeam(team);
  editor.SetUnits({Testing::MakeUnit({.id = 3})});
  EXPECT_TRUE(ClosesAtATapBeside(std::make_shared<Domain::Team::Model::AutoEditParameters>(editor)));
  EXPECT_TRUE(team->Slots()[0]->IsEmpty());
}

}  // namespace
}  // namespace Vorlan::Presentation::Team::View
