/*
 * Runs a rewarded advert from request to reward and keeps at most one modal of its own open
 * meanwhile. A request stores the callback and the flag isRequestPlayAd_, shows the waiting modal
 * and starts the advert; the events subscribed in the constructor then close the modal, report a
 * failure or pay out the reward.
 */
#include "Presentation/AdReward/Presenter/AdReward.h"

#include "Domain/AdReward/Model/AdRewardParameters.h"

namespace Vorlan::Presentation::AdReward::Presenter {

using App::Ad::AdUseID;
using namespace Domain::AdReward::Model;

AdReward::AdReward(App::Ad::IAdMovieWrapper& adverts, Modal::Presenter::IModalRenderable& modals)
    : adverts_(adverts), modals_(modals) {
  adverts.OnLoaded().Subscribe(lifetime_, [this] { CloseModal(); });
  Merge(adverts.OnLoadFailed().AsEvent(), adverts.OnPlayFailed()).Subscribe(lifetime_, [this] { ShowFailedModal(); });
  adverts.OnPlayStarted().Subscribe(lifetime_, [this] {
    isRequestPlayAd_ = false;
    CloseModal();
  });
  adverts.OnClosed().Subscribe(lifetime_, [this](bool isRewardGranted) { OnCloseAd(isRewardGranted); });
}

void AdReward::PreLoadAd(AdUseID adUseID) {
  SetAdID(adUseID);
  adverts_.Load();
}

void AdReward::PlayAdWithAutoLoad(Lifetime& lifetime, AdUseID adUseID, std::function<void()> onSuccess) {
  SetAdID(adUseID);
  // An empty callback stays empty and is not wrapped by Guard, so that OnCloseAd can still tell
  // that there is nothing to call.
  onSuccessCallback_ = onSuccess ? lifetime.Guard(std::move(onSuccess)) : std::function<void()>();
  isRequestPlayAd_ = true;
  ShowModal(std::make_shared<AdRewardWaitParameters>());
  adverts_.PlayWithAutoLoad();
}

void AdReward::Dispose() {
  adverts_.Dispose();
  Subscriber::Dispose();
  CloseModal();
  onSuccessCallback_ = nullptr;
  isRequestPlayAd_ = false;
}

void AdReward::SetAdID(AdUseID adUseID) {
  // Stores the new ID and compares it with the old one in a single step. Preloading an ID and then
  // playing the same one thus initializes the adverts once.
  if (std::exchange(currentAdUseID_, adUseID) == adUseID) return Log::Info("現状の広告IDと同じため、再設定は行わない");
  Log::Info("AdReward: Setting new AdUseID {}", EnumName(adUseID));
  adverts_.Initialize(adUseID);
}

void AdReward::ShowModal(std::shared_ptr<App::Modal::Parameters> parameters) {
  CloseModal();
  currentModal_ = modals_.Open(std::move(parameters));
}

void AdReward::CloseModal() {
  // Clears the handle before closing, so a second call finds nothing to close.
  if (const auto modal = std::exchange(currentModal_, nullptr)) modal->Close();
}

void AdReward::ShowFailedModal() {
  onSuccessCallback_ = nullptr;
  // A failed preload stays silent, since the flag is set only while a requested advert has yet to
  // start.
  if (std::exchange(isRequestPlayAd_, false)) ShowModal(std::make_shared<AdRewardFailedParameters>());
}

void AdReward::OnCloseAd(bool isRewardGranted) {
  CloseModal();
  isRequestPlayAd_ = false;
  // Takes the callback out before calling it, so that it runs at most once and may itself request
  // another advert without having its new callback wiped.
  const auto onSuccess = std::exchange(onSuccessCallback_, nullptr);
  if (!isRewardGranted || !onSuccess) return;
  onSuccess();
  adverts_.Load();
}

}  // namespace Vorlan::Presentation::AdReward::Presenter
