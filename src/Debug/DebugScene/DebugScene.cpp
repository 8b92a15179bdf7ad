#include "Debug/DebugScene/DebugScene.h"

#include "Config/Global.h"
#include "Engine/Device/Application.h"

namespace Vorlan::Debug::DebugScene {

VORLAN_COMPONENT(ApplicationInformation);
VORLAN_COMPONENT(TabList);
VORLAN_COMPONENT(DebugScene);

void ApplicationInformation::Construct(const App::Time::IServerTime& serverTime, const Domain::User::Model::IUser& user) {
  clock_ = &serverTime;
  user_ = &user;
}

void ApplicationInformation::Start() {
  // A device the server does not know yet has no id.
  userId_->SetText(user_->UserID().empty() ? "未登録" : user_->UserID());
  serverTime_->SetText(clock_->ServerDateTime().ToString("yyyy-MM-dd HH:mm:ss"));
  appVersion_->SetText(std::string(Engine::Application::Version()));
  apiUrl_->SetText(Config::Global::GetApiBaseUrl());
  contentUrl_->SetText(Config::Global::GetAssetBundleUrl(user_->AssetbundleVersion()));
}

void TabList::Start() {
  for (std::size_t tab = 0; tab < buttons_.size(); ++tab) {
    buttons_[tab].OnClick().Subscribe(lifetime_, [this, tab] { TouchButton(static_cast<int>(tab)); });
  }
  Show();
}

void TabList::Update() {
  if (selected_ != shown_) Show();
}

void TabList::Show() {
  shown_ = selected_;
  for (std::size_t tab = 0; tab < pages_.size(); ++tab) pages_[tab].SetActive(static_cast<int>(tab) == selected_);
  for (std::size_t tab = 0; tab < buttons_.size(); ++tab) buttons_[tab].SetInteractable(static_cast<int>(tab) != selected_);
}

void DebugScene::Construct(Engine::Preferences& preferences, App::SceneManager::ContainerSceneManager& scenes) {
  preferences_ = &preferences;
  scenes_ = &scenes;
}

void DebugScene::Start() {
  backButton_->OnClick().Subscribe(lifetime_, [this] {
    preferences_->SetInt(FlagsCheckedKey, 0);
    scenes_->Load("Title");
  });
}

}  // namespace Vorlan::Debug::DebugScene
