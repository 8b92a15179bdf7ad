/*
 * Assembles the gacha menu from views, presenters and use cases. A view is bound under a renderer
 * port that presenters draw through, an observable port that reports input, or both. Presenters in
 * turn implement the renderable ports of the use cases, so the domain never names a view. The
 * table that decides how a summon looks is built here as well and bound as a value.
 */
#include "App/Context/Context.h"
#include "Domain/Menu/GachaMenu/UseCase/GachaTransitions.h"
#include "Presentation/Menu/GachaMenu/Presenter/GachaPresenters.h"
#include "Presentation/Modal/Presenter/ModalPresenter.h"
#include "Presentation/Unit/Presenter/UnitDetailModals.h"

namespace Vorlan::Installation::Installer {

namespace {

namespace Presenter = Presentation::Menu::GachaMenu::Presenter;
namespace View = Presentation::Menu::GachaMenu::View;
namespace Model = Domain::Menu::GachaMenu::Model;
using namespace Domain::Menu::GachaMenu::UseCase;
using Table = Model::GachaProbabilityTable;

/// How strongly a summon hints at the best rarity of its roll. Percentages; each list adds up to 100.
Table SummonLooks() {
  using Button = Table::ButtonColorType;
  using Confirmed = Table::ButtonConfirmedType;
  Table table;
  // A row holds three button colours and its share. These shares are 50 + 35 + 15 = 100. No row
  // reaches gold, so a gold or rainbow button already rules out a low roll.
  table.Low_Rarity_Button_Table = {{Button::Gray, Button::Gray, Button::Silver, 50},
                                   {Button::Gray, Button::Silver, Button::Silver, 35},
                                   {Button::Silver, Button::Silver, Button::Silver, 15}};
  // Every row ends in gold, which is what sets rarity 3 apart from the low table. Shares: 40 + 40
  // + 20 = 100.
  table.Rarity_3_Button_Table = {{Button::Gray, Button::Silver, Button::Gold, 40},
                                 {Button::Silver, Button::Silver, Button::Gold, 40},
                                 {Button::Silver, Button::Gold, Button::Gold, 20}};
  // Silver, gold, gold appears here with 50 and in the rarity 3 table with 20, so that look leaves
  // the result open. Rainbow first becomes possible here, in the row with 15.
  table.Rarity_4_Button_Table = {{Button::Silver, Button::Gold, Button::Gold, 50},
                                 {Button::Gold, Button::Gold, Button::Gold, 35},
                                 {Button::Silver, Button::Gold, Button::Rainbow, 15}};
  // Every row ends in rainbow. Silver, gold, rainbow is shared with rarity 4, at 30 here against
  // 15 there, while the other two rows occur for rarity 5 alone.
  table.Rarity_5_Button_Table = {{Button::Gold, Button::Gold, Button::Rainbow, 45},
                                 {Button::Silver, Button::Gold, Button::Rainbow, 30},
                                 {Button::Gold, Button::Rainbow, Button::Rainbow, 25}};
  // This table is not split by rarity, so the emissary's look gives nothing away. Shares: 60 + 25
  // + 15 = 100.
  table.Emissary_Table = {
      {Table::EmissaryType::None, 60}, {Table::EmissaryType::Smoke, 25}, {Table::EmissaryType::Vibration, 15}};
  // Rarities 1 and 2 have a single row with the full 100, so their look never varies and confirms
  // nothing.
  table.Rarity_1_Table = {{Confirmed::None, false, false, false, 100}};
  table.Rarity_2_Table = {{Confirmed::None, false, false, false, 100}};
  // From here on a row may confirm a rarity, but never one above the table's own. A rarity 3 roll
  // confirms nothing in 40 of 100 cases and Rarity3Over in the other 60. Keep to this when adding
  // rows, or a summon would promise more than it gives.
  table.Rarity_3_Table = {{Confirmed::None, false, false, false, 40}, {Confirmed::Rarity3Over, true, false, false, 60}};
  // A hint may understate: 30 of 100 rarity 4 rolls confirm only Rarity3Over.
  table.Rarity_4_Table = {{Confirmed::Rarity3Over, false, false, false, 30}, {Confirmed::Rarity4Over, true, false, false, 70}};
  // At least Rarity4Over is confirmed in every row, and 15 + 25 = 40 of 100 rolls stop there. The
  // second and third flags are set in this table only, and never both in one row.
  table.Rarity_5_Table = {{Confirmed::Rarity4Over, true, false, true, 15},
                          {Confirmed::Rarity4Over, true, true, false, 25},
                          {Confirmed::Rarity5Over, true, true, false, 60}};
  return table;
}

/// The gacha menu: the top page of the lineups, the confirmations of a roll, the summon and its results.
class GachaMenuInstaller final : public App::Context::Installer {
  void InstallBindings(Container& container) override {
    // The menu brings its own unit detail, so these bindings go into the same container as the
    // rest of the menu.
    InstallUnitDetail(container);
    BindView<View::GachaTop, View::IGachaTopRenderer>(container);
    BindView<View::GachaBanners, View::IGachaBannersRenderer, View::IGachaBannersObservable>(container);
    BindView<View::GachaButtons, View::IGachaButtonsRenderer, View::IGachaButtonsObservable>(container);
    BindView<View::ShopButton, View::IShopButtonRenderer, View::IShopButtonObservable>(container);
    // This button is only listened to, so it has no renderer port. The top page above is the
    // reverse: it is drawn but reports nothing.
    BindView<View::GachaInfoButton, View::IGachaInfoButtonObservable>(container);
    BindView<View::WishList, View::IWishListRenderer, View::IWishListObservable>(container);
    container.Bind<Presenter::WishList, IWishListRenderable>();
    BindView<View::GachaTopBg, View::IGachaTopBgRenderer>(container);
    BindView<View::GachaTopPickupBg, View::IGachaTopPickupBgRenderer, View::IGachaTopPickupBgObservable>(container);
    BindView<View::PickUpInfo, View::IPickUpInfoRenderer, View::IPickUpInfoObservable>(container);
    BindView<Presentation::Unit::View::SeriesImage, Presentation::Unit::View::ISeriesImageRenderer>(container);
    container.Bind<Presenter::GachaTopBg, IGachaTopBgRenderable>();
    BindView<View::GachaEmissaryCreator, View::IGachaEmissaryRenderer, View::IGachaEmissaryObservable>(container);
    BindView<View::GachaResult, View::IGachaResultRenderer>(container);
    BindView<View::GachaResultButtons, View::IGachaResultButtonsObservable>(container);
    // The table is built once, while the menu is being installed, and bound as a finished value.
    // Later code reads it from the container and does not call SummonLooks again.
    container.BindValue(SummonLooks());
    container.Bind<Model::Gacha>();
    container.Bind<Presenter::GachaTop, IGachaTopRendarable>();
    container.Bind<Presenter::GachaEmissary, IGachaEmissaryRenderable>();
    container.Bind<Presenter::ModalGachaConfirm, IModalGachaConfirmRendarable>();
    Presentation::Modal::Presenter::BindModalOpeners<Model::ModalGachaDetailParameters>(container);
    container.Bind<Presenter::ModalWishList, IModalWishListRenderable>();
    // The wish list and the warning about an unset one each come as a pair: a presenter behind a
    // renderable port and a displayer bound as itself.
    container.Bind<WishListDisplayer>();
    container.Bind<Presenter::ModalNoSetWishListConfirm, IModalNoSetWishListConfirmRenderable>();
    container.Bind<NoSetWishListConfirmDisplayer>();
    container.Bind<GachaRoll>();
    container.Bind<OpenModalGachaConfirm>();
    // None of these is reached through a port, so each is bound under its own type.
    container.BindEach<GachaMenuTransition, Presenter::GachaBanners, Presenter::ShopButton, Presenter::GachaInfoButton,
                       Presenter::WishListButton, Presenter::GachaButton, Presenter::GachaResultButtons, Presenter::PickUpInfo>();
  }

  /// The menu's own unit detail, whose unisons open in the menu's own list.
  static void InstallUnitDetail(Container& container) {
    using namespace Domain::Unit::UseCase;
    namespace UnitPresenter = Presentation::Unit::Presenter;
    // Eager, because an observer that waited to be asked for could miss what it is meant to hear.
    // The displayer below can wait until it is needed.
    container.Bind<UnisonUnitListObserver>().Eager();
    container.Bind<UnisonUnitListDisplayer>();
    // The detail is both drawn and observed: the second port reports on its unison information.
    // Both ports belong to one binding, so the two sides stay together.
    container.Bind<UnitPresenter::UnitDetail, IUnitDetailRenderable, IUnitDetailUnisonInfoObservable>();
    container.Bind<UnitPresenter::UnisonUnitList, IUnisonUnitListRenderable>();
  }
};

}  // namespace

VORLAN_COMPONENT(GachaMenuInstaller);

}  // namespace Vorlan::Installation::Installer
