#pragma once

#include "App/Modal/IModalSystem.h"
#include "Domain/Common/UseCase/CommonModals.h"
#include "Domain/User/Model/IUser.h"
#include "Domain/WebView/UseCase/WebViewPorts.h"
#include "Presentation/Menu/SeasonPassMenu/View/SeasonPassViews.h"

/// The season pass menu's presenters: receiving rewards one by one or all at once, and the top buttons with the rank-up.
namespace Vorlan::Presentation::Menu::SeasonPassMenu::Presenter {

namespace UseCase = Domain::Menu::SeasonPassMenu::UseCase;
namespace Model = Domain::Menu::SeasonPassMenu::Model;

/// Asks for a tapped reward, or for all that are due, one request at a time, then shows the track again and what was given.
/// A failed request gives nothing, and the reward can be tapped again. The server gives something for every receipt that it
/// answers, so that an answer naming nothing given is told as a receipt of which nothing can be shown.
class SeasonPassReward final : public Subscriber {
 public:
  SeasonPassReward(View::ISeasonPassRewardObservable& track, UseCase::ISeasonPassService& service,
                   Domain::Common::UseCase::IModalAcquireRewardRenderable& rewards, UseCase::ISeasonPassTopRenderer& top,
                   View::ISeasonPassAllReceiveObservable& allReceiveTaps,
                   UseCase::ISeasonPassAllReceiveButtonRenderer& allReceive, View::ISeasonPassPremiumObservable& premium,
                   Domain::Common::UseCase::ICloseMessageSmallRenderable& messages);

 private:
  void Receive(const View::ReceiveRequest& request);
  void ReceiveAll();
  void Begin();
  void End();
  void Refresh(const UseCase::ISeasonPassService::Rewards& given);

  View::ISeasonPassRewardObservable& track_;
  UseCase::ISeasonPassService& service_;
  Domain::Common::UseCase::IModalAcquireRewardRenderable& rewards_;
  UseCase::ISeasonPassTopRenderer& top_;
  UseCase::ISeasonPassAllReceiveButtonRenderer& allReceive_;
  Domain::Common::UseCase::ICloseMessageSmallRenderable& messages_;
  bool isRequesting_ = false;
};

/// The rank-up, the pass's detail and the two legal notices.
class SeasonPassTopButtons final : public Subscriber {
 public:
  SeasonPassTopButtons(View::ISeasonPassTopButtonObservable& buttons, UseCase::ISeasonPassService& service,
                       UseCase::ISeasonPassTopRenderer& top, App::Modal::IModalSystem& modals,
                       const Domain::User::Model::IUser& user, const Domain::User::Model::Wallet& wallet,
                       UseCase::ISeasonPassAllReceiveButtonRenderer& allReceive,
                       Domain::WebView::UseCase::IHomeWebViewRenderable& webView);

 private:
  void Dispatch(Model::SeasonPassTopButtonType type);
  void OpenRankUp();
  void RankUp(const Engine::Handle<App::Modal::AbstractModal>& modal, int targetRank);
  void OpenDetail();
  void OpenWebView(Model::SeasonPassWebviewType type);

  UseCase::ISeasonPassService& service_;
  UseCase::ISeasonPassTopRenderer& top_;
  App::Modal::IModalSystem& modals_;
  const Domain::User::Model::IUser& user_;
  const Domain::User::Model::Wallet& wallet_;
  UseCase::ISeasonPassAllReceiveButtonRenderer& allReceive_;
  Domain::WebView::UseCase::IHomeWebViewRenderable& webView_;
};

}  // namespace Vorlan::Presentation::Menu::SeasonPassMenu::Presenter
