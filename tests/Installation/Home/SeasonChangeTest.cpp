// The real Home scene against the sandbox, when the title's season has changed since the last start.

#include <gmock/gmock.h>

#include "App/Modal/IModalSystem.h"
#include "App/SceneManager/ISceneSystem.h"
#include "Data/DataStore/Master/TextTables.h"
#include "Domain/Menu/HomeMenu/UseCase/LoginOpen.h"
#include "Domain/Menu/LoginBonusMenu/UseCase/LoginBonusPorts.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Storage/Preferences.h"
#include "Support/Samples/Content.h"
#include "Support/Server/SandboxTest.h"

namespace Vorlan::Installation {
namespace {

using App::Scene;

/// The device's wall clock, where the test puts it.
class SetClock final : public IClock {
 public:
  [[nodiscard]] DateTime Now() const override { return now; }
  [[nodiscard]] DateTime UtcNow() const override { return now; }

  DateTime now;
};

SetClock deviceClock;

void UseSetClock(Container& project) {
  project.Unbind<IClock>();
  project.BindInstance<IClock>(deviceClock);
}

/// A veteran comes home with a spring title season in the master data. The campaign's panel sheet opens by itself at that first
/// home of the run, after the day's login bonus if it is still to be shown.
class SeasonChange : public Testing::SandboxTest {
 protected:
  SeasonChange() : SandboxTest(Sandbox::Start::Veteran, UseSetClock) {
    Testing::MountPackedContent();
    Get<Data::DataStore::Master::TitleSettings>().ImportJson(
        R"([{"TitleSettingsId":1,"StartDate":"2030-03-20 00:00:00","EndDate":"2030-04-10 23:59:59",
             "ImageName":"Dusk","Bgm":"Vorlan_BGM032_master"}])");
    Get<Engine::Preferences>().SetInt(Domain::Menu::HomeMenu::UseCase::LoginOpenSettings::TutorialKey, 1);
  }

  void GoHome(DateTime now, bool isBonusDue = false) {
    if (!isBonusDue) Get<Domain::Menu::LoginBonusMenu::UseCase::ILoginBonusService>().Clear();
    deviceClock.now = now;
    scenes_.LoadScene(Scene::Home);
    ASSERT_TRUE(robot_.StepUntil([this] { return scenes_.SceneName() == "Home" && !scenes_.IsLoading(); }));
  }

  void ReachTheTitle() {
    ASSERT_TRUE(robot_.StepUntil([this] { return scenes_.SceneName() == "Title" && !scenes_.IsLoading(); }));
    EXPECT_FALSE(modals_.Any());
    EXPECT_EQ(Find("PanelMissionLayoutGroup"), nullptr);
  }

  static Engine::SceneObject* Find(std::string_view name) { return Engine::Stage::Current().Find(name); }

  App::SceneManager::ISceneSystem& scenes_ = Get<App::SceneManager::ISceneSystem>();
  App::Modal::IModalSystem& modals_ = Get<App::Modal::IModalSystem>();
};

TEST_F(SeasonChange, TheNoticeStandsOverTheSheetOfTheFirstHomeAndItsCloseGoesToTheTitle) {
  GoHome(DateTime(2030, 4, 1, 12));
  robot_.Wait("PanelMissionLayoutGroup", 30);
  EXPECT_THAT(Testing::Sight::TextsOf(robot_.Wait("ModalErrorMessage")),
              testing::IsSupersetOf({"更新があります", "更新があったのでタイトルに戻ります"}));
  // Behind the notice, the sheet is shown but out of reach, and the home's lessons wait for the opening pop-ups.
  EXPECT_FALSE(Testing::Robot::PointOf("PanelMissionLayoutGroup"));
  EXPECT_FALSE(Testing::Robot::PointOf("BackButton"));
  EXPECT_EQ(Find("HomeMenuChanged"), nullptr);
  EXPECT_EQ(Get<Engine::Preferences>().GetString("TitleImageName"), "Dusk");

  robot_.Tap("CloseButton");
  ReachTheTitle();

  // The season is known now: the next home is an ordinary one.
  GoHome(DateTime(2030, 4, 1, 13));
  robot_.Wait("HomeMenuChanged");
  EXPECT_FALSE(modals_.Any());
}

TEST_F(SeasonChange, AfterTheDaysBonusTheNoticeComesOverTheSheet) {
  GoHome(DateTime(2030, 4, 1, 12), true);
  robot_.Wait("NormalLoginBonus", 30);
  StepSeconds(2);
  robot_.Tap("OK");
  robot_.Wait("ModalAcquireReward", 30);
  StepSeconds(1);
  robot_.Tap("Window/Buttons/CloseButton");
  robot_.WaitGone("ModalAcquireReward");
  EXPECT_EQ(Find("ModalErrorMessage"), nullptr);
  robot_.Tap("OK");

  robot_.Wait("PanelMissionLayoutGroup", 30);
  robot_.Wait("ModalErrorMessage");
  EXPECT_FALSE(Testing::Robot::PointOf("BackButton"));
  robot_.Tap("CloseButton");
  ReachTheTitle();
}

TEST_F(SeasonChange, ANoticeClosedBeforeTheSheetHasComeStillGoesToTheTitle) {
  GoHome(DateTime(2030, 4, 1, 12));
  ASSERT_TRUE(robot_.StepUntil([] { return Testing::Robot::PointOf("CloseButton").has_value(); }));
  ASSERT_EQ(Find("PanelMissionLayoutGroup"), nullptr);
  // The sheet's menu change then starts while the scene goes.
  robot_.TapAt(*Testing::Robot::PointOf("CloseButton"));
  ReachTheTitle();
}

TEST_F(SeasonChange, NoNoticeComesBeforeTheSeasonHasBegun) {
  GoHome(DateTime(2030, 3, 19, 23, 59));
  robot_.Wait("HomeMenuChanged");
  robot_.Wait("PanelMissionLayoutGroup", 30);
  EXPECT_FALSE(modals_.Any());
  EXPECT_EQ(Get<Engine::Preferences>().GetString("TitleImageName"), "");
}

}  // namespace
}  // namespace Vorlan::Installation
