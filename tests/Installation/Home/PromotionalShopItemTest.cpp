/*
 * Opens the promoted item's modal at a fixed time and checks which labels show, what they say, and
 * what the toggle and shop button report. Open returns the parameters it passed in, because the
 * modal's events come back through them.
 */
#include "App/Modal/IModalSystem.h"
#include "Domain/Menu/HomeMenu/Model/HomeParameters.h"
#include "Engine/Ui/Label.h"
#include "Presentation/Menu/HomeMenu/View/HomeMenuViews.h"
#include "Support/Screen/GameTest.h"

namespace Vorlan::Installation {
namespace {

using Domain::Menu::HomeMenu::Model::PromotionalShopItem;
using Domain::Menu::HomeMenu::Model::PromotionalShopItemParameters;

/// The promoted item's modal, in the game's own template.
class PromotedItem : public Testing::GameTest {
 protected:
  PromotedItem() { Build(R"(<Canvas><Backdrop shade="0"/></Canvas>)"); }

  std::shared_ptr<PromotionalShopItemParameters> Open(const PromotionalShopItem& item) {
    auto parameters = std::make_shared<PromotionalShopItemParameters>(item, now_);
    Get<App::Modal::IModalSystem>().Open(parameters);
    StepSeconds(1);
    return parameters;
  }

  /// The named label of the open modal, if it is shown.
  Engine::SceneObject* Shown(std::string_view name) {
    // Null stands both for no open modal and for no such label.
    auto* modal = Get<App::Modal::IModalSystem>().GetModal<Presentation::Menu::HomeMenu::View::ModalPromotionalShopItem>();
    if (!modal) return nullptr;
    for (auto* label : modal->Object().GetComponentsInChildren<Engine::Label>()) {
      if (label->Object().Name() == name) return &label->Object();
    }
    return nullptr;
  }
  // Passed in as the current time, so the remaining period does not depend on the real clock.
  const DateTime now_{2030, 4, 1, 12};

  bool IsShown(std::string_view name) { return Shown(name) != nullptr; }
  std::string Text(std::string_view name) {
    Engine::SceneObject* object = Shown(name);
    // "(none)" tells a missing label from one with empty text.
    return object ? object->Require<Engine::Label>().Text() : "(none)";
  }
};

// A purchase limit of 0 means no limit, so no count is shown.
TEST_F(PromotedItem, ShowsOnlyTheLimitAndPeriodThatTheItemHas) {
  Open({.IsCostPaid = false, .CostAmount = 300, .PurchaseCountLimit = 0, .ItemSize = 1});
  EXPECT_EQ(Text("Cost"), "300");
  EXPECT_FALSE(IsShown("RemainingCount"));
  EXPECT_FALSE(IsShown("EndDate"));
  EXPECT_FALSE(IsShown("PaidCostText"));
}

TEST_F(PromotedItem, TellsWhatIsLeftAndLeadsToTheShop) {
  const auto parameters = Open(
      {.IsCostPaid = true, .CostAmount = 980, .PurchaseCountLimit = 3, .EndDate = now_.AddHours(5), .UserPurchaseCountLimit = 2});
  // The count left is the user's own 2, not 3 minus 2. The end, five hours after noon, reads as
  // five hours left.
  EXPECT_EQ(Text("RemainingCount"), "2");
  EXPECT_EQ(Text("RemainingCountMax"), "3");
  EXPECT_EQ(Text("EndDate"), "あと5時間");
  EXPECT_TRUE(IsShown("PaidCostText"));

  std::vector<bool> reads;
  int shops = 0;
  // Subscribed before the taps, so that neither event is missed.
  parameters->OnRead.Subscribe(lifetime_, [&](bool isRead) { reads.push_back(isRead); });
  parameters->OnShop.Subscribe(lifetime_, [&] { ++shops; });
  robot_.Tap("ReadToggle");
  robot_.Tap("ShopButton");
  StepSeconds(1);
  EXPECT_EQ(reads, std::vector{true});
  EXPECT_EQ(shops, 1);
  // The shop button also closes the modal.
  EXPECT_FALSE(Get<App::Modal::IModalSystem>().Any());
}

}  // namespace
}  // namespace Vorlan::Installation
