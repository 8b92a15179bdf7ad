/*
 * Lets the player choose the units for the home or the profile places and copies each saved card
 * into the user profile. A tap fetches a fresh card, opens the selection on the places of the
 * tapped kind and sends the confirmed choice with that card. The answer first updates the stored
 * card and the user profile, then goes out on the stream of its kind. UpdateUserProfile serves the
 * profile card as well.
 */
#include "Presentation/Home/Presenter/PushUnit.h"

#include "Presentation/Home/View/PushUnitSelect.h"

namespace Vorlan::Presentation::Home::Presenter {

using Domain::Menu::HomeMenu::Model::ModalPushUnitParameters;
using Domain::Profile::UseCase::Card;
using Domain::Unit::Model::UnitList;

namespace {

Domain::User::Model::UserProfile::UnitPlaces IdsOf(const UnitList& places) {
  Domain::User::Model::UserProfile::UnitPlaces ids;
  // An empty place becomes 0 and is not skipped, so the positions survive: units 12, none and 7
  // give the ids 12, 0, 7.
  for (const auto& unit : places) ids.push_back(unit ? unit->Profile().UnitID : 0);
  return ids;
}

}  // namespace

// Hands over the whole card in one call, both lists of places included, even when only one part
// was edited. A missing favourite or emblem is passed as id 0.
void UpdateUserProfile(Domain::User::Model::UserProfile& userProfile, const Card& profile) {
  userProfile.UserProfileUpdate(profile.UserName, profile.FavoriteUnit ? profile.FavoriteUnit->Profile().UnitID : 0,
                                IdsOf(profile.ProfileUnitsPlace), IdsOf(profile.HomeUnitsPlace),
                                profile.EmblemData1 ? profile.EmblemData1->EmblemId : 0,
                                profile.EmblemData2 ? profile.EmblemData2->EmblemId : 0, profile.PlayInfoTypes);
}

UnitChangeButton::UnitChangeButton(App::Modal::IModalSystem& modals, Domain::Profile::UseCase::IProfileService& service,
                                   const Domain::Unit::UseCase::IUnitService& units,
                                   Domain::Profile::UseCase::IPushUnitUpdate& update,
                                   App::PopupTextSystem::IPopupTextSystem& popups, Domain::User::Model::UserProfile& userProfile,
                                   const View::UnitChangeButton& button)
    : modals_(modals), service_(service), units_(units), update_(update), popups_(popups), userProfile_(userProfile) {
  button.OnTapped().Subscribe(lifetime_, [this](bool isHome) { Open(isHome); });
}

void UnitChangeButton::Open(bool isHome) {
  service_.RequestGetProfile(
      lifetime_,
      [this, isHome](const Card& profile) {
        // The card is kept for the OK handler, which runs long after this answer and sends it
        // along with the choice.
        profileData_ = profile;
        // isHome is carried from the tap through each nested callback, so the places shown and the
        // stream published at the end are of the same kind.
        auto parameters = std::make_shared<ModalPushUnitParameters>(
            units_.RequestGetUserUnits(), isHome ? profile.HomeUnitsPlace : profile.ProfileUnitsPlace, isHome);
        auto* view = dynamic_cast<View::ModalPushUnitSelect*>(modals_.Open(parameters));
        if (!view) return;
        Lifetime& modal = view->GetLifetime();
        view->OnClickOk().Subscribe(modal, lifetime_.Guard([this, isHome](const Domain::PushUnit::Model::PushUnit& choice) {
          // The choice can outlive this presenter, so an answer that comes after the home scene has gone reaches nothing.
          update_.ProfileUpdate(choice, profileData_, lifetime_.Guard([this, isHome](const Card& saved) {
            // A further OK from the same selection would build on this saved card and not on the
            // one fetched at the tap.
            profileData_ = saved;
            // The project's profile follows too, so that the header and the card agree with the server.
            UpdateUserProfile(userProfile_, saved);
            // Only the edited kind is published, and only after the user profile is updated, so a
            // subscriber that reads the profile in response finds the new ids.
            if (isHome) {
              homeUnits_.OnNext(saved.HomeUnitsPlace);
            } else {
              profileUnits_.OnNext(saved.ProfileUnitsPlace);
            }
          }));
        }));
        // The handler uses the view as the popup's anchor and is bound to the view's own lifetime,
        // which keeps the raw pointer from being used after the modal has gone.
        view->OnEmptyUnit().Subscribe(modal, lifetime_.Guard([this, view] { popups_.Show(view->Object(), NoUnitChosen); }));
      },
      {});
}

}  // namespace Vorlan::Presentation::Home::Presenter
