/*
 * Finds the master data for an item type and id and builds the matching item object from it.
 * TranslateItem is the entry: unit types go to TranslateUnit and the others through the switch in
 * TranslateByKind, which ends in the general information table. The builders report a missing item
 * by returning null, and TranslateItem logs that in one place. Items that are found get a shared
 * open action, which publishes the opened item on the stream of this translator.
 */
#include "Data/Translation/Item/Item.h"

#include "Core/Log.h"
#include "Data/Translation/Gadget.h"
#include "Data/Translation/Unit/Unit.h"
#include "Domain/Item/Model/CharacterItems.h"

namespace Vorlan::Data::Translation {
namespace {

using ItemModel::ItemPtr;
using ItemModel::ItemType;

// Relies on the unit types lying in one unbroken run of enum values from Unit to UnitRarity10. A
// type placed inside that run would be treated as a unit. MaxRarityUnit is tested by itself.
bool IsUnit(ItemType type) {
  return (ItemType::Unit <= type && type <= ItemType::UnitRarity10) || type == ItemType::MaxRarityUnit;
}

/// An item of a kind that has a table of its own.
template <class Kind, class Table>
std::shared_ptr<Kind> FromTable(const Table& table, std::int64_t itemId) {
  const auto row = table.GetData(itemId);
  return row ? std::make_shared<Kind>(itemId, row->Name, row->Description, row->ImageName) : nullptr;
}

// For kinds that need nothing but a picture: the id is 0, and name and description are blank.
std::shared_ptr<ItemModel::Item> IconOnly(ItemType type, const std::string& imageName) {
  return std::make_shared<ItemModel::Item>(type, 0, "", "", imageName);
}

}  // namespace

// An item may outlive this translation, so its open action is guarded.
Item::Item(const Sources& sources)
    : from_(sources), open_(lifetime_.Guard([this](const ItemPtr& item) { opened_.OnNext(item); })) {}

ItemPtr Item::TranslateItem(ItemType type, std::int64_t itemId, bool isShowMaxReinforceUnit) const {
  Built item = IsUnit(type) ? TranslateUnit(type, itemId, isShowMaxReinforceUnit) : TranslateByKind(type, itemId);
  // Callers must be ready for null; the log line is the one trace of which type and id was asked
  // for.
  if (!item) {
    Log::Error("TranslateItem: itemType = {}, itemId = {} not found", ToNumber(type), itemId);
    return nullptr;
  }
  // Set here, after building, so that the builders need not know of the action and no kind goes
  // without it.
  item->SetOpenAction(open_);
  return item;
}

Item::Built Item::TranslateByKind(ItemType type, std::int64_t itemId) const {
  // Some tables are keyed by int and take this shortened id, while the others get the full 64-bit
  // one.
  const int shortId = static_cast<int>(itemId);
  switch (type) {
    case ItemType::StaminaRecoveryItem:
      return FromTable<ItemModel::StaminaRecoveryItem>(from_.staminaItems, itemId);
    case ItemType::UnitClassLevelItem:
      return FromTable<ItemModel::UnitClassLevelItem>(from_.classLevelItems, itemId);
    case ItemType::UnitLevelItem:
      return FromTable<ItemModel::UnitLevelItem>(from_.levelItems, itemId);
    case ItemType::UnitSkillLevelItem:
      return FromTable<ItemModel::UnitSkillLevelItem>(from_.skillLevelItems, itemId);
    case ItemType::UnitAwakeStone:
      return TranslateUnitAwakeStone(itemId);
    case ItemType::GachaTicket:
      return TranslateGachaTicket(shortId);
    case ItemType::Gadget:
      return TranslateGadget(shortId);
    case ItemType::GadgetSubSkill:
      return TranslateGadgetSubSkill(shortId);
    case ItemType::Emblem:
      return TranslateEmblem(shortId);
    case ItemType::PlayerExp:
      return IconOnly(type, "player_exp_icon");
    case ItemType::UnitExp:
      return IconOnly(type, "unit_exp_icon");
    // Types without a case here are looked up in the general table, so a new type needs no code as
    // long as it has a row there.
    default:
      return TranslateDefaultItem(type, itemId);
  }
}

Item::Built Item::TranslateUnit(ItemType type, std::int64_t unitId, bool isShowMaxReinforceUnit) const {
  // The rarity is the distance of the type from Unit: a type three values after Unit asks for
  // rarity 3, and Unit itself for 0. It is not used for the reward preview.
  const int rarity = ToNumber(type) - ToNumber(ItemType::Unit);
  auto unit =
      isShowMaxReinforceUnit ? from_.units.TranslateRewardUnitStatus(unitId) : from_.units.TranslateFreshUnit(unitId, rarity);
  return unit ? std::make_shared<ItemModel::UnitItem>(std::move(unit)) : nullptr;
}

Item::Built Item::TranslateUnitAwakeStone(std::int64_t unitId) const {
  const auto unit = from_.showUnit.GetData(unitId);
  if (!unit) return nullptr;
  // The name shown joins the unit's name and form with a space, and the icon follows from the
  // unit's resource id.
  return std::make_shared<ItemModel::UnitAwakeStoneItem>(unitId, unit->Name + " " + unit->FormName,
                                                         UnitModel::ResourceId::FromNumber(unit->ResourceId));
}

Item::Built Item::TranslateGachaTicket(int ticketId) const {
  const auto row = from_.gachaTickets.GetData(ticketId);
  // An unknown ticket yields a nameless item with id 0 instead of null, so TranslateItem logs no
  // error and callers still get an object.
  if (!row) return IconOnly(ItemType::GachaTicket, "");
  return std::make_shared<ItemModel::Item>(ItemType::GachaTicket, ticketId, row->Name, row->Description, row->ImageName);
}

Item::Built Item::TranslateGadget(int gadgetId) const {
  auto gadget = from_.gadgets.TranslateGadget(gadgetId);
  return gadget ? std::make_shared<ItemModel::GadgetItem>(std::move(gadget)) : nullptr;
}

Item::Built Item::TranslateGadgetSubSkill(int subSkillId) const {
  const auto row = from_.subSkills.GetData(subSkillId);
  // The row with id 0 describes the kind as a whole. The sub-skill supplies its own name and
  // image, while the description comes from the kind, so both rows are needed.
  const auto kind = from_.informations.GetData(ToNumber(ItemType::GadgetSubSkill), 0);
  if (!row || !kind) return nullptr;
  return std::make_shared<ItemModel::GadgetSubSkillItem>(subSkillId, row->Name, kind->Description, row->ImageName);
}

Item::Built Item::TranslateEmblem(int emblemId) const {
  const auto row = from_.emblems.GetData(emblemId);
  // Here the kind's row lends the image, and the emblem's row gives the name and description.
  const auto kind = from_.informations.GetData(ToNumber(ItemType::Emblem), 0);
  if (!row || !kind) return nullptr;
  return std::make_shared<ItemModel::Item>(ItemType::Emblem, emblemId, row->Text, row->Description, kind->ImageName);
}

Item::Built Item::TranslateDefaultItem(ItemType type, std::int64_t itemId) const {
  auto row = from_.informations.GetData(ToNumber(type), itemId);
  // When the id has no row of its own, the kind's row with id 0 fills in. Asking for id 42 without
  // such a row gives the kind's name and icon, yet the item keeps id 42.
  if (!row) row = from_.informations.GetData(ToNumber(type), 0);
  return row ? std::make_shared<ItemModel::Item>(type, itemId, row->Name, row->Description, row->ImageName) : nullptr;
}

}  // namespace Vorlan::Data::Translation
