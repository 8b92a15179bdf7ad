#pragma once

#include "App/BackKey/IBackKeyManager.h"
#include "App/Scenario/ScenarioParameter.h"
#include "App/SceneManager/ISceneSystem.h"
#include "Domain/Api/Model/Error.h"
#include "Domain/Common/UseCase/CommonModals.h"
#include "Domain/Notification/UseCase/PopUpQueues.h"
#include "Domain/Tutorial/System/UseCase/TutorialPorts.h"

namespace Vorlan::Domain::Tutorial::System::UseCase {

// The runners only sequence steps and tell of them; these listeners give the steps their effect on the game. All live as long
// as the game and react inside the runners' events, in the order in which they subscribed.

class ICommonGameTutorial {
 public:
  virtual ~ICommonGameTutorial() = default;
};

class IOutGameTutorial {
 public:
  virtual ~IOutGameTutorial() = default;
};

/// Input permission for each step, its message or pictures, the back key while tutorials run, and free input while a server
/// error is shown.
class CommonGameTutorial final : public ICommonGameTutorial, public Subscriber {
 public:
  struct Events {
    const ITutorialCheckerObservable& checker;
    const ITutorialObservable& steps;
    const IAdditionalTutorial& additional;
    const IAdditionalTutorialObservable& additionalSteps;
    const IAdditionalTutorialGroupObservable& additionalGroups;
    const Api::Model::IAPIErrorObservable& errors;
  };
  struct Renderers {
    Common::UseCase::ICloseMessageRenderable& messages;
    IPictureTutorialRenderable& pictures;
  };

  CommonGameTutorial(const Events& events, const Renderers& renderers, ITutorialInputEnableManager& input,
                     App::BackKey::IBackKeyManager& backKey, const App::SceneManager::ISceneSystem& scenes);

 private:
  /// Whether the screen is one that a feature lesson plays on: the home or a battle, and not on its way out.
  [[nodiscard]] bool IsLessonScreen() const;
  void BlockBackKey(const Stream<>& from, const Stream<>& until, App::BackKey::BackKeyActionType type);
  void ShowGuidance(const Model::TutorialPtr& step);
  void OnFailed();
  void OnPauseCanceled();

  Renderers renderers_;
  ITutorialInputEnableManager& input_;
  App::BackKey::IBackKeyManager& backKey_;
  const App::SceneManager::ISceneSystem& scenes_;
  bool isConnectFailed_ = false;
  bool tmpInputEnabled_ = true;
};

/// The first-run steps that play a story, load the hero selection or announce the first unit.
class OutGameTutorial final : public IOutGameTutorial, public Subscriber {
 public:
  /// The unit that the first team setting announces.
  static constexpr std::int64_t FirstUnitId = 1015001201;

  OutGameTutorial(const ITutorialObservable& steps, Notification::UseCase::IUnitNewGetNotificationTutorial& newUnits,
                  App::SceneManager::ISceneSystem& scenes, App::Scenario::IAdventureManager& story);

 private:
  void OnStarted(const Model::TutorialPtr& step);
  void PlayStory(std::string label, std::string summary, std::string nextScene);

  Notification::UseCase::IUnitNewGetNotificationTutorial& newUnits_;
  App::SceneManager::ISceneSystem& scenes_;
  App::Scenario::IAdventureManager& story_;
};

}  // namespace Vorlan::Domain::Tutorial::System::UseCase
