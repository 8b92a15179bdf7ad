#pragma once

#include "App/Sound/ISoundPlayer.h"
#include "Domain/Gadget/UseCase/GadgetDisplayers.h"
#include "Presentation/Modal/Presenter/ModalPresenter.h"

/// The presenters of the gadget modals that any screen may open.
namespace Vorlan::Presentation::Gadget::Presenter {

namespace GadgetModel = Domain::Gadget::Model;

/// Opens a gadget's detail.
using GadgetDetail = Modal::Presenter::ModalOpener<GadgetModel::GadgetDetailParameters>;
/// Opens the notice of a copy turned into coins; its closing lets the notice queue go on.
using GadgetConversion = Modal::Presenter::ModalOpener<GadgetModel::GadgetConversionParameters>;

/// Opens the notice of an awakening, with its sound.
class GadgetAwakingLevelUp final : public Modal::Presenter::ModalOpener<GadgetModel::GadgetAwakingLevelUpParameters> {
 public:
  GadgetAwakingLevelUp(Modal::Presenter::IModalRenderable& modals, App::Sound::ISoundPlayer& sounds)
      : ModalOpener(modals), sounds_(sounds) {}

  void Render(std::shared_ptr<GadgetModel::GadgetAwakingLevelUpParameters> parameters) override {
    Open(parameters);
    sounds_.PlaySe(App::Sound::Se::GadgetAwakingLevelUp);
  }

 private:
  App::Sound::ISoundPlayer& sounds_;
};

}  // namespace Vorlan::Presentation::Gadget::Presenter
