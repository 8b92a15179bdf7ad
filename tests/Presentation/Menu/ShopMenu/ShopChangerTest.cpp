/*
 * Checks which display calls ShopChanger makes for each kind of shop, and in what order. One fake
 * plays the service and most of the renderers, a second plays the exchange side, and both write to
 * the same list of texts. Each case calls ChangeShopType once and compares the whole list, so a
 * call that is added, dropped or moved fails the test.
 */
#include <gtest/gtest.h>

#include "Presentation/Menu/ShopMenu/Presenter/ShopPresenters.h"

namespace Vorlan::Presentation::Menu::ShopMenu::Presenter {
namespace {

using Model::ShopType;

/// Notes what the changer asks of the shop's parts, in order.
struct Parts final : UseCase::IShopService,
                     View::IShopRenderer,
                     View::IShopChangeButtonRenderer,
                     View::IShopTabGroupRenderer,
                     UseCase::IExchangeShopPointTabGroupRenderable {
  // The requests neither note anything nor complete, so a case's list holds display calls alone.
  void RequestShopLineup(Lifetime&, Domain::Api::Model::Reading, Completion<Model::Shops>, Completion<>) override {}
  void RequestExchangeLineup(Lifetime&, Domain::Api::Model::Reading, Completion<Model::ExchangeShops>, Completion<>) override {}
  void RequestShopPurchase(Lifetime&, std::int64_t, int, Completion<Model::ShopItemPtr>, Completion<>) override {}
  void RequestGachaPointPurchase(Lifetime&, int, const Order&, Completion<Model::ExchangeShop>, Completion<>) override {}
  void RequestUnitCoinPurchase(Lifetime&, int, const Order&, Completion<Model::ExchangeShop>, Completion<>) override {}
  [[nodiscard]] std::vector<Model::ShopTab> RequestShopTabs() const override { return {{.LineupId = 1}}; }
  [[nodiscard]] std::string GetPaymentServiceUrl() const override { return ""; }
  [[nodiscard]] std::string GetTradeUrl() const override { return ""; }

  void Show() override { asked.emplace_back("shop shown"); }
  void Hide() override { asked.emplace_back("shop hidden"); }
  // The argument goes into the text because the button names the shop it leads to, not the one
  // showing: a change to Normal expects "button to Exchange".
  void SetShopType(ShopType shopType) override { asked.emplace_back(fmt::format("button to {}", EnumName(shopType))); }
  void SetTabs(const std::vector<Model::ShopTab>&) override { asked.emplace_back("tabs set"); }
  void Initialize() override { asked.emplace_back("tabs initialised"); }
  void ResetTab() override {}
  void ForceTabChanged(int) override {}
  void UpdateBadges(const std::vector<bool>&) override {}
  void ResetTabs() override { asked.emplace_back("points reset"); }

  std::vector<std::string> asked;
};

/// Whichever shop shows, and for a kind that shows neither, the exchange's point tabs start again on their first kind.
TEST(ShopChanger, EveryChangeResetsTheExchangesPointTabs) {
  Parts parts;
  // A type of its own, because Parts already overrides a Hide without parameters. In one class a
  // single function would override both, and the list could not tell the shop hidden from the
  // exchange hidden.
  struct ExchangeSide final : UseCase::IExchangeShopTabGroupRenderable {
    explicit ExchangeSide(Parts& parts) : parts_(parts) {}
    void Show(const std::vector<Model::ExchangeShop>&) override {}
    void Hide() override { parts_.asked.emplace_back("exchange hidden"); }
    Parts& parts_;
  } exchange(parts);
  ShopChanger changer(parts, parts, parts, parts, exchange, parts);
  // The flag matters for the normal shop: without it the two tab entries drop out and the rest
  // keeps its order. The exchange notes no tab calls even with the flag set, and None leaves just
  // the reset of the points.
  const struct {
    ShopType type;
    bool isResetTabs;
    std::vector<std::string> asked;
  } cases[] = {
      {ShopType::Normal,
       true,
       {"tabs set", "tabs initialised", "shop shown", "exchange hidden", "button to Exchange", "points reset"}},
      {ShopType::Normal, false, {"shop shown", "exchange hidden", "button to Exchange", "points reset"}},
      {ShopType::Exchange, true, {"shop hidden", "button to Normal", "points reset"}},
      {ShopType::None, true, {"points reset"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{} {}", EnumName(c.type), c.isResetTabs));
    // The cases share one changer and one list, so the list is emptied to leave only what this
    // change asks for.
    parts.asked.clear();
    changer.ChangeShopType(c.type, c.isResetTabs);
    EXPECT_EQ(parts.asked, c.asked);
  }
}

}  // namespace
}  // namespace Vorlan::Presentation::Menu::ShopMenu::Presenter
