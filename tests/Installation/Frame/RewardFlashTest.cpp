#include "Domain/Common/UseCase/CommonModals.h"
#include "Installation/Frame/MenuFramesFixture.h"

namespace Vorlan::Testing {
namespace {

using RewardFlashTest = MenuFramesTest;
using Domain::Common::Model::ModalAcquireRewardParameters;
using Domain::Item::Model::Reward;

// Each reward appears in a flash of light whose soft glow is larger than anything the window showed before it: the first
// flash's first frame would wait for the glow's pixels, made only then. They are made while the window opens.
TEST_F(RewardFlashTest, TheRewardsFlashesFindTheirPicturesMade) {
  OpenHome();
  drawn_.StepSeconds(1);
  Get<Domain::Common::UseCase::IModalAcquireRewardRenderable>().Render(
      std::make_shared<ModalAcquireRewardParameters>(std::vector<Reward>{{nullptr, 20}, {nullptr, 5}}, false));
  drawn_.Wait("ModalAcquireReward");
  // The window's own pictures, and whatever its first frames begin aside, are made before its cells are revealed.
  StepDrawnAndMade(3);
  ExpectNoFrameHeld(60, "the rewards' flashes");
}

}  // namespace
}  // namespace Vorlan::Testing
