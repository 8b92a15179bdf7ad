#pragma once

#include <vector>

#include "App/SceneManager/ContainerSceneManager.h"
#include "App/Time/GameTime.h"
#include "Domain/User/Model/IUser.h"
#include "Engine/Scene/Component.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Label.h"

/// The developer's scene: the account and the addresses the app talks to, on tabs, and a way back to the title.
namespace Vorlan::Debug::DebugScene {

/// Shows the account's user id, the server's time, the app's version and the addresses of the server and of the account's
/// content.
class ApplicationInformation final : public Engine::Component {
 public:
  void Construct(const App::Time::IServerTime& serverTime, const Domain::User::Model::IUser& user);

 private:
  void Start() override;

  Engine::Ref<Engine::Label> userId_{this, "userId"};
  Engine::Ref<Engine::Label> serverTime_{this, "serverTime"};
  Engine::Ref<Engine::Label> appVersion_{this, "appVersion"};
  Engine::Ref<Engine::Label> apiUrl_{this, "apiUrl"};
  Engine::Ref<Engine::Label> contentUrl_{this, "contentUrl"};
  const App::Time::IServerTime* clock_ = nullptr;
  const Domain::User::Model::IUser* user_ = nullptr;
};

/// Shows one tab's page at a time; the endpoint list first.
class TabList final : public Engine::Component {
 public:
  enum class DebugTabName { ApplicationInformation = 0, DebugApiList = 1, FakeTime = 2 };

  void TouchButton(int tab) { selected_ = tab; }
  [[nodiscard]] int Selected() const { return selected_; }

 private:
  void Start() override;
  void Update() override;
  void Show();

  Engine::RefList<Engine::SceneObject> pages_{this, "pages"};
  Engine::RefList<Engine::Button> buttons_{this, "buttons"};
  int selected_ = static_cast<int>(DebugTabName::DebugApiList);
  int shown_ = -1;
};

/// Goes back to the title, which then looks at the tutorials afresh.
class DebugScene final : public Engine::Component {
 public:
  static constexpr const char* FlagsCheckedKey = "FirstTutorialFlagsChecked";

  void Construct(Engine::Preferences& preferences, App::SceneManager::ContainerSceneManager& scenes);

 private:
  void Start() override;

  Engine::Ref<Engine::Button> backButton_{this, "backButton"};
  Engine::Preferences* preferences_ = nullptr;
  App::SceneManager::ContainerSceneManager* scenes_ = nullptr;
};

}  // namespace Vorlan::Debug::DebugScene
