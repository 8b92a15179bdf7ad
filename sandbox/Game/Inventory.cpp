#include "sandbox/Game/Inventory.h"

#include "Core/Log.h"

namespace Vorlan::Sandbox {
namespace {

constexpr int StonesPerRarityOfCopy = 10;
constexpr int CoinsPerSpareGadget = 5000;

/// Where the amount of an item type is kept. Without an id column the store has one record.
struct Shelf {
  ItemType type;
  const char* store;
  const char* amountColumn;
  const char* idColumn = nullptr;
};

constexpr Shelf Shelves[] = {
    {ItemType::Diamond, "Diamond", "Diamond"},
    {ItemType::PaidDiamond, "PaidDiamond", "PaidDiamond"},
    {ItemType::Coin, "Coin", "Coin"},
    {ItemType::UnitCoin, "UnitCoin", "Amount"},
    {ItemType::SkipTicket, "QuestSkipTicket", "Amount"},
    {ItemType::StaminaItem, "StaminaRecoveryItems", "Amount", "StaminaRecoveryItemId"},
    {ItemType::Stone, "UnitRarityItems", "Amount", "UnitId"},
    {ItemType::GeneralStone, "UnitRarityGeneralItems", "Amount", "Id"},
    {ItemType::ClassItem, "UnitClassLevelItems", "Amount", "UnitClassLevelItemId"},
    {ItemType::LevelItem, "UnitLevelItems", "Amount", "UnitLevelItemId"},
    {ItemType::SkillItem, "UnitSkillLevelItems", "Amount", "UnitSkillLevelItemId"},
    {ItemType::GachaTicket, "GachaTickets", "Amount", "GachaTicketId"},
    {ItemType::GachaPoint, "GachaPoints", "Point", "GachaPointId"},
    {ItemType::SubSkill, "GadgetSubSkills", "Amount", "GadgetSubSkillId"},
    {ItemType::EventPoint, "EventPoints", "Amount", "EventId"},
};

/// Changes the amount that is held, and answers the new one.
Int Change(Call& call, ItemType type, Int id, Int change) {
  const Shelf* shelf = std::ranges::find(Shelves, type, &Shelf::type);
  if (shelf == std::end(Shelves)) Fail("items of type {} are kept nowhere", static_cast<int>(type));
  Row& row = call.player.Store(shelf->store).FindOrAdd(shelf->idColumn ? Row{{shelf->idColumn, id}} : Row{});
  if (type == ItemType::SubSkill) row.TryAdd("CreatedAt", call.now.ToString());
  row.Add(shelf->amountColumn, change);
  if (const Row* expiring = call.data["ExpiringItems"].Find({{"ItemType", static_cast<Int>(type)}, {"ItemId", id}});
      expiring && change > 0) {
    row.Update({{"ExpiresDate", call.now.AddHours(static_cast<int>(expiring->Number("Hours"))).ToString()}});
  }
  return row.Number(shelf->amountColumn);
}

Int Held(Call& call, ItemType type, Int id) { return Change(call, type, id, 0); }

/// Stones beyond the highest rarity become unit coins, whose number this answers.
Int AddStones(Call& call, Int unitId, Int amount) {
  const Table& settings = call.data["UnitRaritySettings"];
  const Int kept = std::min(amount, settings.back().Number("TotalRarityItemAmount") - Held(call, ItemType::Stone, unitId));
  const Int total = Change(call, ItemType::Stone, unitId, kept);
  Change(call, ItemType::UnitCoin, 0, amount - kept);
  if (Row* hero = call.player.Store("Units").Find({{"UnitId", unitId}})) {
    const Int rarity =
        std::ranges::count_if(settings, [&](const Row& row) { return row.Number("TotalRarityItemAmount") <= total; });
    if (rarity > hero->Number("Rarity"))
      call.Announce("UnitRarities", Row{{"UnitId", unitId}, {"Before", total - kept}, {"After", total}});
    hero->Set("Rarity", rarity);
  }
  return amount - kept;
}

void AddHero(Call& call, Int unitId, Int rarity) {
  if (call.player.Store("Units").Find({{"UnitId", unitId}})) {
    const Int stones = rarity * StonesPerRarityOfCopy;
    // Only the stones beyond the top awakening are converted, one unit coin each; a copy below it just adds its stones.
    if (const Int coins = AddStones(call, unitId, stones)) {
      call.Announce("ConvertUnitRarityItems", Row{{"UnitId", unitId}, {"UnitRarityItem", coins}, {"UnitCoin", coins}});
    }
    return;
  }
  call.player.Store("Units").push_back({{"UnitId", unitId},
                                        {"Rarity", rarity},
                                        {"Level", 1},
                                        {"ClassLevel", 1},
                                        {"ActiveSkillLevel", 1},
                                        {"PassiveSkillLevel1", 1},
                                        {"PassiveSkillLevel2", 1},
                                        {"CreatedAt", call.now.ToString()}});
  call.player.Store("UnitLevelExps").push_back({{"UnitId", unitId}, {"TotalExp", 0}});
  AddStones(call, unitId, call.data["UnitRaritySettings"].Get({{"Rarity", rarity}}).Number("TotalRarityItemAmount"));
  call.Announce("NewUnits", unitId);
}

void AddGadgets(Call& call, Int gadgetId, Int amount) {
  const Row key{{"GadgetId", gadgetId}};
  const Int top = std::ssize(call.data["GadgetSkills"].Where(call.data["Gadgets"].Get(key).Only({"GadgetSkillId"})));
  Row& gadget = call.player.Store("Gadgets").FindOrAdd(key, {{"Level", 0},
                                                             {"GadgetSubSkillId1", 0},
                                                             {"GadgetSubSkillId2", 0},
                                                             {"GadgetSubSkillId3", 0},
                                                             {"CreatedAt", call.now.ToString()}});
  const Int before = gadget.Number("Level");
  const Int after = std::min(before + amount, top);
  gadget["Level"] = after;
  if (before > 0 && after > before) call.Announce("GadgetLevelUps", key.With({{"Before", before}, {"After", after}}));
  if (const Int spare = before + amount - after) {
    Change(call, ItemType::Coin, 0, spare * CoinsPerSpareGadget);
    call.Announce("ConvertGadgets", key.With({{"GadgetAmount", spare}, {"Coin", spare * CoinsPerSpareGadget}}));
  }
}

Item OpenBox(Call& call, Int boxId) {
  const Row& box = call.data["GadgetSubSkillBoxes"].Get({{"GadgetSubSkillBoxId", boxId}});
  const Row& weights = call.data["GadgetSubSkillBoxWeightRarities"].Get(box.Only({"WeightRarityId"}));
  Table ranks;
  for (int rank = 1; rank <= 4; ++rank)
    ranks.push_back({{"Rarity", rank}, {"Weight", weights.Number(fmt::format("Rarity{}Weight", rank))}});
  const Row rank = call.Draw(ranks).Only({"Rarity"});
  Table contents = call.data["GadgetSubSkillBoxWeightItemGroups"].Where(box.Only({"WeightItemGroupId"}));
  std::erase_if(contents,
                [&](const Row& row) { return !call.data["GadgetSubSkills"].Find(row.Only({"GadgetSubSkillId"}).Update(rank)); });
  return {ItemType::SubSkill, 1, call.Draw(contents).Number("GadgetSubSkillId")};
}

}  // namespace

Table Grant(Call& call, const Item& item) {
  if (item.type == ItemType::SubSkillBox) {
    std::vector<Item> contents;
    for (Int box = 0; box < item.amount; ++box) contents.push_back(OpenBox(call, item.id));
    return Grant(call, contents);
  }
  if (const int rarity = static_cast<int>(item.type) - static_cast<int>(ItemType::Hero); rarity >= 0) {
    for (Int copy = 0; copy < item.amount; ++copy) AddHero(call, item.id, std::max(rarity, 1));
  } else if (item.type == ItemType::Stone) {
    AddStones(call, item.id, item.amount);
  } else if (item.type == ItemType::Gadget) {
    AddGadgets(call, item.id, item.amount);
  } else if (item.type == ItemType::Emblem) {
    call.player.Store("Emblems").FindOrAdd({{"EmblemId", item.id}}, {{"CreatedAt", call.now.ToString()}});
  } else {
    Change(call, item.type, item.id, item.amount);
  }
  return {item.ToRow()};
}

Table Grant(Call& call, const std::vector<Item>& items) {
  Table arrived;
  for (const Item& item : items) std::ranges::move(Grant(call, item), std::back_inserter(arrived));
  return arrived;
}

void Spend(Call& call, const Item& item, Code whenShort) {
  Require(item.amount >= 0, "an amount is negative");
  const Int paid = std::min(item.amount, Held(call, item.type, item.id));
  Change(call, item.type, item.id, -paid);
  if (paid == item.amount) return;
  Require(item.type == ItemType::Diamond, fmt::format("too little of item {}:{}", static_cast<int>(item.type), item.id),
          whenShort);
  Spend(call, {ItemType::PaidDiamond, item.amount - paid}, whenShort);
}

Row& OwnedHero(Call& call, Int unitId) {
  Row* hero = call.player.Store("Units").Find({{"UnitId", unitId}});
  Require(hero, fmt::format("hero {} is not the player's", unitId));
  return *hero;
}

}  // namespace Vorlan::Sandbox
