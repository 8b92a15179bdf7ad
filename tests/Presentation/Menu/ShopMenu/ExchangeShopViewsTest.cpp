/*
 * Builds the exchange shop's confirmation modals from their prefabs, hands them parameters through
 * Initialize and reads the result back from labels and buttons by object name. One test works
 * through a table of points, costs and limits by clicking the plus button; the other hands a modal
 * the parameters of another kind and expects an error log and an empty question. Both need the
 * modal shown before it can be found and initialised.
 */
#include <gtest/gtest.h>

#include "Presentation/Menu/ShopMenu/View/ExchangeShopViews.h"
#include "Support/Logs/Logs.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation::Menu::ShopMenu::View {
namespace {

class ExchangeConfirmView : public Testing::UiTest {};

/// The amount's bound, the cost of the amount chosen and what is left, and whether the points pay for it.
TEST_F(ExchangeConfirmView, TheAmountCostsItsPointsAndAShortfallIsShownAndRefused) {
  struct Case {
    const char* name;
    std::uint64_t points;
    int cost, remaining, plusTaps;
    const char* max;
    const char* need;
    const char* after;
    bool canExchange;
  };
  // In the first case 1000 / 300 gives 3 whole purchases, so the taps stop at 3 x 300 = 900 and
  // leave 100. In the second the limit of 2 is the bound although the points pay for one: one tap
  // makes it 2, and 300 - 600 = -300. In the third the bound is 0, yet the amount stays at 1.
  const Case cases[] = {
      {"no limit, 1000 points at 300: at most 3", 1000, 300, -1, 5, "3", "900", "100", true},
      {"2 left, points for 1: the second is refused", 300, 300, 2, 1, "2", "600", "-300", false},
      {"nothing left still shows 0 as the most", 1000, 300, 0, 1, "0", "300", "700", true},
  };
  for (int i = 0; i < std::ssize(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    const std::string name = fmt::format("Confirm{}", i);
    Show(fmt::format(R"(<Include src="Prefabs/App/Modal/Shop/ModalExchangeShopUnitCoinConfirm" name="{}"/>)", name));
    Model::ExchangeShop shop;
    shop.PointAmount = c.points;
    auto offer = std::make_shared<Model::ExchangeShopItem>();
    offer->CostAmount = c.cost;
    offer->RemainingPurchaseCount = c.remaining;
    auto& modal = Find<App::Modal::AbstractModal>(name);
    modal.Initialize(std::make_shared<Model::ModalExchangeShopUnitCoinConfirmParameters>(shop, offer, Completion<int>{}));
    EXPECT_EQ(TextBelow(modal.Object(), "NeedPoint"), std::to_string(c.cost));
    auto& plus = Below(modal.Object(), "PlusButton").Require<Engine::Button>();
    // The button turns off at the bound, so a case may ask for more taps than can be made.
    for (int tap = 0; tap < c.plusTaps && plus.Interactable(); ++tap) plus.Click();
    EXPECT_EQ(TextBelow(modal.Object(), "MaxAmount"), c.max);
    EXPECT_EQ(TextBelow(modal.Object(), "NeedPoint"), c.need);
    EXPECT_EQ(TextBelow(modal.Object(), "PointAfter"), c.after);
    EXPECT_EQ(Below(modal.Object(), "ExchangeButton").Require<Engine::Button>().Interactable(), c.canExchange);
  }
}

TEST_F(ExchangeConfirmView, AConfirmationOfTheOtherKindOfPointsStaysEmpty) {
  Show(R"(<Include src="Prefabs/App/Modal/Shop/ModalExchangeShopGachaPointConfirm" name="Confirm"/>)");
  // The expectation has to stand before Initialize, the call that logs the error.
  Testing::ExpectErrorLog("型が違うよ");
  auto& modal = Find<App::Modal::AbstractModal>("Confirm");
  modal.Initialize(std::make_shared<Model::ModalExchangeShopUnitCoinConfirmParameters>(
      Model::ExchangeShop{}, std::make_shared<Model::ExchangeShopItem>(), Completion<int>{}));
  EXPECT_EQ(TextBelow(modal.Object(), "Question"), "");
}

}  // namespace
}  // namespace Vorlan::Presentation::Menu::ShopMenu::View
