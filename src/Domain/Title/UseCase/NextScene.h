#pragma once

#include "App/GameStrings/IGameStrings.h"
#include "App/SceneManager/ISceneSystem.h"
#include "Domain/Analytics/IAnalyticsSender.h"
#include "Domain/Api/Model/Error.h"
#include "Domain/Apps/UseCase/CheckAppVersion.h"
#include "Domain/Load/UseCase/ConnectingScene.h"
#include "Domain/Master/Model/Master.h"
#include "Domain/Menu/LoginBonusMenu/UseCase/LoginBonusPorts.h"
#include "Domain/Notification/UseCase/BannerDisplayers.h"
#include "Domain/TakeOver/UseCase/ITakeOverService.h"
#include "Domain/Title/UseCase/ContentDownload.h"
#include "Domain/Title/UseCase/TitleServices.h"
#include "Domain/Tutorial/System/UseCase/TutorialPorts.h"
#include "Domain/User/Model/IUser.h"
#include "Domain/User/Model/UserPreferences.h"
#include "Domain/User/UseCase/UserPorts.h"

namespace Vorlan::Domain::Title::UseCase {

/// Everything between the tap on the title and the first real scene: the checks of version, terms and take-over, then the
/// player's data, the master data, the daily login and the download. A step that fails leaves it idle, and the next start
/// resumes there. It lives as long as the title scene.
class NextScene final : public Subscriber {
 public:
  /// What it asks the server through.
  struct Services {
    ITitleService& title;
    TakeOver::UseCase::ITakeOverService& takeOver;
    User::UseCase::IUserService& user;
    Master::Model::IMasterRepository& master;
    Menu::LoginBonusMenu::UseCase::ILoginBonusService& login;
    ContentDownload& download;
    const Api::Model::IAPIErrorObservable& errors;
  };

  /// What it reads and updates on the device.
  struct Device {
    Engine::Preferences& store;
    User::Model::IWriteUserPreferences& preferences;
    User::Model::IUser& user;
    const Apps::UseCase::ICheckAppVersion& appVersion;
    App::GameStrings::IGameStringsLoader& texts;
    Analytics::IAnalyticsSender& analytics;
    Api::Model::IStorageErrorNotice& storage;
  };

  NextScene(const Services& services, const Device& device, App::SceneManager::ISceneSystem& scenes,
            Tutorial::System::UseCase::ITutorialSystem& tutorial, Load::UseCase::IConnectingSceneObserver& connecting,
            Notification::UseCase::IMissionClearedNotificationDisplayer& missionBanners,
            Common::UseCase::ICloseMessageRenderable& messages);

  /// Runs the checks, and loads if they pass.
  void Do();
  /// Keeps the terms of this version as accepted, and loads.
  void AcceptTermsOfService(int version);
  /// Forgets the steps done so far, after their data have been deleted.
  void Reset() { state_ = State::User; }
  [[nodiscard]] bool IsIdle() const { return !isChecking_ && !isDownloading_; }

  /// With the version to accept.
  [[nodiscard]] Stream<int> ShowTermsOfService() const { return showTermsOfService_; }
  [[nodiscard]] Stream<std::string> ShowErrorMessage() const { return showErrorMessage_; }
  /// With the store's address.
  [[nodiscard]] Stream<std::string> ShowAppVersionUpMessage() const { return showAppVersionUpMessage_; }

 private:
  enum class State { User, Master, Login, Content };

  void CheckVersions(const Model::VersionCheck& required);
  void CheckTakeOver();
  void StartLoad();
  void LoadNext(State state);
  void Stop() { isDownloading_ = false; }
  void LoadUser();
  void LoadMaster();
  void Login();
  void ResetDailyFlags();
  Routine LoadContent();
  void ToNextScene();

  Services services_;
  Device device_;
  App::SceneManager::ISceneSystem& scenes_;
  Tutorial::System::UseCase::ITutorialSystem& tutorial_;
  Load::UseCase::IConnectingSceneObserver& connecting_;
  Notification::UseCase::IMissionClearedNotificationDisplayer& missionBanners_;
  Common::UseCase::ICloseMessageRenderable& messages_;
  State state_ = State::User;
  bool isChecking_ = false;
  bool isDownloading_ = false;
  /// Whether the account was made by this start, until the disk holds it.
  bool isNewPlayer_ = false;
  Subject<int> showTermsOfService_;
  Subject<std::string> showErrorMessage_;
  Subject<std::string> showAppVersionUpMessage_;
};
using INextScene = NextScene;

}  // namespace Vorlan::Domain::Title::UseCase
