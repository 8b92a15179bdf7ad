/*
 * Checks the item models with no screen: the icon paths items build and how those are read from
 * disk, the modal opened for an item, and the arithmetic that bounds a stamina recovery. Small
 * builders make owned items and selection rows, and one reader compares a whole selection at once.
 * A row's ItemCount is shared, so a test sets a count through it and the selection's limits and
 * totals follow.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "Domain/Item/Model/CharacterItems.h"
#include "Domain/Item/Model/StaminaSelection.h"
#include "Domain/Item/UseCase/ItemDetailDisplayer.h"
#include "Engine/Template/Assets.h"
#include "Support/Fakes/RecordedModals.h"
#include "Support/Files/TempFolder.h"
#include "Support/Samples/SampleUnits.h"

namespace Vorlan::Domain::Item::Model {
namespace {

using testing::ElementsAre;

UserItemPtr Owned(ItemType type, int amount) {
  return std::make_shared<UserItem>(std::make_shared<Item>(type, 1, "", "", ""), amount);
}

// The count starts at 0 with everything owned as its maximum, which the selection then narrows.
// The last field marks the diamond row, whose use is totalled apart.
UserSelectStaminaItem Row(ItemType type, int owned, int stamina, int perUse) {
  return {{Owned(type, owned), stamina, perUse}, std::make_shared<ItemCount>(0, owned), type == ItemType::Diamond};
}
UserSelectStaminaItem Diamonds(int owned) { return Row(ItemType::Diamond, owned, 200, 50); }
UserSelectStaminaItem Drinks(int owned, int stamina) { return Row(ItemType::StaminaRecoveryItem, owned, stamina, 1); }

std::vector<int> Each(const UserSelectStaminaItems& selection, int (ItemCount::*read)() const) {
  std::vector<int> values;
  for (const auto& row : selection.StaminaItems()) values.push_back(std::invoke(read, row.ItemCount));
  return values;
}

TEST(Item, EachKindFindsItsIcon) {
  const auto icon = [](const IItem& item) { return item.AtlasName() + " " + item.SpriteName(); };
  const UnitAwakeStoneItem stone(1, "ハル", {"101"});
  EXPECT_EQ(stone.Name(), "ハルの覚醒石");
  EXPECT_EQ(icon(stone), "Sprites/01_character/Strond/UnitRarityItem/UnitRarityItem_101 UnitRarityItem_101");
  EXPECT_EQ(icon(UnitItem(Testing::MakeUnit({.id = 1234}))), "Sprites/01_character/Strond/UnitIcon/Unit_1234 Unit_1234");
  EXPECT_EQ(icon(GadgetItem(Testing::MakeGadget())), "Sprites/06_item/02_Item/gadget gadget");
}

TEST(Item, AnIconNameFromMasterDataCannotReachOutOfTheContent) {
  const Testing::TempFolder root;
  std::filesystem::create_directories(root / "content/Sprites/06_item/02_Item");
  std::ofstream(root / "content/Sprites/06_item/02_Item/coin.txt") << "coin";
  std::ofstream(root / "secret.txt") << "secret";
  const auto read = Engine::Assets::FolderReader(root / "content");

  // This read has to succeed, as it proves the folder layout; otherwise the misses below could
  // come from a wrong base path.
  EXPECT_EQ(read(Item(ItemType::Coin, 2, "", "", "coin").AtlasName() + ".txt"), "coin");
  // The first name climbs out of 02_Item, 06_item, Sprites and content and lands on
  // root/secret.txt. That file exists, so the miss is a refusal.
  for (const char* name : {"../../../../secret", "../../../../content/../secret", "/../../../../../secret"}) {
    EXPECT_FALSE(read(Item(ItemType::Coin, 2, "", "", name).AtlasName() + ".txt")) << name;
  }
}

TEST(ItemDetailDisplayer, ShowsAnAmountOnlyForAnOwnedItem) {
  struct : UseCase::IItemObservable {
    Stream<ItemPtr> OnOpenItemDetail() const override { return tapped; }
    Subject<ItemPtr> tapped;
  } items;
  Testing::RecordedModals<ItemDetailParameters> modals;
  UseCase::ItemDetailDisplayer displayer(modals, items);
  const auto item = std::make_shared<UnitLevelItem>(1, "", "", "");

  // With no open action set yet this does nothing: the two modals counted below come from the
  // second Open and from Do.
  item->Open();
  item->SetOpenAction([&](const ItemPtr& self) { items.tapped.OnNext(self); });
  item->Open();
  displayer.Do(Owned(ItemType::Coin, 12));

  ASSERT_EQ(modals.opened.size(), 2);
  EXPECT_EQ(modals.opened[0]->Item, item);
  EXPECT_FALSE(modals.opened[0]->IsUserItem);
  EXPECT_TRUE(modals.opened[1]->IsUserItem);
  EXPECT_EQ(modals.opened[1]->Amount, 12);
}

TEST(ItemCount, NotifiesOfADifferentRequestOrALoweredCount) {
  // The maximum is 3, so a request for 7 leaves the count at 3. Lowering the maximum to 2 pulls
  // the count down and is heard, raising it to 4 is not. A request for -1 becomes 0, and the last
  // call is heard though the count stays 0, because of its true argument.
  ItemCount count(5, 3);
  std::vector<int> heard;
  Lifetime lifetime;
  count.OnChangeCount().Subscribe(lifetime, [&] { heard.push_back(count.NowCount()); });
  count.SetCount(3);
  count.SetCount(7);
  count.SetMaxCount(2);
  count.SetMaxCount(4);
  count.SetCount(-1);
  count.SetCount(0, true);
  EXPECT_THAT(heard, ElementsAre(3, 2, 0, 0));
}

TEST(StaminaSelection, EachRowIsBoundByWhatIsOwnedAndWhatStillFits) {
  // The room is 9999 - 9500 = 499. Diamonds: 120 / 50 pays for 2 uses, and 499 / 200 also allows
  // 2. Drinks: 499 / 50 allows 9 of the 10 owned.
  UserSelectStaminaItems selection({Diamonds(120), Drinks(10, 50)}, 9500, 9999);
  EXPECT_THAT(Each(selection, &ItemCount::MaxCount), ElementsAre(2, 9));
  EXPECT_FALSE(selection.CanRecoverStamina());

  selection.StaminaItems()[0].ItemCount->SetCount(2);
  // Two diamond uses add 400 and leave 99, so one drink of 50 fits. The diamond row still allows
  // 2, as its own use is not held against it.
  EXPECT_THAT(Each(selection, &ItemCount::MaxCount), ElementsAre(2, 1));
  EXPECT_EQ(selection.TotalUseDiamond(), 100);
  EXPECT_EQ(selection.TotalNowStamina(), 9900);

  selection.Reset();
  EXPECT_THAT(Each(selection, &ItemCount::MaxCount), ElementsAre(2, 9));
}

TEST(StaminaSelection, MaxSpendsTheLargestItemsFirstAndNoDiamonds) {
  // The room is 269: two drinks of 100 leave 69, then two of 30 leave 9. Starting with the 30s
  // would take eight of them and leave no room for a 100.
  UserSelectStaminaItems selection({Diamonds(500), Drinks(10, 30), Drinks(10, 100)}, 9730, 9999);
  selection.Max();
  EXPECT_THAT(Each(selection, &ItemCount::NowCount), ElementsAre(0, 2, 2));
}

TEST(StaminaSelection, StaminaAboveTheLimitOrAWorthlessItemAllowsNothing) {
  UserSelectStaminaItems overfull({Diamonds(500), Drinks(10, 30)}, 12000, 9999);
  overfull.Max();
  EXPECT_THAT(Each(overfull, &ItemCount::MaxCount), ElementsAre(0, 0));

  // One row restores 0 and the other costs 0 per use. Either zero would be an invalid divisor, so
  // such a row must end at a maximum of 0.
  const UserSelectStaminaItems worthless({Drinks(10, 0), Row(ItemType::StaminaRecoveryItem, 10, 30, 0)}, 0, 9999);
  EXPECT_THAT(Each(worthless, &ItemCount::MaxCount), ElementsAre(0, 0));
  EXPECT_EQ(worthless.TotalUseDiamond(), 0);
}

}  // namespace
}  // namespace Vorlan::Domain::Item::Model
