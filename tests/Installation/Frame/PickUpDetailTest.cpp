#include "Domain/Unit/Model/UnitParameters.h"
#include "Engine/Template/Template.h"
#include "Installation/Frame/MenuFramesFixture.h"

namespace Vorlan::Testing {
namespace {

using PickUpDetailTest = MenuFramesTest;

Routine NotingTheEnd(Routine routine, bool& ended) {
  co_await std::move(routine);
  ended = true;
}

// The pick-up hero's detail opens at a tap, in whose frame its markup would otherwise be read and built. It is read while the
// gacha's top shows: reading it ahead once more then ends at once, with no frame to wait for.
TEST_F(PickUpDetailTest, TheHerosDetailIsReadWhileThePickUpShows) {
  OpenHome();
  drawn_.Tap("GlobalMenuButton_Gacha");
  drawn_.Wait("GachaBanner1");
  drawn_.StepSeconds(1);
  const std::string detail = Domain::Unit::Model::UnitDetailParameters(nullptr).PrefabName();
  bool read = false;
  Lifetime reading;
  Start(reading, NotingTheEnd(Engine::Template::ReadAhead(FrameLoop::Current(), detail, 1), read));
  EXPECT_TRUE(read) << "the detail's markup is still to be read";
  drawn_.Tap("PickUpDetailButton");
  drawn_.Wait("ModalUnitDetail");
}

// The detail then opens at a tap showing the hero's many texts and its marks, whose letters and pixels its first frames would
// otherwise wait for. The detail of the hero on show is made behind the show, hidden, and dropped.
TEST_F(PickUpDetailTest, TheHerosDetailIsMadeBehindTheShow) {
  OpenHome();
  drawn_.Tap("GlobalMenuButton_Gacha");
  drawn_.Wait("GachaBanner1");
  drawn_.StepSeconds(2);
  robot_.Tap("PickUpDetailButton");
  ExpectNoFrameHeld(10, "the pick-up hero's detail");
  drawn_.Wait("ModalUnitDetail");
}

}  // namespace
}  // namespace Vorlan::Testing
