/*
 * Leads the player from the greeting to a chosen hero by joining each view's events to the next
 * view. Selecting on the greeting shows the list, a tap there opens the detail page, and deciding
 * on that page opens the question. An accepted hero is sent to the server, and its success leads
 * to the home scene. The constructors capture views and services by reference, so these must
 * outlive the subscriptions.
 */
#include "Presentation/Tutorial/VorlanStrond/Presenter/VorlanStrondPresenters.h"

#include "Presentation/Tutorial/VorlanStrond/View/VorlanStrondViews.h"

namespace Vorlan::Presentation::Tutorial::VorlanStrond::Presenter {

VorlanStrondCompletedTutorial::VorlanStrondCompletedTutorial(IVorlanStrondCompletedTutorialRender& view,
                                                             const IVorlanStrondCompletedTutorialObservable& taps,
                                                             IVorlanStrondRender& list, const IVorlanStrondService& service) {
  taps.OnSelectButton().Subscribe(lifetime_, [&view, &list, &service] {
    view.Hide();
    list.Show(service.GetUnitProfiles());
  });
}

VorlanStrond::VorlanStrond(const IVorlanStrondObservable& taps,
                           Domain::Tutorial::VorlanStrond::UseCase::IVorlanStrondDetailRenderable& detail,
                           const IVorlanStrondService& service) {
  // The index counts in the list on screen, while the profiles are asked for anew here, so the
  // service has to give the heroes in the same order both times.
  taps.OnStrondTap().Subscribe(lifetime_, [&detail, &service](int index) { detail.Show(index, service.GetUnitProfiles()); });
}

VorlanStrondDetail::VorlanStrondDetail(IVorlanStrondDetailRender& view, const IVorlanStrondDetailObservable& events,
                                       IVorlanStrondRender& list, IModalVorlanStrondSelectConfirmRenderable& confirm)
    : view_(view) {
  // The index is that of the hero shown last, which flicking may have moved away from the one
  // tapped, so the carousel follows it.
  events.OnClose().Subscribe(lifetime_, [this, &list](int index) {
    view_.Hide();
    list.Redisplay(index);
  });
  events.OnClick().Subscribe(lifetime_, [this, &confirm](const VorlanStrondData& data) {
    view_.FlickScreenEnable(false);
    const auto parameters = std::make_shared<ModalVorlanStrondSelectConfirmParameters>(data);
    // Subscribed before the question is rendered, so that no closing can be missed and flicking
    // comes back.
    parameters->OnClosed().Subscribe(lifetime_, [this] { view_.FlickScreenEnable(true); });
    confirm.Render(parameters);
  });
}

void ModalVorlanStrondSelectConfirm::Render(std::shared_ptr<ModalVorlanStrondSelectConfirmParameters> parameters) {
  auto* modal = dynamic_cast<View::ModalVorlanStrondSelectConfirm*>(modals_.Open(parameters));
  if (!modal) return;
  Lifetime& modalLife = modal->GetLifetime();
  modal->OnClickClose().Subscribe(modalLife, lifetime_.Guard([parameters] { parameters->Close(); }));
  // The modal calls its own Close before it announces the decision, so this subscription hangs on
  // the presenter's lifetime and not on the modal's. The captured parameters stay alive until the
  // answer is in.
  modal->OnClickDec().Subscribe(lifetime_, [this, parameters] {
    const auto succeeded = [this, parameters] {
      analytics_.SendEvent(Domain::Analytics::EventType::TutorialComplete);
      parameters->Close();
      scenes_.LoadScene(App::Scene::Home);
    };
    // A failure leaves the page as it is, flicking included, until the question is asked again and closed or answered.
    update_.VorlanStrondSelect(parameters->Data.FirstSelectUnit.UnitId, succeeded);
  });
  modal->Show(parameters->Data);
}

}  // namespace Vorlan::Presentation::Tutorial::VorlanStrond::Presenter
