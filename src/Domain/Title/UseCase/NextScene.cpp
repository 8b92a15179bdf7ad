#include "Domain/Title/UseCase/NextScene.h"

#include <utility>

#include "Engine/Storage/Preferences.h"

namespace Vorlan::Domain::Title::UseCase {

using Analytics::EventType;

NextScene::NextScene(const Services& services, const Device& device, App::SceneManager::ISceneSystem& scenes,
                     Tutorial::System::UseCase::ITutorialSystem& tutorial, Load::UseCase::IConnectingSceneObserver& connecting,
                     Notification::UseCase::IMissionClearedNotificationDisplayer& missionBanners,
                     Common::UseCase::ICloseMessageRenderable& messages)
    : services_(services),
      device_(device),
      scenes_(scenes),
      tutorial_(tutorial),
      connecting_(connecting),
      missionBanners_(missionBanners),
      messages_(messages) {
  // The master load reports no failure; all that tells of one is that its requests are given up.
  services_.errors.OnCleared().Subscribe(lifetime_, [this] {
    if (state_ == State::Master) Stop();
  });
}

void NextScene::Do() {
  isChecking_ = true;
  services_.title.GetTermsOfServiceVersion(
      lifetime_, [this](const Model::VersionCheck& required) { CheckVersions(required); }, [this] { isChecking_ = false; });
}

void NextScene::CheckVersions(const Model::VersionCheck& required) {
  isChecking_ = false;
  if (device_.appVersion.Do(required.AppVersion) < 0) return showAppVersionUpMessage_.OnNext(required.StoreUrl);
  const int accepted = device_.store.GetInt(Model::TermsOfServiceKey);
  if (accepted == 0 || accepted < required.TermsOfServiceVersion) {
    return showTermsOfService_.OnNext(required.TermsOfServiceVersion);
  }
  CheckTakeOver();
}

void NextScene::AcceptTermsOfService(int version) {
  device_.store.SetInt(Model::TermsOfServiceKey, version);
  // A take-over that waits is checked at the next start.
  StartLoad();
}

void NextScene::CheckTakeOver() {
  if (!services_.takeOver.IsTakeOver()) return StartLoad();
  isChecking_ = true;
  services_.takeOver.CheckPreUserData(lifetime_, [this](bool isSuccess, const std::string& message) {
    isChecking_ = false;
    isSuccess ? StartLoad() : showErrorMessage_.OnNext(message);
  });
}

void NextScene::StartLoad() {
  if (!isDownloading_) LoadNext(state_);
}

// A request that has reported its failure still succeeds if the player has it sent again, so each step takes the flag anew.
void NextScene::LoadNext(State state) {
  state_ = state;
  isDownloading_ = true;
  switch (state) {
    case State::User:
      return LoadUser();
    case State::Master:
      return LoadMaster();
    case State::Login:
      return Login();
    case State::Content:
      Start(lifetime_, LoadContent());
  }
}

void NextScene::LoadUser() {
  // A new account whose identity the disk could not hold is asked for again, by the id that the server gave it.
  isNewPlayer_ = isNewPlayer_ || device_.user.UserID().empty();
  missionBanners_.SetIsActive(false);
  const auto onLoaded = [this] {
    if (std::exchange(isNewPlayer_, false)) {
      device_.analytics.SendEvent(EventType::Registration);
      device_.analytics.SendEvent(EventType::TutorialStart);
    }
    LoadNext(State::Master);
  };
  services_.user.RequestGetUser(lifetime_, onLoaded, [this] { Stop(); });
}

void NextScene::LoadMaster() {
  services_.master.LoadMaster(lifetime_, [this](const Master::Model::Master& master) {
    LoadNext(State::Login);
    device_.texts.SetServerGameStrings(master.GameStringsDictionary);
  });
}

void NextScene::Login() {
  const auto onLoggedIn = [this](bool) {
    device_.analytics.SendEvent(EventType::Login);
    LoadNext(State::Content);
    if (services_.login.HasLoginBonus()) ResetDailyFlags();
  };
  services_.login.RequestLogin(lifetime_, onLoggedIn, [this] { Stop(); });
}

void NextScene::ResetDailyFlags() {
  device_.preferences.SetDailyMissionEnd(false);
  device_.preferences.SetDailyFirstPurchase(false);
  device_.preferences.SetDailyCheckWishUnit(false);
  device_.preferences.SetIsLoginBonusDisplayed(false);
}

Routine NextScene::LoadContent() {
  using enum ContentDownload::Outcome;
  // The first tutorials have a download of their own, in the summary scene.
  auto outcome = NothingToDo;
  if (tutorial_.IsSummaryTutorialFinish()) outcome = co_await services_.download.Do(device_.user.AssetbundleVersion());

  if (outcome == Failed) {
    messages_.Render(std::make_shared<Common::Model::CloseMessageParameters>(
        "ダウンロードエラー", "データをダウンロードできませんでした。\n通信環境を確認して、もう一度お試しください。", "閉じる"));
  }
  // The network is not to blame: the disk's own notice tells the player what to do, once.
  if (outcome == NotStored) device_.storage.Tell({});
  if (outcome == Failed || outcome == NotStored || outcome == Refused) co_return Stop();
  if (outcome == Downloaded) {
    connecting_.OnShowConnectingScene();
    device_.user.SaveVersion();
  }
  ToNextScene();
}

void NextScene::ToNextScene() {
  tutorial_.CheckTutorialFlags();
  if (tutorial_.TryStartTutorial()) return;
  connecting_.OnShowConnectingScene();
  scenes_.LoadScene(App::Scene::Home);
  tutorial_.StartAdditionalTutorial();
  missionBanners_.SetIsActive(true);
}

}  // namespace Vorlan::Domain::Title::UseCase
