#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Data/Translation/Rows.h"
#include "Data/Translation/Unit/UnitProfile.h"

namespace Vorlan::Data::Translation {

/// Builds the profiles of the heroes on offer in the first hero selection. They are never new and have no videos.
class VorlanStrond {
 public:
  VorlanStrond(const Master::FirstSelectUnits& offers, const UnitProfile& profiles, const IClock& clock)
      : offers_(offers), profiles_(profiles), clock_(clock) {}

  [[nodiscard]] std::vector<UnitModel::Profile> TranslateFirstUnits() const {
    return TranslateEach(offers_.GetList(), [this](const auto& offer) { return TranslateUnitProfile(offer->UnitId); });
  }

  [[nodiscard]] std::optional<UnitModel::Profile> TranslateUnitProfile(std::int64_t unitId) const {
    return profiles_.Translate(unitId, clock_.Now());
  }

 private:
  const Master::FirstSelectUnits& offers_;
  const UnitProfile& profiles_;
  const IClock& clock_;
};

}  // namespace Vorlan::Data::Translation
