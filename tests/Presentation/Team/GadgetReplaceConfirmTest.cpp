/*
 * Opens the gadget replacement modal with two units, taps near the corner of the screen, and
 * checks through the two subscriptions that the modal closed without confirming.
 */
#include "Domain/Team/Model/GadgetReplaceConfirmParameters.h"
#include "Presentation/Team/View/GadgetEquipViews.h"
#include "Support/Samples/SampleUnits.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation::Team::View {
namespace {

class GadgetReplaceConfirmTest : public Testing::UiTest {};

// The question whether a gadget moves from the unit that carries it: a tap beside its window answers no.
TEST_F(GadgetReplaceConfirmTest, ATapBesideTheWindowLeavesTheGadgetWhereItIs) {
  auto& root = Build(R"(<Canvas><Include src="Prefabs/App/Modal/Team/ModalGadgetReplaceConfirm"/></Canvas>)");
  Step();
  auto& modal = *root.GetComponentInChildren<ModalGadgetReplaceConfirm>(Engine::Inactive::Include);
  // The slot numbers are 4 and 1, the unit ids 4 and 7. The icon names expected below follow the
  // unit ids, which is why the second is TeamUnitIcon7.
  const auto before = std::make_shared<Domain::Team::Model::Slot>(4, Testing::MakeUnit({.id = 4}),
                                                                  std::vector<Domain::Team::Model::GadgetSlotPtr>{});
  const auto after = std::make_shared<Domain::Team::Model::Slot>(1, Testing::MakeUnit({.id = 7}),
                                                                 std::vector<Domain::Team::Model::GadgetSlotPtr>{});
  const auto parameters = std::make_shared<Domain::Team::Model::GadgetReplaceConfirmParameters>(before, after);
  bool confirmed = false;
  // Subscribed before the modal is initialized, so a confirmation sent at any time from then on
  // would be caught.
  parameters->OnConfirmed().Subscribe(lifetime_, [&] { confirmed = true; });
  modal.Initialize(parameters);
  StepSeconds(1);
  EXPECT_TRUE(Below(root, "TeamUnitIcon4").ActiveInHierarchy());
  EXPECT_TRUE(Below(root, "TeamUnitIcon7").ActiveInHierarchy());
  bool closed = false;
  modal.OnClosed().Subscribe(lifetime_, [&] { closed = true; });
  // The point must stay outside the window, or the tap would not test what lies beside it.
  robot_.TapAt({12, 12});
  StepSeconds(1);
  EXPECT_TRUE(closed);
  EXPECT_FALSE(confirmed);
}

}  // namespace
}  // namespace Vorlan::Presentation::Team::View
