/*
 * Builds the list of selectable heroes by joining two sources: the translated unit profiles set
 * which heroes appear and in what order, and the master rows add the images and the description.
 * The list is built anew on each call, and nothing is cached. Both sources are held by reference
 * and must outlive the repository.
 */
#pragma once

#include <utility>
#include <vector>

#include "Data/Translation/Unit/VorlanStrond.h"
#include "Domain/Tutorial/VorlanStrond/Model/VorlanStrondData.h"

namespace Vorlan::Data::Repository {

/// The heroes on offer in the first hero selection.
class VorlanStrondRepository {
 public:
  using Offer = Domain::Tutorial::VorlanStrond::Model::VorlanStrondData;

  VorlanStrondRepository(const Master::FirstSelectUnits& offers, const Translation::VorlanStrond& profiles)
      : offers_(offers), profiles_(profiles) {}

  [[nodiscard]] std::vector<Offer> GetUnitProfiles() const {
    std::vector<Offer> heroes;
    for (const UnitModel::Profile& profile : profiles_.TranslateFirstUnits()) {
      // The profile's UnitID is the key of the join, so each translated profile needs a master row
      // with that id.
      const auto row = offers_.GetData(profile.UnitID);
      heroes.push_back(
          {{row->UnitId, row->BannerImageName, row->SelectUnitImageName, profile.ResourceId.Value, row->Description}, profile});
    }
    return heroes;
  }

 private:
  const Master::FirstSelectUnits& offers_;
  const Translation::VorlanStrond& profiles_;
};

}  // namespace Vorlan::Data::Repository
