/*
 * Declares the openers of the common modals. The message modals are plain aliases of ModalOpener,
 * each set apart by its parameter type, while the reward modal derives from it to complete its
 * parameters before opening.
 */
#pragma once

#include "App/Sound/ISoundPlayer.h"
#include "Domain/Common/UseCase/CommonModals.h"
#include "Domain/Gadget/UseCase/IGadgetService.h"
#include "Presentation/Modal/Presenter/ModalPresenter.h"

namespace Vorlan::Presentation::Common::Presenter {

using CloseMessage = Modal::Presenter::ModalOpener<Domain::Common::Model::CloseMessageParameters>;
using CloseMessageSmall = Modal::Presenter::ModalOpener<Domain::Common::Model::CloseMessageSmallParameters>;
using ConfirmMessage = Modal::Presenter::ModalOpener<Domain::Common::Model::ConfirmMessageParameters>;

/// Opens the list of received rewards, having looked up the sub-skills among them.
class ModalAcquireReward final : public Modal::Presenter::ModalOpener<Domain::Common::Model::ModalAcquireRewardParameters> {
 public:
  // The gadget service and the sound player are kept as references, so both must outlive this
  // presenter.
  ModalAcquireReward(Modal::Presenter::IModalRenderable& modals, const Domain::Gadget::UseCase::IGadgetService& gadgets,
                     App::Sound::ISoundPlayer& sounds)
      : ModalOpener(modals), gadgets_(gadgets), sounds_(sounds) {}

  // Changes the parameters it is given: their sub-skill list is set anew on each call.
  void Render(std::shared_ptr<Domain::Common::Model::ModalAcquireRewardParameters> parameters) override;

 private:
  const Domain::Gadget::UseCase::IGadgetService& gadgets_;
  App::Sound::ISoundPlayer& sounds_;
};

}  // namespace Vorlan::Presentation::Common::Presenter
