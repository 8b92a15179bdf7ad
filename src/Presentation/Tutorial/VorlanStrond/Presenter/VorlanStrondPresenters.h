#pragma once

#include "App/SceneManager/ISceneSystem.h"
#include "Core/Container.h"
#include "Domain/Analytics/IAnalyticsSender.h"
#include "Presentation/Modal/Presenter/ModalPresenter.h"
#include "Presentation/Tutorial/VorlanStrond/Presenter/VorlanStrondPorts.h"

namespace Vorlan::Presentation::Tutorial::VorlanStrond::Presenter {

using Domain::Tutorial::VorlanStrond::UseCase::IVorlanStrondService;
using Domain::Tutorial::VorlanStrond::UseCase::ModalVorlanStrondSelectConfirmParameters;

/// Leaves the greeting for the heroes on offer.
class VorlanStrondCompletedTutorial final : public Subscriber {
 public:
  VorlanStrondCompletedTutorial(IVorlanStrondCompletedTutorialRender& view, const IVorlanStrondCompletedTutorialObservable& taps,
                                IVorlanStrondRender& list, const IVorlanStrondService& service);
};

/// Opens the detail page of the tapped hero.
class VorlanStrond final : public Subscriber {
 public:
  VorlanStrond(const IVorlanStrondObservable& taps,
               Domain::Tutorial::VorlanStrond::UseCase::IVorlanStrondDetailRenderable& detail,
               const IVorlanStrondService& service);
};

/// Opens the question on a hero, sends the answer, and goes home once the server has it.
class ModalVorlanStrondSelectConfirm final : public App::Modal::IRenderable<ModalVorlanStrondSelectConfirmParameters> {
 public:
  ModalVorlanStrondSelectConfirm(Modal::Presenter::IModalRenderable& modals,
                                 Domain::Tutorial::VorlanStrond::UseCase::IVorlanStrondUpdate& update,
                                 Domain::Analytics::IAnalyticsSender& analytics, App::SceneManager::ISceneSystem& scenes)
      : modals_(modals), update_(update), analytics_(analytics), scenes_(scenes) {}

  void Render(std::shared_ptr<ModalVorlanStrondSelectConfirmParameters> parameters) override;

 private:
  Modal::Presenter::IModalRenderable& modals_;
  Domain::Tutorial::VorlanStrond::UseCase::IVorlanStrondUpdate& update_;
  Domain::Analytics::IAnalyticsSender& analytics_;
  App::SceneManager::ISceneSystem& scenes_;
  Lifetime lifetime_;
};
using IModalVorlanStrondSelectConfirmRenderable = App::Modal::IRenderable<ModalVorlanStrondSelectConfirmParameters>;

/// The detail page: back to the carousel at the hero shown, or the question whether to take it. Flicking rests while the
/// question is open.
class VorlanStrondDetail final : public Domain::Tutorial::VorlanStrond::UseCase::IVorlanStrondDetailRenderable,
                                 public Subscriber {
 public:
  VorlanStrondDetail(IVorlanStrondDetailRender& view, const IVorlanStrondDetailObservable& events, IVorlanStrondRender& list,
                     IModalVorlanStrondSelectConfirmRenderable& confirm);

  void Show(int index, HeroList list) override { view_.Show(index, std::move(list)); }

 private:
  IVorlanStrondDetailRender& view_;
};

}  // namespace Vorlan::Presentation::Tutorial::VorlanStrond::Presenter
