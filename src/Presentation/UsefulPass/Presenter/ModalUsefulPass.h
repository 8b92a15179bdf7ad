/*
 * Declares the presenter between the pass service, the modal system and the shop. Two of its
 * methods answer a port, while ShowPassDetail serves the taps inside the purchased list.
 */
#pragma once

#include "App/Modal/IModalSystem.h"
#include "Domain/Menu/ShopMenu/UseCase/TransitionShopMenu.h"
#include "Domain/UsefulPass/UseCase/UsefulPassPorts.h"
#include "Presentation/Home/View/ComingSoon.h"
#include "Presentation/Home/View/Header.h"

namespace Vorlan::Presentation::UsefulPass::Presenter {

/// Opens the list of owned passes, their details and the notice of their expiry, and leads from them to the shop.
class ModalUsefulPass final : public Domain::UsefulPass::UseCase::IModalUsefulPassRenderable, public Subscriber {
 public:
  // The lineup that LinkToShop hands to the shop transition.
  static constexpr int UsefullPassLineupId = 3;

  ModalUsefulPass(App::Modal::IModalSystem& modals, Domain::UsefulPass::UseCase::IUsefulPassService& passes,
                  Home::View::IHeaderObservable& header, Domain::Menu::ShopMenu::UseCase::ITransitionShopMenu& shop,
                  Home::View::ComingSoon& comingSoon);

  void ShowExpirationPass() override;
  void ShowPurchasedPass() override;
  void ShowPassDetail(const Domain::UsefulPass::Model::UsefulPassCellModel& pass);

 private:
  // Shared by both modals that have a shop button: each tap closes `modal` and then asks for the
  // shop.
  void LinkToShop(const Stream<>& taps, App::Modal::AbstractModal& modal);

  // Held by reference, so these four must outlive the presenter.
  App::Modal::IModalSystem& modals_;
  Domain::UsefulPass::UseCase::IUsefulPassService& passes_;
  Domain::Menu::ShopMenu::UseCase::ITransitionShopMenu& shop_;
  Home::View::ComingSoon& comingSoon_;
};

}  // namespace Vorlan::Presentation::UsefulPass::Presenter
