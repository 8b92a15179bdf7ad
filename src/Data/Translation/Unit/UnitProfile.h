#pragma once

#include <cstdint>
#include <optional>

#include "Data/Translation/Unit/ShowUnit.h"
#include "Domain/Unit/Model/Profile.h"

namespace Vorlan::Data::Translation {

/// Builds what master data says of who a unit is. The videos and the "new" mark are the caller's to add.
class UnitProfile {
 public:
  UnitProfile(const Master::Series& series, const Master::UnitGroups& groups, const ShowUnit& showUnit)
      : series_(series), groups_(groups), showUnit_(showUnit) {}

  [[nodiscard]] std::optional<UnitModel::Profile> Translate(std::int64_t unitId, DateTime createdAt) const;

 private:
  const Master::Series& series_;
  const Master::UnitGroups& groups_;
  const ShowUnit& showUnit_;
};

}  // namespace Vorlan::Data::Translation
