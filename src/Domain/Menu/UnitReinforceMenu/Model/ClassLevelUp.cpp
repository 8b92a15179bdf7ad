/*
 * Looks up class levels in a flat table and weighs their materials against the player's stock. A
 * query finds the step by class and level, then matches its materials to the stock by item id.
 * Spending a step lowers that same stock, so later checks see what is left.
 */
#include "Domain/Menu/UnitReinforceMenu/Model/ClassLevelUp.h"

#include <algorithm>

#include "Core/Log.h"

namespace Vorlan::Domain::Menu::UnitReinforceMenu::Model {

bool UnitClass::HasEnough(std::int64_t itemId, int amount) const {
  for (const UnitClassItem& material : Items) {
    if (material.Item && material.Item->ItemID() == itemId) return amount >= material.Amount;
  }
  Log::Error("UnitClassesに指定のアイテムが見つかりませんでした。 アイテムID：{}", itemId);
  return false;
}

std::optional<UnitClass> UnitClasses::GetUnitClass(int classId, int classLevel) const {
  for (const UnitClass& step : UnitClassList) {
    if (step.ClassId == classId && step.Level == classLevel) return step;
  }
  Log::Warning("UnitClassesに指定のUnitClassが見つかりませんでした。クラスID：{}, クラスレベル：{}", classId, classLevel);
  return std::nullopt;
}

ItemPosession UnitClasses::GetItemPosession(const ItemPtr& item) const {
  if (!item) return {};
  const auto owned = std::ranges::find(ItemPosessionList, item->ItemID(), &ItemPosession::ItemId);
  return owned != ItemPosessionList.end() ? *owned : ItemPosession();
}

std::optional<std::vector<ItemPosession>> UnitClasses::GetItemPosessions(int classId, int classLevel) const {
  const auto step = GetUnitClass(classId, classLevel);
  if (!step) return std::nullopt;
  std::vector<ItemPosession> owned;
  // Places without an item still add a blank entry, so that index n here stays the step's place n.
  for (const UnitClassItem& material : step->Items) owned.push_back(GetItemPosession(material.Item));
  return owned;
}

bool UnitClasses::HasEnough(int classId, int classLevel) const {
  const auto step = GetUnitClass(classId, classLevel);
  return step && std::ranges::all_of(step->Items, [&](const UnitClassItem& material) {
           // A place without an item passes. A material that is not in the stock counts as 0
           // owned, so a need of 3 fails.
           return !material.Item || step->HasEnough(material.Item->ItemID(), GetItemPosession(material.Item).Amount);
         });
}

void UnitClasses::UsePosession(int classId, int classLevel) {
  const auto step = GetUnitClass(classId, classLevel);
  if (!step) return;
  for (const UnitClassItem& material : step->Items) {
    if (!material.Item) continue;
    const auto owned = std::ranges::find(ItemPosessionList, material.Item->ItemID(), &ItemPosession::ItemId);
    // Changes the stock entry itself, since GetItemPosession would give only a copy: 10 owned and
    // 3 needed leave 7. The caller checks HasEnough first, as the subtraction has no floor.
    if (owned != ItemPosessionList.end()) owned->UpdateAmount(owned->Amount - material.Amount);
  }
}

std::optional<UnitClass> ClassLevelUp::GetUnitClass(int classId, int level) const {
  auto step = classes_.GetUnitClass(classId, level);
  if (!step) Log::Error("UnitClassListに該当のレベルが存在しません。ユニット クラスID:{} クラスレベル:{}", classId, level);
  return step;
}

}  // namespace Vorlan::Domain::Menu::UnitReinforceMenu::Model
