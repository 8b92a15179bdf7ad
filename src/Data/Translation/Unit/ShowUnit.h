#pragma once

#include <cstdint>

#include "App/Time/IGameTime.h"
#include "Data/DataStore/Master/UnitTables.h"
#include "Data/Translation/Vocabulary.h"

namespace Vorlan::Data::Translation {

/// The only gate to the master table of units: one whose show date lies ahead of the game clock does not exist yet.
class ShowUnit {
 public:
  using RowPtr = Master::Units::RowPtr;

  ShowUnit(const Master::Units& units, const App::Time::IGameTime& gameTime) : units_(units), gameTime_(gameTime) {}

  /// Null, with a warning, for a unit that is unknown or not shown yet.
  [[nodiscard]] RowPtr GetData(std::int64_t unitId) const;
  [[nodiscard]] RowPtr GetShowUnit(RowPtr row) const;
  [[nodiscard]] Master::Units::Rows GetList() const;

 private:
  const Master::Units& units_;
  const App::Time::IGameTime& gameTime_;
};

}  // namespace Vorlan::Data::Translation
