#pragma once

#include "App/Modal/IModalSystem.h"
#include "App/PopupTextSystem/IPopupTextSystem.h"
#include "Domain/Apps/UseCase/ConversionNgWord.h"
#include "Domain/Home/UseCase/HomeShellPorts.h"
#include "Domain/Home/UseCase/ItemServices.h"
#include "Domain/Profile/UseCase/ProfileUpdate.h"
#include "Domain/Unit/UseCase/UnitPorts.h"
#include "Domain/User/Model/UserAttribute.h"
#include "Domain/User/Model/UserCollections.h"
#include "Domain/User/Model/UserProfile.h"
#include "Engine/Scene/Handle.h"
#include "Presentation/Home/View/Header.h"

namespace Vorlan::Presentation::Home::View {
class ModalProfile;
class ModalUserNameEmblemEdit;
class ModalFavoriteUnitEdit;
class ModalPlayInfoEdit;
class ModalPushUnitSelect;
}  // namespace Vorlan::Presentation::Home::View

namespace Vorlan::Presentation::Home::Presenter {

using Card = Domain::Profile::UseCase::Card;

/// Opens the emblem detail where an emblem is held.
class ModalEmblemDetail final : public Domain::Profile::UseCase::IEmblemDetailRenderble {
 public:
  explicit ModalEmblemDetail(App::Modal::IModalSystem& modals) : modals_(modals) {}
  void Render(std::shared_ptr<Domain::Menu::HomeMenu::Model::ModalEmblemDetailParameters> parameters) override;

 private:
  App::Modal::IModalSystem& modals_;
};

/// What the three editors share: the modal, the save and the stream of saved cards. A card saved after its editor has gone is
/// still published; only the view is left alone.
template <class Parameters, class View>
class ProfileEditor : public Domain::Profile::UseCase::IProfileEditRenderable<Parameters>, public Subscriber {
 public:
  ProfileEditor(App::Modal::IModalSystem& modals, Domain::Profile::UseCase::IUserNameEmblemUpdate& update)
      : modals_(modals), update_(update) {}

  [[nodiscard]] Stream<Card> OnUpdateProfile() const override { return updated_; }

 protected:
  /// Null when the modal did not open.
  View* Open(std::shared_ptr<Parameters> parameters);
  [[nodiscard]] std::function<void(const Card&)> SaveAction();

  App::Modal::IModalSystem& modals_;

 private:
  Domain::Profile::UseCase::IUserNameEmblemUpdate& update_;
  Engine::Handle<View> view_;
  Subject<Card> updated_;
};

/// Edits the name and the two emblems worn.
class ModalUserNameEmblemEdit final
    : public ProfileEditor<Domain::Menu::HomeMenu::Model::ModalProfileUserNameEmblemEditParameters,
                           View::ModalUserNameEmblemEdit> {
 public:
  ModalUserNameEmblemEdit(App::Modal::IModalSystem& modals, Domain::Profile::UseCase::IUserNameEmblemUpdate& update,
                          Domain::Profile::UseCase::IEmblemDetailRenderble& emblemDetail,
                          const Domain::Home::UseCase::IUserItemService& items, Domain::User::Model::IUserEmblems& seenEmblems,
                          App::PopupTextSystem::IPopupTextSystem& popups, const Domain::Apps::UseCase::IConversionNgWord& ngWords)
      : ProfileEditor(modals, update),
        emblemDetail_(emblemDetail),
        items_(items),
        seenEmblems_(seenEmblems),
        popups_(popups),
        ngWords_(ngWords) {}

  void Render(std::shared_ptr<Domain::Menu::HomeMenu::Model::ModalProfileUserNameEmblemEditParameters> parameters) override;

 private:
  Domain::Profile::UseCase::IEmblemDetailRenderble& emblemDetail_;
  const Domain::Home::UseCase::IUserItemService& items_;
  Domain::User::Model::IUserEmblems& seenEmblems_;
  App::PopupTextSystem::IPopupTextSystem& popups_;
  const Domain::Apps::UseCase::IConversionNgWord& ngWords_;
};

/// Edits the favourite hero.
class ModalFavoriteUnitEdit final
    : public ProfileEditor<Domain::Menu::HomeMenu::Model::ModalFavoriteUnitEditParameters, View::ModalFavoriteUnitEdit> {
 public:
  using ProfileEditor::ProfileEditor;
  void Render(std::shared_ptr<Domain::Menu::HomeMenu::Model::ModalFavoriteUnitEditParameters> parameters) override;
};

/// Edits which statistics the card shows.
class ModalPlayInfoEdit final
    : public ProfileEditor<Domain::Menu::HomeMenu::Model::ModalPlayInfoEditParameters, View::ModalPlayInfoEdit> {
 public:
  using ProfileEditor::ProfileEditor;
  void Render(std::shared_ptr<Domain::Menu::HomeMenu::Model::ModalPlayInfoEditParameters> parameters) override;
};

/// Opens the player's card from the header, the option menu or a link, and the editors of its sides. Each saved edit redraws
/// the card from the server's answer and reaches the project's profile, which the header and the home screen follow.
class ModalProfile final : public Domain::Profile::UseCase::IModalProfileRenderable, public Subscriber {
 public:
  VORLAN_NESTED_ENUM(ProtileTopBtnType, UserName, Emblem, FavoriteUnit, PlayInfo, UnitsPlace);

  /// The editors that the card opens.
  struct Editors {
    Domain::Profile::UseCase::IUserNameEmblemEditRenderble& userNameEmblem;
    Domain::Profile::UseCase::IPlayInfoEditRenderble& playInfo;
    Domain::Profile::UseCase::IFavoriteUnitEditRenderble& favoriteUnit;
    Domain::Profile::UseCase::IEmblemDetailRenderble& emblemDetail;
  };

  ModalProfile(const Editors& editors, App::Modal::IModalSystem& modals, Domain::Profile::UseCase::IProfileService& service,
               const Domain::Home::UseCase::IUserItemService& items, const Domain::Unit::UseCase::IUnitService& units,
               Domain::Profile::UseCase::IPushUnitUpdate& pushUnits, Domain::User::Model::UserProfile& userProfile,
               const Domain::User::Model::UserAttribute& attribute, App::PopupTextSystem::IPopupTextSystem& popups,
               Domain::Home::UseCase::IHeaderRender& header, View::IHeaderObservable& headerButtons);

  void RequestProfile(Completion<> openCallback) override;
  void Render(std::shared_ptr<Domain::Menu::HomeMenu::Model::ModalProfileParameters> parameters);
  void Show(const Card& profile);

 private:
  void OnClick(ProtileTopBtnType type);
  void OpenUnitsPlace();
  void UpdateProfileData(const Card& profile);

  Editors editors_;
  App::Modal::IModalSystem& modals_;
  Domain::Profile::UseCase::IProfileService& service_;
  const Domain::Home::UseCase::IUserItemService& items_;
  const Domain::Unit::UseCase::IUnitService& units_;
  Domain::Profile::UseCase::IPushUnitUpdate& pushUnits_;
  Domain::User::Model::UserProfile& userProfile_;
  const Domain::User::Model::UserAttribute& attribute_;
  App::PopupTextSystem::IPopupTextSystem& popups_;
  Domain::Home::UseCase::IHeaderRender& header_;
  Engine::Handle<View::ModalProfile> view_;
  Card profileData_;
};

/// The resource id of a unit as a number for its illustration, or 0 for none or one that is no number.
std::int64_t IllustrationOf(const Domain::Unit::Model::UnitPtr& unit);

}  // namespace Vorlan::Presentation::Home::Presenter
