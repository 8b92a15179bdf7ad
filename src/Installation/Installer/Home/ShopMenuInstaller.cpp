/*
 * Binds the shop menu, which holds two shops: the normal one with its tabs, list and purchase, and
 * the exchange with its own tabs, points, period and filter. Views stand behind renderer and
 * observable interfaces, and most presenters behind renderable ones that the use cases depend on.
 * Two models, ShopManage and ExchangeShopFilter, are bound among the views. The transition, the
 * updater and the shop changer are use cases bound as concrete types.
 */
#include "App/Context/Context.h"
#include "Presentation/Menu/ShopMenu/Presenter/ExchangeShopPresenters.h"
#include "Presentation/Menu/ShopMenu/Presenter/ShopPresenters.h"
#include "Presentation/Modal/Presenter/ModalPresenter.h"

namespace Vorlan::Installation::Installer {

namespace {

namespace Presenter = Presentation::Menu::ShopMenu::Presenter;
namespace View = Presentation::Menu::ShopMenu::View;
using namespace Domain::Menu::ShopMenu::UseCase;

/// The shop menu: the normal shop's tabs, list and purchase, the exchange's tabs, balance and list, and the shop's small modals.
class ShopMenuInstaller final : public App::Context::Installer {
  void InstallBindings(Container& container) override {
    BindView<View::Shop, View::IShopRenderer>(container);
    BindView<View::ShopTabGroup, View::IShopTabGroupRenderer, View::IShopTabGroupObservable>(container);
    BindView<View::ShopScrollView, View::IShopScrollViewRenderer>(container);
    BindView<View::ShopChangeButton, View::IShopChangeButtonRenderer, View::IShopChangeButtonObservable>(container);
    // One view carries two observable interfaces, for the crystal detail button and the web view
    // button, and has no renderer. Presenters for the two buttons are bound separately at the end.
    BindView<View::ShopHeaderButtons, View::IShopUserCrystalDetailButtonObservable, View::IShopWebviewButtonObservable>(
        container);
    container.Bind<Domain::Menu::ShopMenu::Model::ShopManage>();
    // The exchange's views begin here. Its tab group and its point tab group are separate views
    // with separate interfaces, and so are their presenters below.
    BindView<View::ExchangeShop, View::IExchangeShopRenderer, View::IExchangeShopObservable>(container);
    BindView<View::ExchangeShopPointTabGroup, View::IExchangeShopPointTabGroupRenderer,
             View::IExchangeShopPointTabGroupObservable>(container);
    BindView<View::ExchangeShopTabGroup, View::IExchangeShopTabGroupRenderer, View::IExchangeShopTabGroupObservable>(container);
    // The user's points and the period are given renderers alone, with no observable interface.
    BindView<View::ExchangeShopUserPoint, View::IExchangeShopUserPointRenderer>(container);
    BindView<View::ExchangeShopPeriod, View::IExchangeShopPeriodRenderer>(container);
    BindView<View::ExchangeShopFilterGroup, View::IExchangeShopFilterGroupRenderer, View::IExchangeShopFilterGroupObservable>(
        container);
    // The filter's model, its view group above and its presenter in the last call are three types;
    // a change to filtering may touch all of them.
    container.Bind<Domain::Menu::ShopMenu::Model::ExchangeShopFilter>();
    container.Bind<Presenter::ExchangeShop, IExchangeShopRenderable>();
    container.Bind<Presenter::ExchangeShopUserPoint, IExchangeShopUserPointRenderable>();
    container.Bind<Presenter::ExchangeShopPeriod, IExchangeShopPeriodRenderable>();
    container.Bind<Presenter::ExchangeShopTabGroup, IExchangeShopTabGroupRenderable>();
    container.Bind<Presenter::ExchangeShopPointTabGroup, IExchangeShopPointTabGroupRenderable>();
    container.Bind<ExchangeItem>();
    // This binding and the next are the only ones in this installer marked Eager. Keep the mark
    // when moving or copying them, since a plain Bind is a different request to the container.
    container.Bind<Presenter::ModalExchangeShopGachaPointConfirm, IModalExchangeShopGachaPointConfirmRenderable>().Eager();
    container.Bind<Presenter::ModalExchangeShopUnitCoinConfirm, IModalExchangeShopUnitCoinConfirmRenderable>().Eager();
    container.Bind<Presenter::ShopChanger, IShopChangerRenderable>();
    container.Bind<Presenter::ShopTabGroup, IShopTabGroup>();
    // The purchase modal's presenter has two interfaces on one binding: the renderable to show it
    // and the observable to follow what happens in it.
    container.Bind<Presenter::ModalShopPurchase, IModalShopPurchaseRenderable, IModalShopPurchaseObservable>();
    // The caution modal is set up through its parameter type instead of a presenter class, and has
    // its displayer use case bound just below.
    Presentation::Modal::Presenter::BindModalOpeners<Domain::Menu::ShopMenu::Model::ModalPurchaseCautionParameters>(container);
    container.Bind<ShopWebviewDisplayer>();
    container.Bind<ModalPurchaseCautionDisplayer>();
    container.Bind<ShopPurchaseModalDisplayer>();
    container.Bind<ShopMenuChanger>();
    // The presenters in this list have no interface; ShopChangeButton shares its short name with
    // the view bound earlier, so its Presenter prefix matters.
    container.BindEach<ShopMenuTransition, ShopMenuUpdater, Presenter::ShopChangeButton, Presenter::ShopUserCrystalDetailButton,
                       Presenter::ShopWebviewButton, Presenter::ExchangeShopFilterGroup>();
  }
};

}  // namespace

VORLAN_COMPONENT(ShopMenuInstaller);

}  // namespace Vorlan::Installation::Installer
