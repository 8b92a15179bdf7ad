#include <gmock/gmock.h>

#include "Presentation/Menu/ShopMenu/View/ShopViews.h"
#include "Support/Logs/Logs.h"
#include "Support/Screen/Sight.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation::Menu::ShopMenu::View {
namespace {

/// A large offer at its narrowest, as three of them stand in a row on a wide screen.
class LargeOffer : public Testing::UiTest {
 protected:
  LargeOffer() {
    Testing::AllowErrorLog("No Vorlan::Engine::ContentSystem");
    Show(R"(<Include src="Prefabs/Menu/Shop/ShopItem" name="Offer" size="530 230" imageWidth="200" leastImageWidth="150"
                     leastTextWidth="330" limitAtFoot="true"/>)");
    offer_ = &Find<ShopItemBase>("Offer");
  }

  /// Each visible object below the offer that reaches past its card, by its parent's name and its own.
  [[nodiscard]] std::vector<std::string> OutsideTheCard() {
    const Rect card = Find("Offer").WorldRect();
    std::vector<std::string> outside;
    Find("Offer").FindIf(
        [&](Engine::SceneObject& object) {
          const Rect rect = object.WorldRect();
          const bool inside = rect.x >= card.x - 0.5F && rect.Max().x <= card.Max().x + 0.5F && rect.y >= card.y - 0.5F &&
                              rect.Max().y <= card.Max().y + 0.5F;
          // The NEW mark stands over the card's corner on purpose.
          const bool isNewMark = object.Name() == "NewIcon" || object.Parent()->Name() == "NewIcon";
          if (!inside && !isNewMark && Testing::Sight::IsVisible(object))
            outside.push_back(object.Parent()->Name() + "/" + object.Name());
          return false;
        },
        Engine::Inactive::Skip);
    return outside;
  }

  ShopItemBase* offer_ = nullptr;
  DateTime now_ = DateTime::FromUnixSeconds(1'900'000'000);
};

/// Whatever lines the content gives it, a held season pass's offer keeps them within its card: a long name wraps, and the
/// lines of a sale, a validity and a price that a pass of a year gives shrink to fit beside the validity's button.
TEST_F(LargeOffer, FitsTheLongestLinesTheContentMayGiveWithinItsCard) {
  struct Case {
    const char* name;
    int days;
    int price;
  };
  const Case cases[] = {
      {"プレミアムパス「夕凪シーズン」", 25, 980},
      {"プレミアムパス「夕凪の海辺に眠る古い灯台と星降る丘のシーズン」特別版セット", 365, 12'000},
  };
  for (const auto& [name, days, price] : cases) {
    SCOPED_TRACE(name);
    const auto item = std::make_shared<Domain::Menu::ShopMenu::Model::ShopItem>(Domain::Menu::ShopMenu::Model::ShopItem{
        .Name = name,
        .Price = price,
        .PurchaseCountMax = 1,
        .RemainingPurchaseCount = 0,
        .IsFeature = true,
        .IsNew = true,
        .IsSeasonPass = true,
        .RemainingDay = days,
        .EndDate = now_ + TimeSpan::FromHours(24 * days + 23),
        .ExpiresDate = now_ + TimeSpan::FromHours(24 * days + 23),
    });
    offer_->SetItem(item, now_);
    Step();

    // A pass bought once at most says so, as any limited offer does.
    EXPECT_TRUE(Testing::Sight::IsVisible(Below(Find("Offer"), "Limit")));
    EXPECT_THAT(Testing::Sight::OverflowingLabels(), testing::IsEmpty());
    EXPECT_THAT(OutsideTheCard(), testing::IsEmpty());
    // Held, it is marked bought, clear of the mark that it keeps as a featured offer.
    const Engine::SceneObject& bought = Find("Offer/Purchased/Tag");
    const Engine::SceneObject& featured =
        *Find("Offer").FindIf([](Engine::SceneObject& object) { return object.Name() == "PickUp"; }, Engine::Inactive::Include);
    EXPECT_TRUE(Testing::Sight::IsVisible(bought));
    EXPECT_TRUE(Testing::Sight::IsVisible(featured));
    EXPECT_FALSE(bought.WorldRect().Overlaps(featured.WorldRect()));
  }
}

}  // namespace
}  // namespace Vorlan::Presentation::Menu::ShopMenu::View
