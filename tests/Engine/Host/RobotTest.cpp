#include <chrono>
#include <future>
#include <thread>

#include "Engine/Input/Collider.h"
#include "Engine/Input/EventTrigger.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Storage/Files.h"
#include "Engine/Ui/Button.h"
#include "Support/Files/HeldWrite.h"
#include "Support/Logs/Hangs.h"
#include "Support/Logs/Logs.h"
#include "Support/Screen/EngineTest.h"
#include "Support/Server/LocalServer.h"

namespace Vorlan::Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using RobotTest = Testing::EngineTest;

TEST_F(RobotTest, TapsOnlyWhatAPlayerCould) {
  SceneObject& screen = Build(R"(
    <Canvas>
      <Row>
        <Button name="Free" text="&lt;b&gt;はい"/>
        <Button name="Locked" interactable="false"/>
        <Object name="Faded" component="CanvasGroup" alpha="0"><Button name="Ghost"/></Object>
        <Object><Button name="Covered"/><Panel name="Cover" anchor="fill"/></Object>
      </Row>
    </Canvas>)");
  std::vector<std::string> clicked;
  for (Button* button : screen.GetComponentsInChildren<Button>()) {
    button->OnClick().Subscribe(lifetime_, [&, button] { clicked.push_back(button->Object().Name()); });
  }
  robot_.Tap("はい");
  const std::pair<std::string_view, std::string_view> refused[] = {
      {"Locked", "disabled"}, {"Ghost", "not visible"}, {"Covered", "/Cover"}};
  for (const auto& [target, reason] : refused)
    EXPECT_THAT([&] { robot_.Tap(target); }, ThrowsMessage<Failure>(HasSubstr(reason)));
  EXPECT_THAT(clicked, testing::ElementsAre("Free"));
}

TEST_F(RobotTest, DragsFromACanvasIntoTheWorldAndTapsColliders) {
  SceneObject& scene = Build(R"xml(
    <Object>
      <Camera orthographicSize="3.75"/>
      <Collider name="Place" component="EventTrigger" x="-2" box="0.5"/>
      <Collider name="Place" component="EventTrigger" x="2" box="0.5" offset="0 0.4"/>
      <Canvas name="Hud"><EventTrigger name="Icon(Clone)" anchor="bottom" size="80"/></Canvas>
    </Object>)xml");
  Vector2 dropped;
  bool tapped = false;
  scene.Find("Hud/Icon(Clone)")->Require<EventTrigger>().OnDragEnded().Subscribe(lifetime_, [&](const PointerEvent& event) {
    dropped = event.position;
  });
  scene.Child(2).Require<EventTrigger>().OnClick().Subscribe(lifetime_, [&] { tapped = true; });
  robot_.Drag("Hud/Icon", "Place[1]");
  robot_.Tap("Place[1]");
  EXPECT_LT(Distance(dropped, {867, 375}), 0.01);
  EXPECT_TRUE(tapped);
}

TEST_F(RobotTest, SeesWrongAndOverflowingText) {
  Build(R"(<Canvas><Label name="Tight" text="とても長い名前" size="60 30"/><Label name="Cost" text="3" size="60 30"/></Canvas>)");
  robot_.WaitText("Cost", "3");
  EXPECT_THAT([&] { robot_.WaitText("Cost", "4", 0.1f); }, ThrowsMessage<Failure>(HasSubstr(R"(reads "3", not "4")")));
  EXPECT_THAT(Testing::Sight::OverflowingLabels(), testing::ElementsAre(HasSubstr("Tight")));
}

/// A frame that its caller times and that draws nothing takes far less than a frame of the wall's time. While the disk is slow to
/// take a file, the game's own wait for it must not find its seconds gone first.
TEST_F(RobotTest, AFrameThatItsCallerTimesDoesNotOutrunTheDisk) {
  Testing::ExpectErrorLog("Cannot write");
  Testing::Robot timed(host_, [](Host& host) { host.Step(); });
  const auto file = dataFolder_ / "slow";
  Testing::HeldWrite held(file);
  const Files::Written written = Files::WriteLater(file, "bytes");
  const std::jthread disk([&held] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    held.Release();
  });
  EXPECT_TRUE(timed.StepUntil([&] { return written->IsDone(); }, 1)) << "the disk took 0.3 s of the wall's time";
}

// A server that goes on working on an answer fails the step that waits for it, rather than holding it for ever.
TEST_F(RobotTest, AServerThatWorksOnAndOnFailsTheStep) {
  std::promise<void> let;
  const std::shared_future<void> isLet = let.get_future().share();
  Testing::LocalServer server;
  server.Handle("/slow", [isLet](const Testing::LocalServer::Request&) {
    isLet.wait();
    return Testing::LocalServer::Answer{"late"};
  });
  Lifetime asking;
  HttpClient::Current().Send(asking, {.url = server.Url("/slow")}, [](const HttpResponse&) {});
  robot_.WatchServer([] { return true; }, std::chrono::seconds(1));
  EXPECT_THAT([this] { robot_.Step(); }, ThrowsMessage<Failure>(HasSubstr("working for 1 s")));
  let.set_value();
}

// A test that never ends is stopped, with a report of which it is and of what the game's thread waited for, rather than holding
// the whole run of its program.
TEST_F(RobotTest, ATestThatHangsIsStoppedWithWhatItWaitedFor) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto hang = [this] {
    Testing::WatchForHangs(std::chrono::seconds(1));
    Lifetime working;
    FrameLoop::Current().RunInBackground(working, [] { std::this_thread::sleep_for(std::chrono::seconds(30)); }, {});
    robot_.Step();
  };
  EXPECT_DEATH(hang(), "RobotTest.ATestThatHangsIsStoppedWithWhatItWaitedFor has run for 1 s, 1 frames.*the background workers");
}

}  // namespace
}  // namespace Vorlan::Engine
