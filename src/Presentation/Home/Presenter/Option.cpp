/*
 * Runs the option menu, the serial code entry, the site id and the settings. The header's button
 * opens the menu, and a tap in it goes through OnClick to another screen, menu or scene. The
 * Render methods share one form: open the modal, cast it to the view it should be, stop if that
 * fails, then bind handlers to the modal's lifetime. That lifetime ends the subscriptions with the
 * modal, while a guard ends a handler's effect with the presenter.
 */
#include "Presentation/Home/Presenter/Option.h"

#include "App/Extensions/CustomUrlOpener.h"
#include "Config/Global.h"
#include "Engine/Input/Clipboard.h"
#include "Presentation/Home/View/ModalOption.h"

namespace Vorlan::Presentation::Home::Presenter {

using namespace Domain::Menu::HomeMenu::Model;
using Domain::Common::Model::CloseMessageParameters;
using Domain::Common::Model::CloseMessageSmallParameters;
using Domain::Common::Model::ConfirmMessageParameters;
using Domain::Common::Model::MakeContactWithoutBrowserMessage;

ModalOption::ModalOption(const Screens& screens, App::Modal::IModalSystem& modals, App::SceneManager::ISceneSystem& scenes,
                         const Domain::Menu::HomeMenu::UseCase::IOptionService& service,
                         Domain::Home::UseCase::IMenuTransition& menus, const Domain::User::Model::IUser& user,
                         const Domain::User::Model::AppPayAccount& appPay, const Domain::Apps::UseCase::ICheckAppVersion& version,
                         View::IHeaderObservable& header, const Config::Global& settings, Engine::Browser& browser)
    : screens_(screens),
      modals_(modals),
      scenes_(scenes),
      service_(service),
      menus_(menus),
      user_(user),
      appPay_(appPay),
      version_(version),
      settings_(settings),
      browser_(browser) {
  // Each tap makes new parameters, so one opening shares no state with the next.
  header.OnClickOption().Subscribe(lifetime_, [this] { Render(std::make_shared<ModalOptionParameters>()); });
}

void ModalOption::Render(std::shared_ptr<ModalOptionParameters> parameters) {
  auto* modal = modals_.Open(parameters);
  auto* view = dynamic_cast<View::IModalOptionRenderer*>(modal);
  auto* taps = dynamic_cast<View::IModalOptionObservable*>(modal);
  // On failure view_ is left alone and still names the menu opened before.
  if (!view || !taps) return;
  view_ = Engine::Handle<App::Modal::AbstractModal>(*modal);
  // The menu stays open over a scene change while this presenter goes with its scene: from then on only its close answers.
  taps->OnClick().Subscribe(modal->GetLifetime(), lifetime_.Guard([this](OptionButtonType type) { OnClick(type); }));
  // Shown unless this app is newer than the version that the server names; a missing version shows them.
  const bool isShown = version_.Do(user_.FeatureShowUntilVersion()) != 1;
  // One verdict serves both buttons: a result of 1 hides them, any other value shows them. It is
  // applied before Show, so the menu appears with its final buttons.
  view->SetActiveButton(OptionButtonType::AppPay, isShown);
  view->SetActiveButton(OptionButtonType::SerialCode, isShown);
  view->Show();
}

// Most entries open their screen and leave the menu open beneath. An entry that leads away from it
// has to see to CloseOption itself.
void ModalOption::OnClick(OptionButtonType type) {
  switch (type) {
    case OptionButtonType::Profile:
      // Here the menu's closing is left to the profile, which gets it as a callback.
      return screens_.profile.RequestProfile([this] { CloseOption(); });
    case OptionButtonType::Item:
      return screens_.items.Render(std::make_shared<ModalItemListParameters>());
    case OptionButtonType::LoginBonus:
      // Closed first, as the option menu would otherwise stay open over the login bonus.
      CloseOption();
      return menus_.Transition(App::Menu::LoginBonus);
    case OptionButtonType::Setting:
      return screens_.settings.Render(std::make_shared<ModalSettingParameters>());
    case OptionButtonType::Password:
      return screens_.takeOver.ShowTakeOverCheck();
    case OptionButtonType::Inquiry:
      // Open reports whether it worked. If not, a message gives the player the inquiry address and
      // the user id instead.
      if (App::Extensions::CustomUrlOpener::Open(browser_, settings_.InquiryURL(user_.UserID()))) return;
      return screens_.messages.Render(MakeContactWithoutBrowserMessage(settings_.Settings().InquiryUrl, user_.UserID()));
    case OptionButtonType::Kenri:
      return screens_.messages.Render(std::make_shared<CloseMessageParameters>(
          std::string(GetName(type)), RightsNotice, "閉じる", true, CloseMessageParameters::StandardFontSize, true));
    case OptionButtonType::Title:
      return AskToReturnToTitle();
    case OptionButtonType::SerialCode:
      return screens_.serialCode.Render(std::make_shared<ModalSerialCodeParameters>());
    case OptionButtonType::AppPay:
      // The id is read at the tap, not when the presenter is made.
      return screens_.appPay.Render(std::make_shared<ModalAppPayParameters>(appPay_.AppPayUserId.Value()));
    // Types without a case of their own open as web pages, under their own name and with the
    // user's ids. A type added without a case lands here too, so the service must then have an
    // address for it.
    default:
      return screens_.webView.Render(std::make_shared<Domain::Modal::Model::WebViewParameters>(
          std::string(GetName(type)), service_.GetUrl(type), user_.UserID(), user_.UUID(), user_.UUIDHash()));
  }
}

void ModalOption::CloseOption() {
  // The handle gives null once the menu has gone and the cast passes that on, so a late call does
  // nothing.
  if (auto* view = dynamic_cast<View::IModalOptionRenderer*>(view_.Get())) view->Close();
}

void ModalOption::AskToReturnToTitle() {
  const auto question =
      std::make_shared<ConfirmMessageParameters>("確認", "タイトルへ戻ります\nよろしいですか？", "決定", "キャンセル", 0);
  // Subscribed before the question is rendered, so that no answer comes before there is a
  // listener. Another answer than the confirmation has no handler here and leaves menu and scene
  // as they are.
  question->OnConfirmed().Subscribe(lifetime_, [this] {
    // The menu would outlast the scene change, so it is closed before the title loads.
    CloseOption();
    scenes_.LoadScene(App::Scene::Title);
  });
  screens_.questions.Render(question);
}

void ModalSerialCode::Render(std::shared_ptr<ModalSerialCodeParameters> parameters) {
  auto* view = dynamic_cast<View::ModalSerialCode*>(modals_.Open(parameters));
  if (!view) return;
  Lifetime& modal = view->GetLifetime();
  // The handler shares ownership of the parameters, which keeps them alive for as long as it is
  // subscribed, and passes the close on to them.
  view->OnClosed().Subscribe(modal, [parameters] { parameters->Close(); });
  // Guarded because the handler belongs to the modal but uses this presenter's service and
  // messages.
  view->OnSend().Subscribe(modal, lifetime_.Guard([this](const std::string& code) {
    // The request gets the presenter's lifetime, not the modal's, so closing the modal is not what
    // ends it.
    service_.RequestSerialCode(lifetime_, code,
                               [this](const SerialCodeResult& result) {
                                 // Any result but Accepted gets the title for failure; the text
                                 // comes from the result in both cases.
                                 messages_.Render(std::make_shared<CloseMessageSmallParameters>(
                                     result.Result == SerialCodeResult::Accepted ? "成功" : "失敗", result.Text, "閉じる"));
                               },
                               {});
  }));
}

// The id to show arrives in the parameters, which ModalOption fills.
void ModalAppPay::Render(std::shared_ptr<ModalAppPayParameters> parameters) {
  auto* view = dynamic_cast<View::ModalAppPay*>(modals_.Open(parameters));
  if (!view) return;
  Lifetime& modal = view->GetLifetime();
  view->OnClosed().Subscribe(modal, [parameters] { parameters->Close(); });
  view->OnCopy().Subscribe(modal, [this](const std::string& id) { clipboard_.SetText(id); });
  view->OnOfficialWebsite().Subscribe(modal, [this] { App::Extensions::CustomUrlOpener::Open(browser_, settings_.SiteUrl()); });
}

void ModalSetting::Render(std::shared_ptr<ModalSettingParameters> parameters) {
  auto* view = dynamic_cast<View::ModalSetting*>(modals_.Open(parameters));
  if (!view) return;
  // Two volumes, then five switches: the effect light and four notices. Neighbours are of like
  // kind, so their order has to match the view's by care.
  view->Show(preferences_.BgmVolume(), preferences_.SeVolume(), preferences_.EffectLight(), preferences_.AllNotice(),
             preferences_.StaminaNotice(), preferences_.AutoBattleNotice(), preferences_.DailyNotice());
  // Subscribed after the controls are posed, so that what they show is not written back.
  Lifetime& modal = view->GetLifetime();
  // The preference keeps the plain number, while the sound player gets it times UseVolumeRate: 0
  // stays 0, and other volumes scale in proportion.
  view->OnChangeBGM().Subscribe(modal, lifetime_.Guard([this](int volume) {
    preferences_.SetBgmVolume(volume);
    sound_.UpdateBgmVolume(Domain::User::Model::UserPreferences::UseVolumeRate * static_cast<float>(volume));
  }));
  view->OnChangeSE().Subscribe(modal, lifetime_.Guard([this](int volume) {
    preferences_.SetSeVolume(volume);
    sound_.UpdateSeVolume(Domain::User::Model::UserPreferences::UseVolumeRate * static_cast<float>(volume));
  }));
  // Plays one sample at the end of a change, by when the handler above has set the volume, so the
  // player hears the new level.
  view->OnChangeEndSE().Subscribe(modal, lifetime_.Guard([this] { sound_.PlaySe(App::Sound::Se::PushButton, false); }));
  view->OnChangeEffect().Subscribe(modal, lifetime_.Guard([this](bool isOn) { preferences_.SetEffectLight(isOn); }));
  // This handler writes its own switch and leaves the three notices below to theirs.
  view->OnChangeAllNotice().Subscribe(modal, lifetime_.Guard([this](bool isOn) { preferences_.SetAllNotice(isOn); }));
  view->OnChangeStaminaNotice().Subscribe(modal, lifetime_.Guard([this](bool isOn) { preferences_.SetStaminaNotice(isOn); }));
  view->OnChangeAutoBattleNotice().Subscribe(modal,
                                             lifetime_.Guard([this](bool isOn) { preferences_.SetAutoBattleNotice(isOn); }));
  view->OnChangeDailyNotice().Subscribe(modal, lifetime_.Guard([this](bool isOn) { preferences_.SetDailyNotice(isOn); }));
}

}  // namespace Vorlan::Presentation::Home::Presenter
