/*
 * Connects the title screen to the start of the game. Taps on the screen run the next-scene use
 * case, which reports back through streams for an error, a required update or terms to accept, and
 * each of these opens a modal. The menu button and the back key are wired here too. The
 * constructor makes all the connections, and the Show methods only answer them.
 */
#include "Presentation/Title/Presenter/Title.h"

#include "App/Extensions/CustomUrlOpener.h"
#include "App/Modal/AbstractModal.h"
#include "Domain/Modal/Model/ErrorParameters.h"
#include "Domain/Title/Model/TitleParameters.h"
#include "Engine/Device/Application.h"
#include "Engine/Storage/Preferences.h"

namespace Vorlan::Presentation::Title::Presenter {
namespace {

using namespace Domain::Modal::Model;
using namespace Domain::Title::Model;

}  // namespace

Title::Title(Domain::Title::UseCase::INextScene& nextScene, ITitleRender& view, IUserIdRenderable& userIdView,
             IModalTitleMenuRenderable& menu, const Domain::Title::UseCase::ITitleService& service,
             const Domain::User::Model::IUser& user, App::Modal::IModalSystem& modals, App::SceneManager::ISceneSystem& scenes,
             App::Sound::ISoundPlayer& sound, App::BackKey::IBackKeyManager& backKey, Engine::Application& application,
             Engine::Preferences& store, Engine::Browser& browser)
    : nextScene_(nextScene),
      service_(service),
      user_(user),
      modals_(modals),
      scenes_(scenes),
      application_(application),
      browser_(browser) {
  // The answers of nextScene are connected before the tap that calls Do, so the first tap already
  // finds its handlers. Closing the error leads back to the splash scene.
  nextScene.ShowErrorMessage().Subscribe(lifetime_, [this](const std::string& message) {
    ShowError("エラー", message, [this] { scenes_.LoadScene(App::Scene::Splash); });
  });
  nextScene.ShowAppVersionUpMessage().Subscribe(lifetime_, [this](const std::string& url) { ShowAppVersionUp(url); });
  nextScene.ShowTermsOfService().Subscribe(lifetime_, [this](int version) { ShowTermsOfService(version); });

  view.Initialize(sound);
  userIdView.Render(user.UserID());
  backKey.RegisterAction(lifetime_, App::BackKey::BackKeyActionType::AppQuit, [this](const auto&) {
    // The modal's callback takes the application itself rather than this presenter, so it does not
    // depend on the presenter still being there.
    modals_.Open(std::make_shared<ApplicationQuitParameters>([&application = application_] { application.Quit(); }));
  });

  // Asked anew at every tap, not once here. The lambda captures only this, so its copies stay
  // usable after the constructor returns.
  const auto canTap = [this] { return CanTapTitle(); };
  view.OnTapedNextScene().Where(canTap).Subscribe(lifetime_, [this] { nextScene_.Do(); });
  menu.OnTapedTitleMenu().Where(canTap).Subscribe(lifetime_, [&menu] { menu.Render(); });

  // The account's identity was lost with the device's data; a take-over password brings it back.
  if (store.TakeResetNotice())
    ShowError("データの破損",
              "端末に保存されたデータが壊れていたため、\n初期の状態から始めます。\n引き継ぎパスワードをお持ちの場合は、\n"
              "タイトルメニューの「データ引き継ぎ」から\nアカウントを戻せます。",
              [] {});
}

void Title::ShowAppVersionUp(const std::string& storeUrl) {
  // storeUrl is copied because the callback runs when the message is closed, after the parameter
  // is gone. The store page is opened first, since Quit follows whether or not it opened.
  ShowError("アプリ更新", "最新のアプリがあります。\n更新して再起動をお願いいたします。",
            [&application = application_, &browser = browser_, storeUrl] {
              App::Extensions::CustomUrlOpener::Open(browser, storeUrl);
              application.Quit();
            });
}

void Title::ShowTermsOfService(int version) {
  const auto terms = std::make_shared<ModalConfirmTermsOfServiceParameters>(
      "利用規約", service_.GetUrl(TitleMenuType::TermsOfService), user_.UserID(), user_.UUID(), user_.UUIDHash());
  // The version is handed back as it came: for version 3 a yes calls AcceptTermsOfService(3), and
  // a no calls nothing here.
  terms->OnSelectedYesNo().Subscribe(lifetime_, [this, version](bool isAccepted) {
    if (isAccepted) nextScene_.AcceptTermsOfService(version);
  });
  modals_.Open(terms);
}

void Title::ShowError(const std::string& title, const std::string& message, std::function<void()> onClosed) {
  auto* modal = modals_.Open(std::make_shared<ErrorMessageParameters>(title, message));
  // OnClosed belongs to the opened modal, so it can be subscribed to only after Open. When Open
  // returns null, onClosed is dropped and its follow-up, such as the scene change, does not run.
  if (modal) modal->OnClosed().Subscribe(lifetime_, std::move(onClosed));
}

}  // namespace Vorlan::Presentation::Title::Presenter
