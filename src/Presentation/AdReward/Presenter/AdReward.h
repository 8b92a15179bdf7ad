#pragma once

#include "Domain/AdReward/UseCase/IAdRewardRenderable.h"
#include "Presentation/Modal/Presenter/ModalPresenter.h"

namespace Vorlan::Presentation::AdReward::Presenter {

/// Plays rewarded adverts, with a modal while a requested one loads and another when it cannot be shown.
class AdReward final : public Domain::AdReward::UseCase::IAdRewardRenderable, public Subscriber {
 public:
  AdReward(App::Ad::IAdMovieWrapper& adverts, Modal::Presenter::IModalRenderable& modals);

  void PreLoadAd(App::Ad::AdUseID adUseID) override;
  void PlayAdWithAutoLoad(Lifetime& lifetime, App::Ad::AdUseID adUseID, std::function<void()> onSuccess) override;
  /// Lets the adverts go and closes whichever of its modals is still open.
  void Dispose() override;

 private:
  void SetAdID(App::Ad::AdUseID adUseID);
  void ShowModal(std::shared_ptr<App::Modal::Parameters> parameters);
  void CloseModal();
  void ShowFailedModal();
  void OnCloseAd(bool isRewardGranted);

  App::Ad::IAdMovieWrapper& adverts_;
  Modal::Presenter::IModalRenderable& modals_;
  Engine::Handle<App::Modal::AbstractModal> currentModal_;
  App::Ad::AdUseID currentAdUseID_ = App::Ad::AdUseID::None;
  std::function<void()> onSuccessCallback_;
  bool isRequestPlayAd_ = false;
};

}  // namespace Vorlan::Presentation::AdReward::Presenter
