#include "Debug/CheckScenes/CheckScenes.h"
#include "Support/Logs/Logs.h"
#include "Support/Screen/EngineTest.h"

namespace Vorlan::Debug::CheckScenes {
namespace {

class ScenarioTestPorts : public Testing::EngineTest {};

TEST_F(ScenarioTestPorts, AStoryErrorIsLoggedAndCountsAsReadASecondLater) {
  Testing::ExpectErrorLog("タイトル：読み込み失敗 メッセージ：no_such_label");
  DummyErrorMessage errorMessage;
  int closes = 0;
  errorMessage.OnClose().Subscribe(lifetime_, [&] { ++closes; });
  errorMessage.Show("読み込み失敗", "no_such_label");
  StepSeconds(0.5F);
  EXPECT_EQ(closes, 0);
  StepSeconds(0.6F);
  EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace Vorlan::Debug::CheckScenes
