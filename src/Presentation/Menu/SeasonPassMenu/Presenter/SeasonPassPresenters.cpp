/*
 * Turns taps in the season pass menu into service requests and passes the answers to the views.
 * SeasonPassReward runs one receipt at a time: Begin locks the track, the request is sent, Refresh
 * reads the track again and shows what was given, and End unlocks. Each path that follows Begin
 * has to reach End, or the track stays locked. SeasonPassTopButtons opens the modals and web
 * pages, and after a rank-up refreshes the same top view.
 */
#include "Presentation/Menu/SeasonPassMenu/Presenter/SeasonPassPresenters.h"

#include <stdexcept>

#include "Core/Log.h"
#include "Domain/Common/Model/MessageParameters.h"
#include "Domain/Common/Model/ModalAcquireRewardParameters.h"
#include "Domain/Modal/Model/WebViewParameters.h"
#include "Presentation/Menu/SeasonPassMenu/View/SeasonPassModals.h"

namespace Vorlan::Presentation::Menu::SeasonPassMenu::Presenter {

SeasonPassReward::SeasonPassReward(View::ISeasonPassRewardObservable& track, UseCase::ISeasonPassService& service,
                                   Domain::Common::UseCase::IModalAcquireRewardRenderable& rewards,
                                   UseCase::ISeasonPassTopRenderer& top, View::ISeasonPassAllReceiveObservable& allReceiveTaps,
                                   UseCase::ISeasonPassAllReceiveButtonRenderer& allReceive,
                                   View::ISeasonPassPremiumObservable& premium,
                                   Domain::Common::UseCase::ICloseMessageSmallRenderable& messages)
    : track_(track), service_(service), rewards_(rewards), top_(top), allReceive_(allReceive), messages_(messages) {
  track.OnReceiveReward().Subscribe(lifetime_, [this](const View::ReceiveRequest& request) { Receive(request); });
  // The sources of these taps are needed only to subscribe, so they are not kept as members.
  allReceiveTaps.OnTappedAllReceive().Subscribe(lifetime_, [this] { ReceiveAll(); });
  premium.OnFinishUnlockAnimation().Subscribe(lifetime_, [this] { top_.ShowUnlockAnimation(); });
}

void SeasonPassReward::Begin() {
  // The flag is what refuses a second request; the two calls below only make the lock visible.
  isRequesting_ = true;
  track_.SetInteractable(false);
  allReceive_.Show(false);
}

void SeasonPassReward::End() {
  isRequesting_ = false;
  track_.SetInteractable(true);
  // Asks the service afresh, so after a failure the button returns if something is still due.
  allReceive_.Show(service_.CanReceive());
}

void SeasonPassReward::Receive(const View::ReceiveRequest& request) {
  if (isRequesting_) {
    // The tapped icon must be released even though no request is sent for it. The handle may be
    // empty if the icon is gone.
    if (auto* icon = request.Icon.Get()) icon->CancelReceive();
    return;
  }
  Begin();
  // The icon is captured by value because the request is only a reference, and the answer may come
  // after this call.
  const auto failed = [this, icon = request.Icon] {
    End();
    if (auto* view = icon.Get()) view->CancelReceive();
  };
  // Success goes on to Refresh without End, so the track stays locked until it has been read
  // again.
  service_.Receive(lifetime_, request.Reward.Rank, request.Reward.IsPaid, [this](const auto& given) { Refresh(given); }, failed);
}

void SeasonPassReward::ReceiveAll() {
  if (isRequesting_) return;
  Begin();
  // No single icon was tapped, so a failure only has to unlock.
  service_.ReceiveAll(lifetime_, [this](const auto& given) { Refresh(given); }, [this] { End(); });
}

void SeasonPassReward::Refresh(const UseCase::ISeasonPassService::Rewards& given) {
  // The rewards are copied into the callback, which runs when the track has been read.
  const auto shown = [this, given](const Model::SeasonPassRewardListModel& track) {
    top_.ShowReward(track);
    // The rank is asked for after the new track has arrived, so both come from the same reading.
    top_.ShowRank(service_.GetSeasonPassRank());
    if (given.empty()) {
      messages_.Render(std::make_shared<Domain::Common::Model::CloseMessageSmallParameters>(
          "受け取り完了", "報酬を受け取りました。\n内容を表示できませんでしたが、\n受け取った内容は付与されています。",
          "閉じる"));
    } else {
      rewards_.Render(std::make_shared<Domain::Common::Model::ModalAcquireRewardParameters>(given, false));
    }
    // Comes last, when the service can judge from the new track whether more is due.
    End();
  };
  // The rewards are the player's by now: the track read again asks to be sent again or leads Home rather than fail, which
  // would leave the rewards untold and the track as it was.
  service_.GetSeasonPassList(lifetime_, Domain::Api::Model::Reading::Again, shown, [this] { End(); });
}

SeasonPassTopButtons::SeasonPassTopButtons(View::ISeasonPassTopButtonObservable& buttons, UseCase::ISeasonPassService& service,
                                           UseCase::ISeasonPassTopRenderer& top, App::Modal::IModalSystem& modals,
                                           const Domain::User::Model::IUser& user, const Domain::User::Model::Wallet& wallet,
                                           UseCase::ISeasonPassAllReceiveButtonRenderer& allReceive,
                                           Domain::WebView::UseCase::IHomeWebViewRenderable& webView)
    : service_(service), top_(top), modals_(modals), user_(user), wallet_(wallet), allReceive_(allReceive), webView_(webView) {
  buttons.OnClick().Subscribe(lifetime_, [this](Model::SeasonPassTopButtonType type) { Dispatch(type); });
}

void SeasonPassTopButtons::Dispatch(Model::SeasonPassTopButtonType type) {
  switch (type) {
    case Model::SeasonPassTopButtonType::RankUp:
      return OpenRankUp();
    case Model::SeasonPassTopButtonType::Detail:
      return OpenDetail();
    case Model::SeasonPassTopButtonType::PaymentServices:
      return OpenWebView(Model::SeasonPassWebviewType::PaymentServices);
    case Model::SeasonPassTopButtonType::Trade:
      return OpenWebView(Model::SeasonPassWebviewType::Trade);
  }
  // Reached only by a value outside the four cases, since each of them returns.
  throw std::out_of_range("buttonType");
}

void SeasonPassTopButtons::OpenRankUp() {
  auto ranks = service_.GetRankUpGroup();
  // Without ranks to buy there is nothing to choose from.
  if (ranks.empty()) return Log::Warning("The season pass has no ranks to buy.");
  // The wallet goes in as a pointer, so it has to outlive the modal.
  auto* opened =
      modals_.Open(std::make_shared<Model::ModalSeasonPassRankUpParameters>(&wallet_, service_.UserRank(), std::move(ranks)));
  // Open returns the general modal type. If the result is null or cannot report a rank-up, there
  // is nothing to subscribe to.
  auto* modal = dynamic_cast<View::ISeasonPassRankUpObservable*>(opened);
  if (!modal) return;
  const Engine::Handle<App::Modal::AbstractModal> handle(*opened);
  // The handle is captured in place of the pointer because the modal can close before a purchase
  // is answered.
  modal->OnRankUp().Subscribe(lifetime_, [this, handle](int target) { RankUp(handle, target); });
  modal->OnSpecificCommercial().Subscribe(lifetime_, [this] { OpenWebView(Model::SeasonPassWebviewType::Trade); });
}

void SeasonPassTopButtons::RankUp(const Engine::Handle<App::Modal::AbstractModal>& modal, int targetRank) {
  // The modal may have been closed while the request ran.
  const auto view = [modal] { return dynamic_cast<View::ISeasonPassRankUpObservable*>(modal.Get()); };
  const auto failed = [view] {
    // Only a failed purchase ends here. The modal stays open and is told that the attempt is over.
    if (auto* open = view()) open->EndRankUp();
  };
  const auto reloaded = [this, view](const Model::SeasonPassRewardListModel& track) {
    // Closes the modal if it is still there; the top is refreshed either way.
    if (auto* open = view()) open->Close();
    top_.ShowReward(track);
    top_.ShowRank(service_.GetSeasonPassRank());
    allReceive_.Show(service_.CanReceive());
  };
  // The ranks are bought even when the track cannot be read again: the modal's prices are out of date then, and the rank shown
  // must be the one paid for, at its start.
  const auto bought = [this, view, targetRank] {
    if (auto* open = view()) open->Close();
    auto rank = service_.GetSeasonPassRank();
    // If the service still says rank 3 after a purchase up to 5, rank 5 with value 0 is shown. If
    // it already says 5, its own value is kept. The change is made to a local copy, not in the
    // service.
    if (rank.Rank < targetRank) {
      rank.Rank = targetRank;
      rank.RankValue = 0;
    }
    top_.ShowRank(rank);
    modals_.Open(std::make_shared<Domain::Common::Model::CloseMessageSmallParameters>(
        "ランクアップ", fmt::format("ランク{}まで解放しました。\n報酬の一覧は、開き直すと更新されます。", targetRank), "閉じる"));
  };
  // Two requests in a row: the purchase, then the track. A failure of the first runs failed, while
  // a failure of the second runs bought, because the ranks are already paid for.
  service_.UnlockSeasonPassRank(
      lifetime_, targetRank,
      [this, reloaded, bought] { service_.GetSeasonPassList(lifetime_, Domain::Api::Model::Reading::ToShow, reloaded, bought); },
      failed);
}

void SeasonPassTopButtons::OpenDetail() {
  service_.GetSeasonPassDetail(
      lifetime_,
      [this](const Model::SeasonPassDetailModel& detail) {
        modals_.Open(std::make_shared<Model::ModalSeasonPassDetailParameters>(detail));
      },
      [] {});
}

void SeasonPassTopButtons::OpenWebView(Model::SeasonPassWebviewType type) {
  // Whatever is not Trade gets the other title, so a third type would need a case of its own here.
  const bool isTrade = type == Model::SeasonPassWebviewType::Trade;
  webView_.Render(std::make_shared<Domain::Modal::Model::WebViewParameters>(
      isTrade ? "特定商取引法に基づく表記" : "資金決済法に基づく表記", service_.GetUrl(type), user_.UserID(), user_.UUID(),
      user_.UUIDHash()));
}

}  // namespace Vorlan::Presentation::Menu::SeasonPassMenu::Presenter
