#pragma once

#include "App/Sound/ISoundPlayer.h"
#include "Domain/Unit/UseCase/UnitDisplayers.h"
#include "Presentation/Modal/Presenter/ModalPresenter.h"

/// The presenters of the awakening modals that hand their views more than the parameters.
namespace Vorlan::Presentation::Unit::Presenter {

/// Opens the close-up of an awakening and gives it the sound player that its animation plays through.
class ModalUnitAwakingLevelUpCloseUp final : public Domain::Unit::UseCase::IModalUnitAwakingLevelUpCloseUpRenderable {
 public:
  ModalUnitAwakingLevelUpCloseUp(Modal::Presenter::IModalRenderable& modals, App::Sound::ISoundPlayer& sounds)
      : opener_(modals), sounds_(sounds) {}

  void Render(std::shared_ptr<Domain::Unit::Model::ModalUnitAwakingLevelUpCloseUpParameters> parameters) override;

 private:
  Modal::Presenter::ModalOpener<Domain::Unit::Model::ModalUnitAwakingLevelUpCloseUpParameters> opener_;
  App::Sound::ISoundPlayer& sounds_;
};

/// Opens the unit at each awakening level and hands the units to the modal.
class ModalArousalInfo final : public Domain::Unit::UseCase::IModalArousalInfoRendarable {
 public:
  explicit ModalArousalInfo(Modal::Presenter::IModalRenderable& modals) : opener_(modals) {}

  void Render(std::shared_ptr<Domain::Unit::Model::ModalArousalInfoParameters> parameters) override;

 private:
  Modal::Presenter::ModalOpener<Domain::Unit::Model::ModalArousalInfoParameters> opener_;
};

}  // namespace Vorlan::Presentation::Unit::Presenter
