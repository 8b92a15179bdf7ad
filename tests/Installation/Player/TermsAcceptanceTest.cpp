/*
 * Starts from a title whose terms are not accepted and with a take-over record saved, then lets
 * the robot accept the terms and confirm the download until Home is reached. Both preferences are
 * written before the title scene loads, so the whole start runs with them. At the end the record
 * must still report a take-over, and the stored terms version must be the one asked for.
 */
#include "App/Context/Context.h"
#include "App/SceneManager/ISceneSystem.h"
#include "Domain/TakeOver/Model/TakeOver.h"
#include "Domain/Title/Model/Title.h"
#include "Domain/Title/UseCase/NextScene.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Storage/Preferences.h"
#include "Support/Server/SandboxTest.h"

namespace Vorlan::Testing {
namespace {

using TermsAcceptance = SandboxTest;

// Terms accepted at the title go straight on to the loading: a take-over that waits is checked at the next start, which no
// longer asks for the terms.
TEST_F(TermsAcceptance, LoadsWithoutCheckingAPendingTakeOver) {
  Get<Engine::Preferences>().SetInt(Domain::Title::Model::TermsOfServiceKey, 0);
  Domain::TakeOver::Model::TakeOver record(Get<ZqLibrary::Encyption::EncryptedPreferences>());
  record.SaveCheckUserData("999999999", {"100000001", "not-the-device", "not-its-hash"});
  auto& scenes = Get<App::SceneManager::ISceneSystem>();
  scenes.LoadScene(App::Scene::Title);
  ASSERT_TRUE(robot_.StepUntil([&scenes] { return scenes.SceneName() == "Title" && !scenes.IsLoading(); }));

  auto& title = App::Context::Context::ContainerOf(*Engine::Stage::Current().ActiveScene().Roots().front())
                    ->Resolve<Domain::Title::UseCase::INextScene>();
  Lifetime watching;
  std::vector<int> asked;
  // Subscribed before Do, so that a version told at once is caught too; the list also keeps the
  // number for the last check.
  title.ShowTermsOfService().Subscribe(watching, [&asked](int version) { asked.push_back(version); });
  title.Do();
  ASSERT_TRUE(robot_.StepUntil([&asked] { return !asked.empty(); }));
  robot_.Tap("同意する");
  robot_.Wait("ダウンロード確認", 60);
  robot_.Tap("OK");
  ASSERT_TRUE(robot_.StepUntil([&scenes] { return scenes.SceneName() == "Home" && !scenes.IsLoading(); }, 120));
  EXPECT_TRUE(record.IsTakeOver()) << "the take-over was checked";
  // Holds the version that was shown, not a mere flag: had 3 been asked for, 3 must be stored.
  EXPECT_EQ(Get<Engine::Preferences>().GetInt(Domain::Title::Model::TermsOfServiceKey), asked.front());
}

}  // namespace
}  // namespace Vorlan::Testing
