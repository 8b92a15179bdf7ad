/*
 * Checks how item, emblem and gadget data is built from master rows and the player's stored data.
 * Rows and Stores replace parts of that data, then the item, reward or gadget service is asked and
 * its answer compared, often as a line of text. A recurring rule is that an entry which cannot be
 * built, for want of a row, is logged or left out while its neighbours stay.
 */
#include "Data/DataStore/Master/ItemTables.h"
#include "Data/Translation/Item/Reward.h"
#include "Domain/Gadget/UseCase/GadgetDisplayers.h"
#include "Domain/Gadget/UseCase/IGadgetService.h"
#include "Domain/Home/UseCase/ItemServices.h"
#include "Domain/Item/Model/CharacterItems.h"
#include "Domain/Item/UseCase/ItemDetailDisplayer.h"
#include "Domain/Tutorial/Model/TutorialFlags.h"
#include "Domain/Unit/UseCase/UnitPorts.h"
#include "Domain/User/Model/UserCollections.h"
#include "Support/Logs/Logs.h"
#include "Support/Samples/SampleUnits.h"
#include "Support/Server/PlayerFixture.h"

namespace Vorlan::Testing {
namespace {

using namespace testing;
using namespace Domain::Item::Model;
namespace Master = Data::Master;

// Keeps references to the services under test, so a test can change rows or stored data and ask
// the same objects again.
class ItemData : public PlayerFixture {
 protected:
  ItemPtr ItemOf(int type, std::int64_t id) { return Get<Domain::Home::UseCase::IItemService>().GetItem(ItemType{type}, id); }

  Data::Translation::Reward& rewards_ = Get<Data::Translation::Reward>();
  Domain::Home::UseCase::IUserItemService& owned_ = Get<Domain::Home::UseCase::IUserItemService>();
  Domain::Gadget::UseCase::IGadgetService& gadgets_ = Get<Domain::Gadget::UseCase::IGadgetService>();
};

// An empty name or icon still leaves its separating space, which is why some expected lines end in
// a space or hold two in a row.
std::string Summary(const IItem& item) {
  return fmt::format("{} {} {} {}", ToNumber(item.ItemType()), item.ItemID(), item.Name(), item.SpriteName());
}

std::vector<std::string> Summaries(const std::vector<UserItemPtr>& items) {
  std::vector<std::string> lines;
  for (const auto& owned : items)
    lines.push_back(fmt::format("{}/{} x{}", ToNumber(owned->Item()->ItemType()), owned->Item()->ItemID(), owned->Amount()));
  return lines;
}

TEST_F(ItemData, EveryKindFindsItsNameAndIcon) {
  // What comes back need not carry the numbers asked for: 9 with ID 8 and 20 with ID 5 return ID
  // 0, and type 1005 returns an item of type 1000.
  const std::tuple<int, int, std::string> cases[] = {
      {3, 1, "3 1 水 "},
      {4, 1, "4 1 ハル 暁の覚醒石 UnitRarityItem_101"},
      {9, 1, "9 1 券 "},
      {9, 8, "9 0  "},
      {10, 77, "10 77 item10 icon10"},
      {13, 9, "13 9 弓 "},
      {16, 11, "16 11 sub11 "},
      {17, 2, "17 2 称号2 icon17"},
      {20, 5, "20 0  player_exp_icon"},
      {1005, 2, "1000 2 ミオ 宵 Unit_102"},
  };
  for (const auto& [type, id, summary] : cases) EXPECT_EQ(Summary(*ItemOf(type, id)), summary);

  const auto statusOf = [&](bool isShowMax) {
    // The cast to a reference throws if the reward is no unit item. The last argument alone lifts
    // the same unit from rarity 2, level 1 to rarity 5, level 10.
    return dynamic_cast<UnitItem&>(*rewards_.TranslateReward(1002, 3, 1, isShowMax).Item).Unit()->TotalStatus();
  };
  EXPECT_EQ(std::pair(statusOf(false).Rarity(), statusOf(false).Level()), std::pair(2, 1));
  EXPECT_EQ(std::pair(statusOf(true).Rarity(), statusOf(true).Level()), std::pair(5, 10));
}

TEST_F(ItemData, AnItemWithoutItsRowIsLoggedAndAbsent) {
  // No kind in this list has a row 99, and type 55 is logged in the same way as the others.
  for (const int type : {3, 4, 6, 7, 8, 13, 16, 17, 55, 1001}) {
    ExpectErrorLog(fmt::format("TranslateItem: itemType = {}, itemId = 99 not found", type));
    EXPECT_EQ(ItemOf(type, 99), nullptr);
  }
  AllowErrorLog("itemId = 1 not found");
  // Unit 1 does exist, since type 1001 opens it in another test, yet neither 1000 nor 1999 yields
  // an item for it.
  EXPECT_EQ(ItemOf(1000, 1), nullptr);
  EXPECT_EQ(ItemOf(1999, 1), nullptr);
  // The player still owns two of an item whose row is now gone, and the list leaves it out.
  Rows<Master::StaminaRecoveryItems>("[]");
  Stores(R"({"StaminaRecoveryItems":[{"StaminaRecoveryItemId":1,"Amount":2}]})");
  EXPECT_THAT(owned_.RequestTranslateUserOtherItems(), IsEmpty());
}

TEST_F(ItemData, AnOpenedItemGoesToTheDetailOfItsKindOnceAHeroIsChosen) {
  std::vector<std::string> opened;
  Get<Domain::Item::UseCase::IItemObservable>().OnOpenItemDetail().Subscribe(lifetime_, [&] { opened.push_back("item"); });
  Get<Domain::Unit::UseCase::IUnitItemObservable>().OnOpenUnitDetail().Subscribe(lifetime_, [&] { opened.push_back("unit"); });
  Get<Domain::Gadget::UseCase::IGadgetObservable>().OnOpenGadgetDetail().Subscribe(lifetime_,
                                                                                   [&] { opened.push_back("gadget"); });
  const std::array items{ItemOf(1001, 1), ItemOf(13, 5), ItemOf(2, 0)};

  // Until the tutorial ID is stored, opening an item publishes nothing. These early calls are not
  // caught up on later either, as the final list holds just three entries.
  for (const ItemPtr& item : items) item->Open();
  EXPECT_THAT(opened, IsEmpty());
  Get<Domain::User::Model::UserTutorials>().TutorialIds.Add(
      ToNumber(Domain::Tutorial::Model::TutorialManagementID::VorlanStrondSelect));
  for (const ItemPtr& item : items) item->Open();
  EXPECT_THAT(opened, ElementsAre("unit", "gadget", "item"));
}

TEST_F(ItemData, OwnedItemsAreListedInTheirOrder) {
  // The ticket amount of 5000000000 does not fit a 32-bit int and is cut to the largest one,
  // 2147483647, rather than wrapping round.
  Stores(R"({"Diamond":{"Diamond":70},"PaidDiamond":{"PaidDiamond":5},"QuestSkipTicket":{"Amount":5000000000},
      "GachaTickets":[{"GachaTicketId":1,"Amount":6}],"Emblems":[{"EmblemId":2,"CreatedAt":"2025-03-04 05:06:07"}]})");
  // The order is not by number: type 7 precedes 6 and 8, and within type 7 ID 2 precedes ID 1.
  EXPECT_THAT(Summaries(owned_.RequestTranslateUserLevelItems()), ElementsAre("7/2 x3", "7/1 x9", "6/2 x4", "8/1 x3"));
  EXPECT_THAT(Summaries(owned_.RequestTranslateUserOtherItems()), ElementsAre("9/1 x6"));
  EXPECT_THAT(Summaries(owned_.RequestTranslateUserSkipTickets()), ElementsAre("11/1 x2147483647"));

  const auto stamina = owned_.RequestTranslateUserStaminaItems();
  ASSERT_THAT(stamina, ElementsAre(FieldsAre(_, 200, 50), FieldsAre(_, 20, 1)));
  // The 75 is the 70 diamonds and 5 paid ones added up. The second entry is listed although none
  // of it is owned.
  EXPECT_THAT(Summaries({stamina[0].UserItem, stamina[1].UserItem}), ElementsAre("1/1 x75", "3/1 x0"));

  EXPECT_THAT(owned_.RequestTranslateUserEmblems(),
              ElementsAre(FieldsAre(_, _, false, false, DateTime()), FieldsAre(_, _, true, true, DateTime(2025, 3, 4, 5, 6, 7))));
  // Once emblem 2 is the one in use it no longer counts as new.
  Get<Domain::User::Model::UserEmblems>().SetEmblemID(2);
  EXPECT_FALSE(owned_.RequestTranslateUserEmblems()[1].New);
}

TEST_F(ItemData, ABoxSharesItsDropsByWeight) {
  Rows<Master::GadgetSubSkillBoxes>(R"([{"GadgetSubSkillBoxId":1,"WeightRarityId":1,"WeightItemGroupId":1}])");
  // The weights 6, 3 and 1 sum to 10 and give 60%, 30% and 10%. The fourth group has no weight
  // here and ends at 0%.
  Rows<Master::GadgetSubSkillBoxWeightRarities>(
      R"([{"WeightRarityId":1,"Rarity1Weight":6,"Rarity2Weight":3,"Rarity3Weight":1}])");
  // Within the first group the weights 1 and 3 give 25% and 75%. Sub-skill 21 has no weight and
  // gets 0%, and 99 appears nowhere, its weight of 9 leaving the other shares alone.
  Rows<Master::GadgetSubSkillBoxWeightItemGroups>(R"([{"WeightItemGroupId":1,"GadgetSubSkillId":21,"IsFeature":1},
      {"WeightItemGroupId":1,"GadgetSubSkillId":11,"Weight":1},{"WeightItemGroupId":1,"GadgetSubSkillId":99,"Weight":9},
      {"WeightItemGroupId":1,"GadgetSubSkillId":12,"Weight":3,"IsFeature":1}])");

  const auto box = rewards_.TranslateQuestSubSkillGroups(1);
  std::vector<std::string> shares;
  for (const auto& group : box.SubSkillGroups) {
    shares.push_back(fmt::format("{}%", group.Percentage.Hundred()));
    for (const auto& drop : group.SubSkillRewards)
      shares.back() += fmt::format(" {}:{}", drop.SubSkill.GadgetSubSkillId, drop.Percentage.Hundred());
  }
  EXPECT_THAT(shares, ElementsAre("60% 11:25 12:75", "30% 21:0", "10%", "0%"));
  // Both 21 and 12 are marked as featured, and 12 is taken although the row of 21 comes first.
  EXPECT_EQ(box.FeatureSubSkill->SubSkill.GadgetSubSkillId, 12);
  EXPECT_THAT(rewards_.TranslateQuestSubSkillGroups(2).SubSkillGroups, IsEmpty());
}

TEST_F(ItemData, AGadgetHasItsSlotsAndItsTargets) {
  const auto shield = gadgets_.RequestGetGadget(5);
  // Empty slots stay in the list with a null last field, so there are three entries with one
  // filled.
  EXPECT_THAT(shield->SubSkillSlots(),
              ElementsAre(FieldsAre(1, 0, 4, NotNull()), FieldsAre(2, 3, 4, IsNull()), FieldsAre(3, 5, 4, IsNull())));
  EXPECT_THAT(shield->MainSkill().EffectDetail, HasSubstr("7%"));
  EXPECT_TRUE(gadgets_.HasAttachmentsWithRarityHigher(4));
  EXPECT_FALSE(gadgets_.HasAttachmentsWithRarityHigher(5));

  // Type 0 targets every unit, type 1 the unit whose ID is the value, and type 2 may match
  // several, their names joined by a comma. A unit that does not exist, or a type like 9, gives an
  // empty name and no IDs.
  const std::tuple<int, int, std::string, std::vector<std::int64_t>> cases[] = {
      {0, 0, "全てのユニット", {1, 2, 3}}, {1, 2, "ミオ 宵", {2}}, {1, 4, "", {}},
      {2, 2, "ミオ 宵,レン 昼", {2, 3}},   {3, 2, "", {}},         {9, 1, "", {}}};
  for (const auto& [type, value, name, unitIds] : cases) {
    Rows<Master::Gadgets>(
        fmt::format(R"([{{"GadgetId":5,"SeriesId":1,"GadgetSkillId":1,"TargetType":{},"TargetValue":{}}}])", type, value));
    EXPECT_EQ(gadgets_.RequestGetGadget(5)->MainSkill().TargetName, name);
    EXPECT_EQ(gadgets_.RequestGetGadget(5)->MainSkill().TargetUnitIds, unitIds);
  }
}

TEST_F(ItemData, WhatCannotBeBuiltLeavesTheGadgetLists) {
  // Gadget 5 is dropped because its skill has no level 9, which the log names. Gadget 9 stays
  // although its sub-skill 99 is unknown: only that slot turns out empty.
  Stores(R"({"Gadgets":[{"GadgetId":5,"Level":9},{"GadgetId":6,"Level":1},{"GadgetId":9,"Level":1,"GadgetSubSkillId1":99}],
      "GadgetSubSkills":[{"GadgetSubSkillId":99,"Amount":1},{"GadgetSubSkillId":21,"Amount":2}]})");
  const auto gadgets = gadgets_.RequestGetGadgets();
  ASSERT_THAT(IdsOf(gadgets), ElementsAre(9));
  EXPECT_TRUE(gadgets[0]->SubSkillSlots()[0].IsEmpty());
  // The unknown sub-skill 99 is left out, so the one entry is 21 with its amount of 2.
  EXPECT_THAT(gadgets_.RequestGetGadgetSubSkills(),
              ElementsAre(Pointee(Field(&Domain::Gadget::Model::GadgetSubSkill::Amount, 2))));
  EXPECT_TRUE(WasLogged("スキルID：1, ガジェットレベル：9"));
}

}  // namespace
}  // namespace Vorlan::Testing
