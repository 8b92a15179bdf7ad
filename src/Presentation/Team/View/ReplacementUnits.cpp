/*
 * Fills the two columns that compare a slot's unit with the one picked for it, and puts
 * placeholders where there is no unit. ReplacementUnits gives the old unit to the first column
 * plainly and both units to the second, which marks the differences. In a column, Values gathers
 * eleven numbers from the unit and NumericRows() lists the widgets in the same order, so one index
 * joins the two. Speed and search range stay outside that array because a zero there is drawn as a
 * dash.
 */
#include "Presentation/Team/View/ReplacementUnits.h"

#include "Core/Format.h"
#include "Domain/InGame/Model/Value/Stats.h"
#include "Domain/InGame/Model/Value/UnitVocabulary.h"

namespace Vorlan::Presentation::Team::View {

VORLAN_COMPONENT(ReplacementUnit);
VORLAN_COMPONENT(ReplacementUnits);

namespace {

using Domain::Unit::Model::UnitPtr;
constexpr const char* NoValue = "ー";
constexpr const char* Empty = "---";

/// A column's numeric values, in the order of its rows from attack to block count.
struct Values {
  // Index i means the same row here, in the constructor's lists and in NumericRows(), so a row
  // added or moved in one must be added or moved in all, along with the size 11 and the index 5
  // below.
  float number[11];
  const char* suffix[11];
  bool grouped[11];

  // Reads through `unit` without a check, so callers rule out null first.
  explicit Values(const UnitPtr& unit) {
    const auto& total = unit->TotalStatus();
    // The critical damage is held without its base, which is added here: a normalized 0.5 becomes
    // 1.5 and goes out with the suffix 倍.
    const float values[] = {static_cast<float>(total.Attack()),
                            static_cast<float>(total.AttackRange()),
                            Domain::InGame::Model::AttackSpeed(total.AttackCoolTime()).Value(),
                            static_cast<float>(total.SpecialAttack()),
                            total.CriticalRate().Hundred(),
                            total.CriticalDamageRate().Normalized() + ReplacementUnit::CriticalDamageRateBase,
                            static_cast<float>(total.HP()),
                            static_cast<float>(total.PhysicsDefense()),
                            static_cast<float>(total.EnergyDefense()),
                            total.RelocatePreparingTime().Seconds(),
                            static_cast<float>(total.BlockLevel())};
    const char* suffixes[] = {"", "", "", "", "%", "倍", "", "", "", "秒", ""};
    for (int i = 0; i < 11; ++i) {
      number[i] = values[i];
      // Only the pointer is copied; it outlives the constructor because it points to a string
      // literal.
      suffix[i] = suffixes[i];
      grouped[i] = i != 5;  // The multiplier keeps its fraction.
    }
  }
};

float Speed(const UnitPtr& unit) { return unit->ClassStatus().ClassFeatures().Speed.Normalized(); }
bool HasSpeed(const UnitPtr& unit) { return unit->ClassStatus().ClassFeatures().Speed.TenThousand() != 0; }
int SearchRange(const UnitPtr& unit) { return unit->ClassStatus().ClassFeatures().SearchRange; }

}  // namespace

std::array<Unit::View::UnitStatusParam*, 11> ReplacementUnit::NumericRows() {
  return {&*attack_, &*attackRange_, &*attackSpeed_,  &*specialAttack_,         &*criticalRate_, &*criticalAttackRate_,
          &*hp_,     &*defense_,     &*magicDefense_, &*relocatePreparingTime_, &*blockCount_};
}

// Undoes what SetEmpty() hid before filling the cell, since one column serves both filled and
// empty slots. `unit` must not be null.
void ReplacementUnit::SetCommonParameters(const UnitPtr& unit) {
  unitCell_->Object().SetActive(true);
  if (emptyObject_) emptyObject_->SetActive(false);
  unitCell_->SetUnit(unit);
  const auto& unisons = unit->Unisons().UnisonList;
  for (std::size_t i = 0; i < unisonTexts_.size(); ++i) {
    // A label with no unison at its index, or a null one, is disabled; unisons beyond the last
    // label are not shown.
    const bool has = i < unisons.size() && unisons[i];
    unisonTexts_[i].SetEnabled(has);
    if (has) unisonTexts_[i].SetText(unisons[i]->Name());
  }
  atkTypeText_->SetText(std::string(Domain::InGame::Model::GetName(unit->Status().AttackPowerType())));
}

void ReplacementUnit::SetUnit(const UnitPtr& unit) {
  if (!unit) return SetEmpty();
  SetCommonParameters(unit);
  const Values values(unit);
  const auto rows = NumericRows();
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i]->SetValue(values.number[i], values.suffix[i], values.grouped[i]);
  speed_->SetValue(HasSpeed(unit) ? ToText(Speed(unit)) : NoValue);
  searchRange_->SetValue(SearchRange(unit) == 0 ? NoValue : std::to_string(SearchRange(unit)));
}

void ReplacementUnit::SetUnit(const UnitPtr& unit, const UnitPtr& differenceUnit) {
  if (!unit) return SetEmpty();
  SetCommonParameters(unit);
  const Values after(unit);
  const auto rows = NumericRows();
  // With nothing to compare against, all eleven numeric rows are drawn as rises, and the return
  // keeps Values from being built on a null unit.
  if (!differenceUnit) {
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i]->SetUpValue(after.number[i], after.suffix[i], true, after.grouped[i]);
    speed_->SetValue(HasSpeed(unit) ? ToText(Speed(unit)) : NoValue);
    searchRange_->SetValue(SearchRange(unit) == 0 ? NoValue : std::to_string(SearchRange(unit)));
    return;
  }
  const Values before(differenceUnit);
  const auto mark = [](Unit::View::UnitStatusParam& row, float value, float was, const char* suffix, bool grouped) {
    // 1200 against 1000 is marked up, 900 against 1000 down, and equal values are drawn without a
    // mark.
    if (value - was != 0)
      row.SetUpValue(value, suffix, value - was > 0, grouped);
    else
      row.SetValue(value, suffix, grouped);
  };
  for (std::size_t i = 0; i < rows.size(); ++i)
    mark(*rows[i], after.number[i], before.number[i], after.suffix[i], after.grouped[i]);
  // For speed and search range alike, the new unit decides whether there is a value to mark: a
  // range of 3 against 0 is marked up, while 0 against 3 shows the dash without a mark.
  if (HasSpeed(unit))
    mark(*speed_, Speed(unit), Speed(differenceUnit), "", false);
  else
    speed_->SetValue(NoValue);
  if (SearchRange(unit) != 0) {
    mark(*searchRange_, static_cast<float>(SearchRange(unit)), static_cast<float>(SearchRange(differenceUnit)), "", true);
  } else {
    searchRange_->SetValue(NoValue);
  }
}

void ReplacementUnit::SetEmpty() {
  unitCell_->SetUnit(nullptr);
  unitCell_->Object().SetActive(false);
  if (emptyObject_) emptyObject_->SetActive(true);
  for (std::size_t i = 0; i < unisonTexts_.size(); ++i) {
    // Only the second label carries the placeholder and the others are disabled; with fewer than
    // two labels none appears.
    unisonTexts_[i].SetEnabled(i == 1);
    if (i == 1) unisonTexts_[i].SetText(Empty);
  }
  for (auto* row : NumericRows()) row->SetEmpty();
  atkTypeText_->SetText(Empty);
  speed_->SetValue(NoValue);
  searchRange_->SetValue(NoValue);
}

void ReplacementUnits::SetUnits(const Domain::Team::Model::IUnitsReplacement& replacement) {
  panel_->SetActive(true);
  beforeUnit_->SetUnit(replacement.BeforeUnit());
  afterUnit_->SetUnit(replacement.AfterUnit(), replacement.BeforeUnit());
}

}  // namespace Vorlan::Presentation::Team::View
