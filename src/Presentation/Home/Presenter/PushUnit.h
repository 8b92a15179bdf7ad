#pragma once

#include "App/Modal/IModalSystem.h"
#include "App/PopupTextSystem/IPopupTextSystem.h"
#include "Domain/Profile/UseCase/ProfileUpdate.h"
#include "Domain/Unit/UseCase/UnitPorts.h"
#include "Domain/User/Model/UserProfile.h"

namespace Vorlan::Presentation::Home::View {
class UnitChangeButton;
}

namespace Vorlan::Presentation::Home::Presenter {

/// The popup of a choice that leaves every place empty.
inline constexpr const char* NoUnitChosen = "ユニットが選択されていません";

/// Takes a card that the server has accepted into the project's profile, which the header and the home screen follow.
void UpdateUserProfile(Domain::User::Model::UserProfile& userProfile, const Domain::Profile::UseCase::Card& profile);

/// The choices of heroes for the home screen and for the card, after each save.
class IUnitChangeObservable {
 public:
  virtual ~IUnitChangeObservable() = default;
  [[nodiscard]] virtual Stream<Domain::Unit::Model::UnitList> OnChangeHomeUnits() const = 0;
  [[nodiscard]] virtual Stream<Domain::Unit::Model::UnitList> OnChangeProfileUnits() const = 0;
};

/// Opens the choice of heroes from the home screen's button and saves it. It lives as long as the home menu.
class UnitChangeButton final : public IUnitChangeObservable, public Subscriber {
 public:
  UnitChangeButton(App::Modal::IModalSystem& modals, Domain::Profile::UseCase::IProfileService& service,
                   const Domain::Unit::UseCase::IUnitService& units, Domain::Profile::UseCase::IPushUnitUpdate& update,
                   App::PopupTextSystem::IPopupTextSystem& popups, Domain::User::Model::UserProfile& userProfile,
                   const View::UnitChangeButton& button);

  void Open(bool isHome);

  [[nodiscard]] Stream<Domain::Unit::Model::UnitList> OnChangeHomeUnits() const override { return homeUnits_; }
  [[nodiscard]] Stream<Domain::Unit::Model::UnitList> OnChangeProfileUnits() const override { return profileUnits_; }

 private:
  App::Modal::IModalSystem& modals_;
  Domain::Profile::UseCase::IProfileService& service_;
  const Domain::Unit::UseCase::IUnitService& units_;
  Domain::Profile::UseCase::IPushUnitUpdate& update_;
  App::PopupTextSystem::IPopupTextSystem& popups_;
  Domain::User::Model::UserProfile& userProfile_;
  Domain::Profile::UseCase::Card profileData_;
  Subject<Domain::Unit::Model::UnitList> homeUnits_;
  Subject<Domain::Unit::Model::UnitList> profileUnits_;
};

}  // namespace Vorlan::Presentation::Home::Presenter
