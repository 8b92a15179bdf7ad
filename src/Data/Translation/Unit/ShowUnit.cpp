/*
 * Hides units until their show date. Lookup and list go through the same check and ask the clock
 * on each call, so they agree and a unit can appear while the game runs.
 */
#include "Data/Translation/Unit/ShowUnit.h"

#include "Data/Translation/Rows.h"

namespace Vorlan::Data::Translation {

ShowUnit::RowPtr ShowUnit::GetData(std::int64_t unitId) const {
  return GetShowUnit(OrWarn(units_.GetData(unitId), "指定のマスターユニットが存在しません ユニットID:{}", unitId));
}

ShowUnit::RowPtr ShowUnit::GetShowUnit(RowPtr row) const {
  if (!row) return nullptr;
  const auto showDate = DateTime::TryParse(row->ShowDate);
  // A date that cannot be parsed hides nothing, and the exact moment of the date already counts as
  // shown.
  if (!showDate || *showDate <= gameTime_.Now()) return row;
  Log::Warning("指定のマスターユニットは公開日時が未来日付になっています ユニットID:{} 公開日時:{}", row->UnitId, row->ShowDate);
  return nullptr;
}

Master::Units::Rows ShowUnit::GetList() const {
  return TranslateEach(units_.GetList(), [this](const RowPtr& row) { return GetShowUnit(row); });
}

}  // namespace Vorlan::Data::Translation
