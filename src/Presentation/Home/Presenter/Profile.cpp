/*
 * Runs the player's card and the modals that edit it. ModalProfile fetches the card, keeps it in
 * profileData_ and builds the parameters of each editor from that copy. An editor saves through
 * SaveAction and publishes the answer, which ModalProfile stores, copies into the user profile and
 * draws. The unit places take a shorter way: OpenUnitsPlace saves by itself and then makes the
 * same two updates.
 */
#include "Presentation/Home/Presenter/Profile.h"

#include <charconv>

#include "Presentation/Home/Presenter/PushUnit.h"
#include "Presentation/Home/View/ProfileEditors.h"
#include "Presentation/Home/View/PushUnitSelect.h"

namespace Vorlan::Presentation::Home::Presenter {

using namespace Domain::Menu::HomeMenu::Model;
using Domain::Home::Model::BadgeNotificationType;
using Domain::Item::Model::UserEmblem;
using View::EmblemEntry;

std::int64_t IllustrationOf(const Domain::Unit::Model::UnitPtr& unit) {
  if (!unit) return 0;
  const std::string& text = unit->Profile().ResourceId.Value;
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be a number. from_chars reads "12a" as 12 without an error and stops at
  // the "a", so the check of `end` is what turns it into 0. An empty text or a number too large
  // for 64 bits gives an error and also ends as 0.
  return error == std::errc() && end == text.data() + text.size() ? number : 0;
}

void ModalEmblemDetail::Render(std::shared_ptr<ModalEmblemDetailParameters> parameters) {
  auto* view = dynamic_cast<View::ModalEmblemDetail*>(modals_.Open(parameters));
  // The cast gives null both when nothing was opened and when the modal is of another type.
  if (!view) return;
  view->OnClickClose().Subscribe(view->GetLifetime(), [parameters] { parameters->Close(); });
  view->Show(parameters->UserEmblem);
}

// The bodies of this template stand here because the Render methods that instantiate them are in
// the same file. An editor defined elsewhere would need an explicit instantiation to link.
template <class Parameters, class View>
View* ProfileEditor<Parameters, View>::Open(std::shared_ptr<Parameters> parameters) {
  auto* view = dynamic_cast<View*>(modals_.Open(parameters));
  if (!view) return nullptr;
  // SaveAction closes whatever view_ refers to, so it is replaced only once the new modal is known
  // to be open.
  view_ = view;
  view->OnClickClose().Subscribe(view->GetLifetime(), [parameters] { parameters->Close(); });
  return view;
}

template <class Parameters, class View>
std::function<void(const Card&)> ProfileEditor<Parameters, View>::SaveAction() {
  return this->lifetime_.Guard([this](const Card& profile) {
    update_.ProfileUpdate(profile, [this](const Card& saved) {
      // The view is looked up when the answer arrives, since the player may have closed the editor
      // while the save was running. The editor closes before the saved card is published.
      if (auto* view = view_.Get()) view->CloseModal();
      updated_.OnNext(saved);
    });
  });
}

void ModalUserNameEmblemEdit::Render(std::shared_ptr<ModalProfileUserNameEmblemEditParameters> parameters) {
  auto* view = Open(parameters);
  if (!view) return;
  // The raw view pointer relies on the subscription being bound to that same view's lifetime.
  view->OnEmptyName().Subscribe(
      view->GetLifetime(), lifetime_.Guard([this, view] { popups_.Show(view->Object(), "プレイヤーネームを入力してください"); }));
  // The list begins with an entry that holds no emblem. With two emblems held out of five known
  // ones, the view gets three entries.
  std::vector<EmblemEntry> list{EmblemEntry{}};
  for (const UserEmblem& emblem : items_.RequestTranslateUserEmblems()) {
    if (!emblem.Possession) continue;
    // Seen from now on; the mark shows this once.
    if (emblem.New) seenEmblems_.SetEmblemID(emblem.Emblem.EmblemId);
    list.emplace_back(emblem);
  }
  const auto showDetail = lifetime_.Guard([this](const EmblemEntry& emblem) {
    // The leading empty entry has no detail to open, and dereferencing it would be invalid.
    if (emblem) emblemDetail_.Render(std::make_shared<ModalEmblemDetailParameters>(*emblem));
  });
  // The text filter captures the converter itself and not this editor, so it needs no guard; the
  // converter has to outlive the view instead.
  view->Show(parameters->Profile, std::move(list), SaveAction(), showDetail,
             [&ngWords = ngWords_](std::string text) { return ngWords.Do(std::move(text)); });
}

void ModalFavoriteUnitEdit::Render(std::shared_ptr<ModalFavoriteUnitEditParameters> parameters) {
  if (auto* view = Open(parameters)) view->Show(parameters->Profile, parameters->Units, SaveAction());
}

void ModalPlayInfoEdit::Render(std::shared_ptr<ModalPlayInfoEditParameters> parameters) {
  if (auto* view = Open(parameters)) view->Show(parameters->Profile, SaveAction());
}

ModalProfile::ModalProfile(const Editors& editors, App::Modal::IModalSystem& modals,
                           Domain::Profile::UseCase::IProfileService& service,
                           const Domain::Home::UseCase::IUserItemService& items, const Domain::Unit::UseCase::IUnitService& units,
                           Domain::Profile::UseCase::IPushUnitUpdate& pushUnits, Domain::User::Model::UserProfile& userProfile,
                           const Domain::User::Model::UserAttribute& attribute, App::PopupTextSystem::IPopupTextSystem& popups,
                           Domain::Home::UseCase::IHeaderRender& header, View::IHeaderObservable& headerButtons)
    : editors_(editors),
      modals_(modals),
      service_(service),
      items_(items),
      units_(units),
      pushUnits_(pushUnits),
      userProfile_(userProfile),
      attribute_(attribute),
      popups_(popups),
      header_(header) {
  headerButtons.OnClickProfile().Subscribe(lifetime_, [this] { RequestProfile({}); });
  // The data is stored before the card is drawn, and the next editor then starts from the saved
  // card and not from the one first fetched.
  const auto follow = [this](const Card& profile) {
    UpdateProfileData(profile);
    Show(profile);
  };
  editors_.userNameEmblem.OnUpdateProfile().Subscribe(lifetime_, follow);
  editors_.playInfo.OnUpdateProfile().Subscribe(lifetime_, follow);
  editors_.favoriteUnit.OnUpdateProfile().Subscribe(lifetime_, follow);
}

void ModalProfile::RequestProfile(Completion<> openCallback) {
  service_.RequestGetProfile(lifetime_,
                             [this, openCallback](const Card& profile) {
                               // The callback runs once the card has arrived and just before its
                               // modal opens. The failure handler is left empty, so a failed
                               // request neither calls it nor opens a card.
                               if (openCallback) openCallback();
                               Render(std::make_shared<ModalProfileParameters>(profile));
                             },
                             {});
}

void ModalProfile::Render(std::shared_ptr<ModalProfileParameters> parameters) {
  auto* view = dynamic_cast<View::ModalProfile*>(modals_.Open(parameters));
  if (!view) return;
  view_ = view;
  Lifetime& modal = view->GetLifetime();
  view->OnClickClose().Subscribe(modal, [parameters] { parameters->Close(); });
  // The card stays open over a scene change while this presenter goes with its scene: from then on only its close answers.
  view->OnClickNameEdit().Subscribe(modal, lifetime_.Guard([this] { OnClick(ProtileTopBtnType::UserName); }));
  view->OnClickEmblemEdit().Subscribe(modal, lifetime_.Guard([this] {
    OnClick(ProtileTopBtnType::Emblem);
    // Name and emblem open the same editor, but only the emblem button clears the mark on the card
    // itself. The view is read anew through the handle, as the click has run other code in
    // between.
    if (auto* shown = view_.Get()) shown->SetActiveNotificationBadge(false);
  }));
  view->OnClickFavoriteEdit().Subscribe(modal, lifetime_.Guard([this] { OnClick(ProtileTopBtnType::FavoriteUnit); }));
  view->OnClickPlayInfoEdit().Subscribe(modal, lifetime_.Guard([this] { OnClick(ProtileTopBtnType::PlayInfo); }));
  view->OnClickUnitsPlaceEdit().Subscribe(modal, lifetime_.Guard([this] { OnClick(ProtileTopBtnType::UnitsPlace); }));
  // The editors are built from profileData_, so it is filled before the card is drawn.
  profileData_ = parameters->Profile;
  Show(profileData_);
}

void ModalProfile::Show(const Card& profile) {
  auto* view = view_.Get();
  // A save can be answered after the card was closed; the data is then already stored and only the
  // drawing is skipped.
  if (!view) return;
  std::array<std::int64_t, Card::PlaceCount> resources{};
  // Both bounds are needed, as the list's length need not equal PlaceCount. Places missing from
  // the list keep their 0, and those beyond PlaceCount are ignored.
  for (std::size_t i = 0; i < resources.size() && i < profile.ProfileUnitsPlace.size(); ++i) {
    const auto& place = profile.ProfileUnitsPlace[i];
    // The illustration comes from the user's own unit, looked up by id, and not from the unit in
    // the card. An empty place, or a lookup that gives null, ends as 0.
    resources[i] = place ? IllustrationOf(units_.RequestGetUserUnit(place->Profile().UnitID)) : 0;
  }
  view->Show(attribute_.Level.Value(), profile, items_.RequestTranslateUserEmblems(),
             lifetime_.Guard([this](const EmblemEntry& emblem) {
               if (emblem) editors_.emblemDetail.Render(std::make_shared<ModalEmblemDetailParameters>(*emblem));
             }),
             resources);
}

void ModalProfile::OnClick(ProtileTopBtnType type) {
  switch (type) {
    case ProtileTopBtnType::UserName:
    case ProtileTopBtnType::Emblem:
      editors_.userNameEmblem.Render(std::make_shared<ModalProfileUserNameEmblemEditParameters>(profileData_));
      // The header's mark goes off as soon as the editor is asked for, whether or not anything is
      // saved.
      return header_.SetActiveBadgeNotification(BadgeNotificationType::Profile, false, 0);
    case ProtileTopBtnType::FavoriteUnit:
      // The units are requested at each click, so the editor offers the current ones and not those
      // from when the card was opened.
      return editors_.favoriteUnit.Render(
          std::make_shared<ModalFavoriteUnitEditParameters>(profileData_, units_.RequestGetUserUnits()));
    case ProtileTopBtnType::PlayInfo:
      return editors_.playInfo.Render(std::make_shared<ModalPlayInfoEditParameters>(profileData_));
    case ProtileTopBtnType::UnitsPlace:
      return OpenUnitsPlace();
  }
}

void ModalProfile::OpenUnitsPlace() {
  // The false selects the profile's places, the same flag that UnitChangeButton passes as isHome.
  auto parameters =
      std::make_shared<ModalPushUnitParameters>(units_.RequestGetUserUnits(), profileData_.ProfileUnitsPlace, false);
  auto* view = dynamic_cast<View::ModalPushUnitSelect*>(modals_.Open(parameters));
  if (!view) return;
  Lifetime& modal = view->GetLifetime();
  // profileData_ is read when the choice is confirmed, so the update builds on the latest saved
  // card.
  view->OnClickOk().Subscribe(modal, lifetime_.Guard([this](const Domain::PushUnit::Model::PushUnit& choice) {
    // The card can outlive this presenter, so an answer that comes after the home scene has gone reaches nothing.
    pushUnits_.ProfileUpdate(choice, profileData_, lifetime_.Guard([this](const Card& saved) {
      // This save passes through no editor's stream, so the steps of `follow` in the constructor
      // are repeated here.
      UpdateProfileData(saved);
      Show(saved);
    }));
  }));
  view->OnEmptyUnit().Subscribe(modal, lifetime_.Guard([this, view] { popups_.Show(view->Object(), NoUnitChosen); }));
}

// Keeps this presenter's card and the shared user profile equal; changing only one would let the
// editors and the followers of the profile disagree.
void ModalProfile::UpdateProfileData(const Card& profile) {
  profileData_ = profile;
  UpdateUserProfile(userProfile_, profile);
}

}  // namespace Vorlan::Presentation::Home::Presenter
