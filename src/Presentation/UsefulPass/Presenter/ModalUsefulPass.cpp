/*
 * Puts the pass modals on screen and wires up their buttons. A tap on the header's pass button, or
 * a call through the port, opens a modal with data from the pass service. The modal's own streams
 * then lead on to the details of one pass or, by way of LinkToShop, to the shop.
 */
#include "Presentation/UsefulPass/Presenter/ModalUsefulPass.h"

#include "Presentation/UsefulPass/View/PassModals.h"

namespace Vorlan::Presentation::UsefulPass::Presenter {

using namespace Domain::UsefulPass::Model;

ModalUsefulPass::ModalUsefulPass(App::Modal::IModalSystem& modals, Domain::UsefulPass::UseCase::IUsefulPassService& passes,
                                 Home::View::IHeaderObservable& header,
                                 Domain::Menu::ShopMenu::UseCase::ITransitionShopMenu& shop, Home::View::ComingSoon& comingSoon)
    : modals_(modals), passes_(passes), shop_(shop), comingSoon_(comingSoon) {
  header.OnClickPass().Subscribe(lifetime_, [this] { ShowPurchasedPass(); });
}

void ModalUsefulPass::ShowExpirationPass() {
  auto notices = passes_.GetExpirationModels();
  // With no notices, no modal opens at all.
  if (notices.empty()) return;
  auto* modal =
      dynamic_cast<View::ModalExpirationPass*>(modals_.Open(std::make_shared<ModalExpirationPassParameters>(std::move(notices))));
  // The cast gives null when Open returns null or a modal of another class, and then nothing is
  // linked.
  if (modal) LinkToShop(modal->OnShowShop(), *modal);
}

void ModalUsefulPass::ShowPurchasedPass() {
  auto* modal = dynamic_cast<View::ModalPurchasedPassList*>(
      modals_.Open(std::make_shared<ModalPurchasedPassListParameters>(passes_.GetUsefulPassCellList())));
  if (!modal) return;
  LinkToShop(modal->OnShowShop(), *modal);
  modal->OnDetail().Subscribe(lifetime_, [this](const UsefulPassCellModel& pass) { ShowPassDetail(pass); });
}

void ModalUsefulPass::ShowPassDetail(const UsefulPassCellModel& pass) {
  modals_.Open(std::make_shared<ModalPassDetailParameters>(pass.EffectDetails, pass.Title));
}

void ModalUsefulPass::LinkToShop(const Stream<>& taps, App::Modal::AbstractModal& modal) {
  taps.Subscribe(lifetime_, [this, &modal] {
    // The modal closes first, so it goes even when comingSoon_ does not admit the shop and no
    // transition follows.
    modal.Close();
    if (comingSoon_.Admits(App::Menu::Shop)) shop_.Do({.ShopLineupId = UsefullPassLineupId});
  });
}

}  // namespace Vorlan::Presentation::UsefulPass::Presenter
