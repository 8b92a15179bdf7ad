#pragma once

#include "Core/Callback.h"
#include "Domain/Menu/HomeMenu/Model/Profile.h"

namespace Vorlan::Domain::Profile::UseCase {

using Card = Menu::HomeMenu::Model::Profile;

class IProfileService {
 public:
  virtual ~IProfileService() = default;
  virtual void RequestGetProfile(Lifetime& lifetime, Completion<Card> succeeded, Completion<> failed) = 0;
  /// Replaces the profile, and answers with it as the server now holds it. The chosen statistics of `profile` are left in
  /// ascending order, as they are sent.
  virtual void RequestProfile(Lifetime& lifetime, Card& profile, Completion<Card> succeeded, Completion<> failed) = 0;
};

class IModalProfileRenderable {
 public:
  virtual ~IModalProfileRenderable() = default;
  /// Fetches the profile, calls `openCallback`, which may be empty, and opens the card.
  virtual void RequestProfile(Completion<> openCallback) = 0;
};

/// An editor of one side of the card. After a save it closes and publishes the card as the server now holds it.
template <class Parameters>
class IProfileEditRenderable : public App::Modal::IRenderable<Parameters> {
 public:
  [[nodiscard]] virtual Stream<Card> OnUpdateProfile() const = 0;
};
using IUserNameEmblemEditRenderble = IProfileEditRenderable<Menu::HomeMenu::Model::ModalProfileUserNameEmblemEditParameters>;
using IFavoriteUnitEditRenderble = IProfileEditRenderable<Menu::HomeMenu::Model::ModalFavoriteUnitEditParameters>;
using IPlayInfoEditRenderble = IProfileEditRenderable<Menu::HomeMenu::Model::ModalPlayInfoEditParameters>;
using IEmblemDetailRenderble = App::Modal::IRenderable<Menu::HomeMenu::Model::ModalEmblemDetailParameters>;

/// Saves an edit of the name, the emblems, the favourite or the statistics.
class UserNameEmblemUpdate : public Subscriber {
 public:
  explicit UserNameEmblemUpdate(IProfileService& service) : service_(service) {}
  void ProfileUpdate(Card profile, Completion<Card> onSaved) {
    service_.RequestProfile(lifetime_, profile, std::move(onSaved), {});
  }

 private:
  IProfileService& service_;
};
using IUserNameEmblemUpdate = UserNameEmblemUpdate;

/// Saves the heroes chosen for the card, for the home screen or for both.
class PushUnitUpdate : public Subscriber {
 public:
  explicit PushUnitUpdate(IProfileService& service) : service_(service) {}

  void ProfileUpdate(const PushUnit::Model::PushUnit& choice, Card profile, Completion<Card> onSaved) {
    if (choice.IsCopy || !choice.IsHome) profile.ProfileUnitsPlace = choice.PushUnits;
    if (choice.IsCopy || choice.IsHome) profile.HomeUnitsPlace = choice.PushUnits;
    service_.RequestProfile(lifetime_, profile, std::move(onSaved), {});
  }

 private:
  IProfileService& service_;
};
using IPushUnitUpdate = PushUnitUpdate;

}  // namespace Vorlan::Domain::Profile::UseCase
