#include "App/Analytics/AnalyticsEvent.h"
#include "App/Context/Context.h"
#include "App/SceneManager/ISceneSystem.h"
#include "Domain/Title/Model/Title.h"
#include "Domain/Title/UseCase/NextScene.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Storage/Preferences.h"
#include "Support/Server/SandboxTest.h"

namespace Vorlan::Testing {
namespace {

using App::Analytics::EventType;

/// The start-up from the title, as far as what it tells the analytics.
class StartUpAnalytics : public SandboxTest {
 protected:
  StartUpAnalytics() : SandboxTest(Sandbox::Start::New) {
    Get<App::Analytics::IAnalyticsEventSource>().OnAnalyticsEvent().Subscribe(calls_,
                                                                              [this](EventType e) { sent_.push_back(e); });
    Get<Engine::Preferences>().SetInt(Domain::Title::Model::TermsOfServiceKey, 1);
  }

  void StartFromTheTitle() {
    auto& scenes = Get<App::SceneManager::ISceneSystem>();
    scenes.LoadScene(App::Scene::Title);
    ASSERT_TRUE(robot_.StepUntil([&scenes] { return scenes.SceneName() == "Title" && !scenes.IsLoading(); }));
    sent_.clear();
    App::Context::Context::ContainerOf(*Engine::Stage::Current().ActiveScene().Roots().front())
        ->Resolve<Domain::Title::UseCase::INextScene>()
        .Do();
    ASSERT_TRUE(robot_.StepUntil([this] { return std::ranges::count(sent_, EventType::Login) > 0; }));
  }

  std::vector<EventType> sent_;
};

// A device without an account registers one, and tells of it before the login; one that has an account tells of the login only.
TEST_F(StartUpAnalytics, ARegistrationIsToldBeforeTheLogin) {
  Get<Domain::User::Model::IUser>().DeleteUser();
  StartFromTheTitle();
  EXPECT_EQ(sent_, (std::vector{EventType::Registration, EventType::TutorialStart, EventType::Login}));
}

TEST_F(StartUpAnalytics, AKnownPlayerOnlyLogsIn) {
  StartFromTheTitle();
  EXPECT_EQ(sent_, std::vector{EventType::Login});
}

}  // namespace
}  // namespace Vorlan::Testing
