/*
 * Stores an accepted profile change property by property and then announces it once on a combined
 * stream.
 */
#include "Domain/User/Model/UserProfile.h"

#include <utility>

namespace Vorlan::Domain::User::Model {

void UserProfile::UserProfileUpdate(std::string name, std::int64_t favoriteUnitId, UnitPlaces profileUnitPlace,
                                    UnitPlaces homeUnitPlace, int emblemId1, int emblemId2, std::vector<int> playInfoTypes) {
  Name.SetValue(std::move(name));
  FavoriteUnitId.SetValue(favoriteUnitId);
  ProfileUnitPlace.SetValue(std::move(profileUnitPlace));
  HomeUnitPlace.SetValue(std::move(homeUnitPlace));
  EmblemId1.SetValue(emblemId1);
  EmblemId2.SetValue(emblemId2);
  PlayInfoTypes.SetValue(std::move(playInfoTypes));
  // Published last, so that a subscriber finds all seven properties already new; one that watches
  // a single property may still read old values in those set after it.
  updated_.OnNext(this);
}

void UserProfile::Dispose() {
  DisposeAll(Name, FavoriteUnitId, ProfileUnitPlace, HomeUnitPlace, EmblemId1, EmblemId2, PlayInfoTypes, updated_);
}

}  // namespace Vorlan::Domain::User::Model
