/*
 * Binds the hero and enemy tables and collects one hero's movies into two parallel lists.
 */
#include "Data/DataStore/Master/UnitTables.h"

#include <algorithm>

#include "Core/Log.h"
#include "Data/DataStore/Master/MasterTables.h"

namespace Vorlan::Data::DataStore::Master {

void BindUnitTables(Container& container) {
  BindTables<Units, UnitGroups, Series, UnitRarities, UnitRaritySettings, UnitClasses, UnitClassStatuses,
             UnitClassAdditionalAttackGroups, UnitSkills, UnitEnemies, UnitIntroductionMovies, UnitGachaTexts, FirstSelectUnits>(
      container);
}

UnitIntroductionMovies::Movies UnitIntroductionMovies::GetDatas(std::int64_t unitId) const {
  Rows rows = Where(&Data::UnitId, unitId);
  if (rows.empty()) Log::Warning("No UnitIntroductionMovies found for UnitId: {}", unitId);
  // Ascending and stable: Priority 1 comes before 2, and rows of equal Priority stay in the order
  // Where gave them.
  std::ranges::stable_sort(rows, {}, &Data::Priority);

  Movies movies;
  // Both lists grow together, so index i names the same movie in each; no rows gives two empty
  // lists.
  for (const RowPtr& row : rows) {
    movies.Titles.push_back(row->Title);
    movies.Urls.push_back(row->Url);
  }
  return movies;
}

}  // namespace Vorlan::Data::DataStore::Master
