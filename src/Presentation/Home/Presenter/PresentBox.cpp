/*
 * Opens the present box from the header, turns its pages and tabs, and carries the remaining count
 * to the header's badge. Open fetches the first page and Render builds the modal from the answer;
 * later pages go through RequestPage, which writes into the same shared parameters. The tap
 * handlers hold those parameters too, so they reckon from the page last loaded. Receipts are left
 * to receive_, which is constructed with this object.
 */
#include "Presentation/Home/Presenter/PresentBox.h"

#include <algorithm>

#include "Core/Log.h"
#include "Presentation/Home/View/ModalPresentBox.h"

namespace Vorlan::Presentation::Home::Presenter {

using Domain::Api::Model::Reading;
using Domain::Home::Model::BadgeNotificationType;
using Domain::Menu::HomeMenu::Model::Presents;

// parameters_, modal_ and tab_ are declared after receive_ and so are not yet constructed when it
// is given *this. A Render or Show called from its constructor would reach them too early.
ModalPresentBox::ModalPresentBox(App::Modal::IModalSystem& modals,
                                 Domain::Common::UseCase::IModalAcquireRewardRenderable& rewards,
                                 Domain::Common::UseCase::ICloseMessageRenderable& messages,
                                 Domain::Menu::HomeMenu::UseCase::IPresentService& service,
                                 View::IHeaderObservable& headerButtons, Domain::Home::UseCase::IHeaderRender& header,
                                 Domain::Home::UseCase::IHomeService& home, const App::Time::IGameTime& time,
                                 const IClock& deviceClock)
    : modals_(modals),
      service_(service),
      header_(header),
      home_(home),
      time_(time),
      deviceClock_(deviceClock),
      receive_(*this, rewards, messages, service) {
  headerButtons.OnClickPresent().Subscribe(lifetime_, [this] { Open(); });
}

void ModalPresentBox::Open() {
  // The modal is opened from the answer and not from the tap, so a failed request leaves only a
  // log entry and no empty box.
  service_.RequestPresentList(
      lifetime_, Reading::ToShow, 1, TabType::NotReceived,
      [this](const Presents& presents) { Render(std::make_shared<Parameters>(presents)); },
      [] { Log::Error("プレゼントボックス取得API失敗"); });
}

void ModalPresentBox::Render(std::shared_ptr<Parameters> parameters) {
  auto* opened = modals_.Open(parameters);
  auto* view = dynamic_cast<View::IModalPresentBoxObservable*>(opened);
  // The opened object must offer both sides, the taps and the drawing. A null from Open ends here
  // as well, since a dynamic_cast of null gives null, and parameters_ and modal_ then still belong
  // to the former box.
  if (!view || !dynamic_cast<View::IModalPresentBoxRenderer*>(opened)) return;
  // parameters_ and modal_ are set before the Show below, which finds its view through modal_.
  parameters_ = parameters;
  modal_ = Engine::Handle<App::Modal::AbstractModal>(*opened);
  Lifetime& modal = opened->GetLifetime();
  // The box stays open over a scene change while this presenter goes with its scene: from then on only its close answers.
  view->OnClickAllReceive().Subscribe(modal, lifetime_.Guard([this, parameters] { receive_.DoAll(parameters); }));
  view->OnClickReceive().Subscribe(
      modal, lifetime_.Guard([this, parameters](const View::Present& present) { receive_.Do(parameters, present.Id); }));
  view->OnClickTab().Subscribe(modal, lifetime_.Guard([this](TabType tab) {
    if (tab == tab_) return;
    // tab_ changes before the request because RequestPage sends it along. The other list starts at
    // page 1, as a page number of the old list has no meaning there.
    tab_ = tab;
    RequestPage(1);
  }));
  view->OnClickPrevious().Subscribe(modal, lifetime_.Guard([this, parameters] {
    // From page 3 the target is 2. On page 1 it is max(0, 1) = 1, the page already shown, so no
    // request goes out.
    const int target = std::max(parameters->Presents.Page - 1, 1);
    if (target != parameters->Presents.Page) RequestPage(target);
  }));
  view->OnClickNext().Subscribe(modal, lifetime_.Guard([this, parameters] {
    // With MaxPage 4, page 3 leads to 4, while page 4 gives min(5, 4) = 4 and asks for nothing.
    const int target = std::min(parameters->Presents.Page + 1, parameters->Presents.MaxPage);
    if (target != parameters->Presents.Page) RequestPage(target);
  }));
  view->OnClickClose().Subscribe(modal, [parameters] { parameters->Close(); });
  // An earlier box may have been left on the other tab. This has to match the list that Open
  // requested, and it comes before Show, which passes tab_ to the view.
  tab_ = TabType::NotReceived;
  Show(parameters->Presents, true);
}

void ModalPresentBox::RequestPage(int page) {
  // The local copy ties the answer to the box that asked for it; parameters_ may belong to a newer
  // box by the time it arrives.
  const auto parameters = parameters_;
  service_.RequestPresentList(
      lifetime_, Reading::ToShow, page, tab_,
      [this, parameters](const Presents& presents) {
        parameters->Presents = presents;
        // A page that comes after its box was closed is kept and not shown.
        if (parameters == parameters_) Show(parameters->Presents, false);
      },
      [] { Log::Error("プレゼントボックス取得API失敗"); });
}

void ModalPresentBox::Show(const Presents& presents, bool isFirst) {
  // The header's badge follows a receipt even when the box has closed in the meantime; only the view calls are skipped.
  if (auto* view = dynamic_cast<View::IModalPresentBoxRenderer*>(modal_.Get()))
    view->Show(tab_, presents, time_.Now(), deviceClock_.Now(), isFirst);
  // The badge moves only for an answer that lists received items or says that it counts what is
  // left. Any other page leaves the badge as it was.
  if (presents.ReceivedItems.empty() && !presents.CountsWhatIsLeft) return;
  if (auto* badge = home_.GetBadgeNotification(BadgeNotificationType::PresentBox)) {
    // The stored badge and the header are updated together. With 3 presents left the header's mark
    // is on and shows 3; with 0 it goes off.
    badge->UpdateCount(presents.RemainPresentCount);
    header_.SetActiveBadgeNotification(BadgeNotificationType::PresentBox, presents.RemainPresentCount > 0,
                                       presents.RemainPresentCount);
  }
}

}  // namespace Vorlan::Presentation::Home::Presenter
