#pragma once

#include "App/Sound/ISoundPlayer.h"
#include "Domain/Unit/UseCase/UnitDisplayers.h"
#include "Presentation/Modal/Presenter/ModalPresenter.h"

namespace Vorlan::Presentation::Unit::Presenter {

/// Opens the close-up of a hero that was just obtained, and gives it the sound player that its animation plays through.
class ModalUnitAcquireCloseUp final : public Domain::Unit::UseCase::IModalUnitAcquireCloseUpRenderable {
 public:
  ModalUnitAcquireCloseUp(Modal::Presenter::IModalRenderable& modals, App::Sound::ISoundPlayer& sounds)
      : opener_(modals), sounds_(sounds) {}

  void Render(std::shared_ptr<Domain::Unit::Model::ModalUnitAcquireCloseUpParameters> parameters) override;

 private:
  Modal::Presenter::ModalOpener<Domain::Unit::Model::ModalUnitAcquireCloseUpParameters> opener_;
  App::Sound::ISoundPlayer& sounds_;
};

}  // namespace Vorlan::Presentation::Unit::Presenter
