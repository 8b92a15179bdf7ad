/*
 * Turns a pick of experience items into a level and a gauge. The calculator adds the pick's
 * experience to the unit's own and walks the level table to the level reached; the tab's state
 * then swaps in the preview unit of that level. Items, table, unit and previews must therefore be
 * set before the first pick.
 */
#include "Domain/Menu/UnitReinforceMenu/Model/UnitLevelUp.h"

#include <algorithm>

#include "Core/Log.h"

namespace Vorlan::Domain::Menu::UnitReinforceMenu::Model {
namespace {

std::uint64_t Unsigned(int value) { return static_cast<std::uint64_t>(std::max(0, value)); }

std::uint64_t Excess(std::uint64_t value, std::uint64_t over) { return value > over ? value - over : 0; }

}  // namespace

void UnitExpCalculator::SetLevel(int level, int maxLevel) {
  level_ = level;
  maxLevel_ = maxLevel;
}

int UnitExpCalculator::AddItem(std::int64_t itemId, int addAmount) {
  UnitLevelUpItem& item = ItemOf(itemId);
  // The level is tested before adding, so only the stock limits the step: with 8 of 10 picked,
  // adding 5 picks 2 more.
  if (item.UseAmount < item.Amount && ReachedLevel() != maxLevel_)
    item.UseAmount += std::min(addAmount, item.Amount - item.UseAmount);
  return ReachedLevel();
}

int UnitExpCalculator::RemoveItem(std::int64_t itemId, int removeAmount) {
  UnitLevelUpItem& item = ItemOf(itemId);
  item.UseAmount = std::max(0, item.UseAmount - removeAmount);
  return ReachedLevel();
}

int UnitExpCalculator::AddItemMax(std::int64_t itemId) {
  PickMost(ItemOf(itemId));
  return ReachedLevel();
}

int UnitExpCalculator::AutoMax() {
  if (levelUpItems_.empty()) return level_;
  // Old picks would otherwise count towards the total and shrink the share of the items filled
  // first.
  ResetItems();
  std::for_each(levelUpItems_.rbegin(), levelUpItems_.rend(), [this](const auto& item) { PickMost(*item); });
  return ReachedLevel();
}

int UnitExpCalculator::ResetItems() {
  for (const auto& item : levelUpItems_) item->UseAmount = 0;
  return level_;
}

std::uint64_t UnitExpCalculator::SelectedExp() const {
  std::uint64_t sum = 0;
  for (const auto& item : levelUpItems_) sum += Unsigned(item->Exp) * Unsigned(item->UseAmount);
  return sum;
}

UnitLevel UnitExpCalculator::Gauge(int level, std::uint64_t addedExp) const {
  if (unitLevels_.empty()) return {.Level = level};
  const auto found = std::ranges::find(unitLevels_, level, &UnitLevel::Level);
  UnitLevel gauge = found != unitLevels_.end() ? *found : unitLevels_.back();
  const std::uint64_t start = ThresholdOf(level);
  // Both figures are moved to the start of the level. If level 1 ends at 100 and level 2 at 250, a
  // total of 150 shows at level 2 as 50 out of 150.
  gauge.UnitTotalExp = Excess(gauge.UnitTotalExp + addedExp, start);
  gauge.NeedNextLevelTotalExp -= static_cast<int>(start);
  return gauge;
}

UnitLevelUpItem& UnitExpCalculator::ItemOf(std::int64_t itemId) const {
  const auto found = std::ranges::find(levelUpItems_, itemId, [](const auto& item) { return item->Item->ItemID(); });
  if (found == levelUpItems_.end()) Fail("There is no level-up item {}.", itemId);
  return **found;
}

std::uint64_t UnitExpCalculator::TotalExp() const {
  return (unitLevels_.empty() ? 0 : unitLevels_.front().UnitTotalExp) + SelectedExp();
}

std::uint64_t UnitExpCalculator::ThresholdOf(int level) const {
  // A level begins where the row before it ends, so level 1 finds no row and begins at 0.
  const auto before = std::ranges::find(unitLevels_, level - 1, &UnitLevel::Level);
  return before != unitLevels_.end() ? Unsigned(before->NeedNextLevelTotalExp) : 0;
}

int UnitExpCalculator::ReachedLevel() const {
  const std::uint64_t total = TotalExp();
  int level = level_;
  for (const UnitLevel& row : unitLevels_) {
    // One pass can climb several levels, but only because the rows ascend. With ends at 100, 250
    // and 450, a total of 300 lifts level 1 to 2, then to 3, and stops there.
    if (row.Level == level && total >= Unsigned(row.NeedNextLevelTotalExp)) ++level;
  }
  return std::min(level, maxLevel_);
}

void UnitExpCalculator::PickMost(UnitLevelUpItem& item) const {
  // Cleared first, so that the total below leaves out this item's earlier pick.
  item.UseAmount = 0;
  if (item.Exp <= 0 || level_ >= maxLevel_) return;
  const std::uint64_t missing = Excess(ThresholdOf(maxLevel_), TotalExp());
  // Rounds up: 250 missing at 100 a piece gives 349 / 100, so 3 pieces, and nothing missing gives
  // 0.
  const std::uint64_t pieces = (missing + Unsigned(item.Exp) - 1) / Unsigned(item.Exp);
  item.UseAmount = static_cast<int>(std::min(pieces, Unsigned(item.Amount)));
}

void UnitLevelUp::SetUnit(UnitPtr unit) {
  // Reads the unit before the next line moves the pointer away.
  calculator_.SetLevel(unit->TotalStatus().Level(), unit->RarityStatus().MaxLevel());
  unit_ = afterUnit_ = std::move(unit);
}

UnitLevel UnitLevelUp::GetUnitLevel() const {
  return calculator_.Gauge(afterUnit_->TotalStatus().Level(), calculator_.SelectedExp());
}

UnitLevel UnitLevelUp::GetCurrentUnitLevel() const {
  // Measured within the level that the pick reaches, so that the gauge animates from where that level's bar starts.
  UnitLevel gauge = calculator_.Gauge(afterUnit_->TotalStatus().Level(), 0);
  gauge.Level = unit_->TotalStatus().Level();
  return gauge;
}

void UnitLevelUp::Reach(int level) {
  const auto found = std::ranges::find(units_, level, [](const UnitPtr& unit) { return unit->TotalStatus().Level(); });
  if (found == units_.end()) Fail("The unit has no preview at level {}.", level);
  afterUnit_ = *found;
}

}  // namespace Vorlan::Domain::Menu::UnitReinforceMenu::Model
