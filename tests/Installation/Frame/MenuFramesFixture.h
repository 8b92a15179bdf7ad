#pragma once

#include "App/Input/ScreenTapEffector.h"
#include "App/SceneManager/ISceneSystem.h"
#include "Domain/Menu/HomeMenu/UseCase/LoginOpen.h"
#include "Domain/Menu/LoginBonusMenu/UseCase/LoginBonusPorts.h"
#include "Engine/Storage/Preferences.h"
#include "Support/Samples/Content.h"
#include "Support/Server/SandboxTest.h"

namespace Vorlan::Testing {

/// A veteran at home with the sample content, every frame drawn, for what the menus make in the frames that open them.
class MenuFramesTest : public SandboxTest {
 protected:
  /// With `isBonusDue`, the day's login bonus is still to be shown, over the first home.
  explicit MenuFramesTest(bool isBonusDue = false) {
    MountPackedContent();
    Get<Engine::Preferences>().SetInt(Domain::Menu::HomeMenu::UseCase::LoginOpenSettings::TutorialKey, 1);
    if (!isBonusDue) Get<Domain::Menu::LoginBonusMenu::UseCase::ILoginBonusService>().Clear();
    // The ring under the finger, whatever the tap opens, is no picture of the menus'.
    Get<App::Input::ScreenTapEffector>().Object().SetActive(false);
  }

  /// Home, with the missions' panel that greets the player closed.
  void OpenHome() {
    auto& scenes = Get<App::SceneManager::ISceneSystem>();
    scenes.LoadScene(App::Scene::Home);
    ASSERT_TRUE(drawn_.StepUntil([&scenes] { return scenes.SceneName() == "Home" && !scenes.IsLoading(); }));
    drawn_.Wait("PanelMissionLayoutGroup", 30);
    drawn_.StepSeconds(2);
    drawn_.Tap("BackButton");
    drawn_.WaitGone("PanelMissionLayoutGroup");
  }

  Robot drawn_{host_, [](Engine::Host& host) {
                 host.Step();
                 host.Show();
               }};
};

}  // namespace Vorlan::Testing
