#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Core/Reactive/ReactiveProperty.h"

namespace Vorlan::Domain::User::Model {

/// The player's public profile.
class UserProfile final : public IDisposable {
 public:
  /// Unit ids by place; 0 is an empty place.
  using UnitPlaces = std::vector<std::int64_t>;

  ReactiveProperty<std::string> Name;
  ReactiveProperty<std::int64_t> FavoriteUnitId;
  ReactiveProperty<UnitPlaces> ProfileUnitPlace;
  ReactiveProperty<UnitPlaces> HomeUnitPlace;
  ReactiveProperty<int> EmblemId1;
  ReactiveProperty<int> EmblemId2;
  ReactiveProperty<std::vector<int>> PlayInfoTypes;

  [[nodiscard]] const UnitPlaces& GetHomeUnitPlace() const { return HomeUnitPlace.Value(); }

  /// Takes over a change that the server has accepted, and then publishes `OnUpdateProfile`.
  void UserProfileUpdate(std::string name, std::int64_t favoriteUnitId, UnitPlaces profileUnitPlace, UnitPlaces homeUnitPlace,
                         int emblemId1, int emblemId2, std::vector<int> playInfoTypes);
  [[nodiscard]] Stream<const UserProfile*> OnUpdateProfile() const { return updated_; }

  void Dispose() override;

 private:
  Subject<const UserProfile*> updated_;
};

/// The player's account at the outside web shop.
class AppPayAccount final : public IDisposable {
 public:
  ReactiveProperty<std::string> AppPayUserId;

  void Dispose() override { AppPayUserId.Dispose(); }
};

}  // namespace Vorlan::Domain::User::Model
