#include <algorithm>

#include "Debug/CheckScenes/CheckScenes.h"
#include "Support/Logs/Logs.h"
#include "Support/Screen/EngineTest.h"

namespace Vorlan::Debug::CheckScenes {
namespace {

class ScenarioTestPorts : public Testing::EngineTest {};

TEST_F(ScenarioTestPorts, AStoryErrorIsLoggedAndCountsAsReadASecondLater) {
  Testing::ExpectErrorLog("タイトル：読み込み失敗 メッセージ：no_such_label");
  DummyErrorMessage errorMessage{FrameLoop::Current()};
  int closes = 0;
  errorMessage.OnClose().Subscribe(lifetime_, [&] { ++closes; });
  errorMessage.Show("読み込み失敗", "no_such_label");
  StepSeconds(0.5F);
  EXPECT_EQ(closes, 0);
  // 0.5 + 0.6 = 1.1 seconds, just past the delay.
  StepSeconds(0.6F);
  EXPECT_EQ(closes, 1);
}

class MovieCheck : public Testing::EngineTest {};

TEST_F(MovieCheck, TheEndOfTheFirstRunAloneIsLogged) {
  Build(R"(<Canvas><Column component="MovieTest">
             <Image id="rawImage" size="320 180"/><Button id="playButton" name="Play" text="再生"/><Label id="logText"/>
           </Column></Canvas>)");
  const auto allDone = [] { return std::ranges::count(Testing::LoggedLines(Log::Level::Info), "All Done"); };
  for (const int run : {1, 2}) {
    robot_.Tap("Play");
    StepSeconds(30);
    // The count covers the lines logged so far in both runs, so 1 after the second run means that
    // it added none.
    EXPECT_EQ(allDone(), 1) << "after run " << run;
  }
}

}  // namespace
}  // namespace Vorlan::Debug::CheckScenes
