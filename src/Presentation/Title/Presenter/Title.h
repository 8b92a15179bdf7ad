/*
 * Joins the start-up use case to the title's views, the modals and the scene system. The view,
 * user id view, menu, sound, back key and store arrive only as constructor arguments and have no
 * member here, while the members below serve the later checks and dialogs.
 */
#pragma once

#include "App/BackKey/IBackKeyManager.h"
#include "App/Modal/IModalSystem.h"
#include "Core/Container.h"
#include "Domain/Title/UseCase/NextScene.h"
#include "Presentation/Title/Presenter/ModalTitleMenu.h"
#include "Presentation/Title/Presenter/TitlePorts.h"

namespace Vorlan::Engine {
class Application;
class Browser;
class Preferences;
}  // namespace Vorlan::Engine

namespace Vorlan::Presentation::Title::Presenter {

/// The title screen: passes taps on while the start-up is idle, and shows what the start-up asks for.
class Title final : public Subscriber {
 public:
  Title(Domain::Title::UseCase::INextScene& nextScene, ITitleRender& view, IUserIdRenderable& userIdView,
        IModalTitleMenuRenderable& menu, const Domain::Title::UseCase::ITitleService& service,
        const Domain::User::Model::IUser& user, App::Modal::IModalSystem& modals, App::SceneManager::ISceneSystem& scenes,
        App::Sound::ISoundPlayer& sound, App::BackKey::IBackKeyManager& backKey, Engine::Application& application,
        Engine::Preferences& store, Engine::Browser& browser);

 private:
  // All three must hold at the moment of the tap: with the start-up idle but one modal still open,
  // the answer is false.
  [[nodiscard]] bool CanTapTitle() const { return nextScene_.IsIdle() && !modals_.Any() && !scenes_.IsLoading(); }
  void ShowAppVersionUp(const std::string& storeUrl);
  void ShowTermsOfService(int version);
  void ShowError(const std::string& title, const std::string& message, std::function<void()> onClosed);

  // These are references, not owned, so what they refer to must outlive this presenter.
  Domain::Title::UseCase::INextScene& nextScene_;
  const Domain::Title::UseCase::ITitleService& service_;
  const Domain::User::Model::IUser& user_;
  App::Modal::IModalSystem& modals_;
  App::SceneManager::ISceneSystem& scenes_;
  Engine::Application& application_;
  Engine::Browser& browser_;
};

}  // namespace Vorlan::Presentation::Title::Presenter
