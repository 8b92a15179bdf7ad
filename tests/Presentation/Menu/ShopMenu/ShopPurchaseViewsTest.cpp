#include <gtest/gtest.h>

#include "Presentation/Menu/ShopMenu/View/ShopModals.h"
#include "Presentation/Menu/ShopMenu/View/ShopViews.h"
#include "Support/Logs/Logs.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation::Menu::ShopMenu::View {
namespace {

using Domain::Gadget::Model::GadgetSubSkill;
using Domain::Gadget::Model::GadgetSubSkillRank;

class PackLines : public Testing::UiTest {};

/// A sub-skill line shows the plate of its own rank alone, with its amount; a line that gives nothing ends the list there.
TEST_F(PackLines, ASubSkillShowsItsRanksRowAndALineOfNothingEndsTheList) {
  Testing::ExpectErrorLog("有効なパックアイテム情報がありません。");
  Show(R"(<Include src="Prefabs/App/Modal/Shop/ModalShopPurchase" name="Purchase"/>)");
  const auto subSkill = [](GadgetSubSkillRank rank, const char* name) {
    return std::make_shared<GadgetSubSkill>(GadgetSubSkill{.Name = name, .Rank = rank});
  };
  std::vector<Model::ShopPackItem> lines(4);
  lines[0].SubSkill = subSkill(GadgetSubSkillRank::SR, "Swift");
  lines[0].Reward.Amount = 2;
  lines[1].SubSkill = subSkill(GadgetSubSkillRank::Common, "Sturdy");
  lines[1].Reward.Amount = 1;
  // lines[2] gives nothing.
  lines[3].SubSkill = subSkill(GadgetSubSkillRank::UR, "Never shown");
  auto& modal = Find("Purchase");
  auto& list = Below(modal, "Contents").Require<ShopPackItemScrollView>();
  list.Initialize(lines);
  Step();

  auto& content = Below(modal, "PackContent");
  ASSERT_EQ(content.Children().size(), 2U);
  const int shownRow[] = {2, 0};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    auto& line = *content.Children()[i];
    std::vector<Engine::SceneObject*> rows;
    for (auto* row : line.GetComponentsInChildren<Gadget::View::SubSkillItem>(Engine::Inactive::Include))
      rows.push_back(&row->Object());
    ASSERT_EQ(rows.size(), 4U);
    for (int row = 0; row < 4; ++row) EXPECT_EQ(rows[row]->ActiveSelf(), row == shownRow[i]) << row;
    EXPECT_EQ(Below(line, "LineAmount").Require<Engine::Label>().Text(), i == 0 ? "×2" : "×1");
  }
}

/// An item line gives its amount twice: beside the name, and on the item's icon in the icon's own form.
TEST_F(PackLines, AnItemLineShowsItsAmountOnTheIconToo) {
  Show(R"(<Include src="Prefabs/App/Modal/Shop/ModalShopPurchase" name="Purchase"/>)");
  std::vector<Model::ShopPackItem> lines(1);
  lines[0].Reward.Item =
      std::make_shared<Domain::Item::Model::Item>(Domain::Item::Model::ItemType::Coin, 1, "コイン", "", "coin");
  lines[0].Reward.Amount = 3;
  auto& modal = Find("Purchase");
  Below(modal, "Contents").Require<ShopPackItemScrollView>().Initialize(lines);
  Step();

  auto& content = Below(modal, "PackContent");
  ASSERT_EQ(content.Children().size(), 1U);
  auto& line = *content.Children()[0];
  EXPECT_EQ(Below(line, "LineAmount").Require<Engine::Label>().Text(), "×3");
  EXPECT_EQ(Below(line, "LineName").Require<Engine::Label>().Text(), "コイン");
  auto* icon = line.GetComponentInChildren<Item::View::Reward>();
  ASSERT_NE(icon, nullptr);
  std::vector<std::string> iconTexts;
  for (auto* label : icon->Object().GetComponentsInChildren<Engine::Label>()) iconTexts.push_back(label->Text());
  EXPECT_EQ(iconTexts, std::vector<std::string>{"× 3"});
}

/// A season pass's confirmation lists what the offer itself holds, as any offer's does, and leaves out the frame of a list
/// without lines; the rewards of its tracks are in its detail.
TEST_F(PackLines, APassListsItsOwnContentsAlone) {
  Show(R"(<Include src="Prefabs/App/Modal/Shop/ModalShopPurchaseSeasonPass" name="Purchase"/>)");
  const auto coins = std::make_shared<Domain::Item::Model::Item>(Domain::Item::Model::ItemType::Coin, 1, "コイン", "", "coin");
  for (const int lines : {0, 1}) {
    SCOPED_TRACE(lines);
    Model::ShopItem pass{.Name = "プレミアムパス", .IsSeasonPass = true};
    pass.SeasonPassPaidItems.resize(2);
    for (auto& reward : pass.SeasonPassPaidItems) reward.Reward = {coins, 5};
    pass.ShopPackItems.resize(lines);
    for (auto& line : pass.ShopPackItems) line.Reward = {coins, 100};
    auto& modal = Find<App::Modal::AbstractModal>("Purchase");
    modal.Initialize(
        std::make_shared<Model::ModalShopPurchaseSeasonPassParameters>(std::make_shared<Model::ShopItem>(pass), nullptr));
    Step();
    EXPECT_EQ(Below(modal.Object(), "PackContent").Children().size(), static_cast<std::size_t>(lines));
    EXPECT_EQ(Below(modal.Object(), "ContentScroll").ActiveSelf(), lines > 0);
  }
}

}  // namespace
}  // namespace Vorlan::Presentation::Menu::ShopMenu::View
