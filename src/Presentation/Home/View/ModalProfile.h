#pragma once

#include <array>
#include <functional>
#include <optional>

#include "App/Behaviours/LongPressButton.h"
#include "App/ScrollRect/LoopScrollView.h"
#include "Domain/Menu/HomeMenu/Model/Profile.h"
#include "Presentation/Common/View/Indicators.h"
#include "Presentation/Modal/View/ModalBase.h"
#include "Presentation/Unit/View/UnitIcon.h"

namespace Vorlan::Presentation::Menu::HomeMenu::View {
class SelectUnit;
}

namespace Vorlan::Presentation::Home::View {

/// A modal of the card that reports a close by its button, and then closes.
template <class Parameters>
class CardModal : public Modal::View::ModalView<Parameters> {
 public:
  [[nodiscard]] Stream<> OnClickClose() const { return closed_; }
  void CloseModal() { this->Close(); }

 protected:
  void OnTouchCloseButton() override {
    closed_.OnNext();
    this->Close();
  }

 private:
  Subject<> closed_;
};

/// An emblem, or none where a list offers to take one off.
using EmblemEntry = std::optional<Domain::Item::Model::UserEmblem>;
using LongPressAction = std::function<void(const EmblemEntry&)>;

/// An emblem's plate: a row of the emblem editor's list, one of its two slots, or one of the card's two plates.
class EmblemListCell final : public Engine::Component, public App::ScrollRect::IItemView<EmblemEntry> {
 public:
  /// As a list row.
  void Show(const EmblemEntry& emblem) override;
  /// As a plate of the card.
  void SetEquipEmblem(const EmblemEntry& emblem);
  /// As a slot of the editor.
  void SetSelectEmblem(const EmblemEntry& emblem, int index, bool isSelect);

  [[nodiscard]] Stream<EmblemEntry> OnTap() const { return tapped_; }
  /// Carries the slot's index.
  [[nodiscard]] Stream<int> OnEquipTap() const { return equipTapped_; }
  [[nodiscard]] Stream<EmblemEntry> OnLongPress() const { return longPressed_; }

 private:
  void Awake() override;
  void SetName(const EmblemEntry& emblem) { nameText_->SetText(emblem ? emblem->Emblem.Text : ""); }

  Engine::Ref<Engine::Button> button_{this, "button"};
  Engine::OptionalRef<Engine::Button> removeButton_{this, "removeButton"};
  Engine::Ref<Engine::Graphic> backgroundImage_{this, "backgroundImage"};
  Engine::Ref<Engine::Label> nameText_{this, "nameText"};
  Engine::Ref<Engine::SceneObject> newObject_{this, "newObject"};
  Engine::Ref<Engine::SceneObject> removeObject_{this, "removeObject"};
  Engine::Ref<Engine::SceneObject> selectObject_{this, "selectObject"};
  EmblemEntry emblem_;
  int index_ = 0;
  Subject<EmblemEntry> tapped_;
  Subject<int> equipTapped_;
  Subject<EmblemEntry> longPressed_;
};

/// One statistic on the card, by name and value.
class EquipPlayInfoListCell final : public Engine::Component,
                                    public App::ScrollRect::IItemView<Domain::Profile::Model::PlayInfo> {
 public:
  void Show(const Domain::Profile::Model::PlayInfo& info) override;

 private:
  Engine::Ref<Engine::Label> nameText_{this, "nameText"};
  Engine::Ref<Engine::Label> valueText_{this, "valueText"};
};

/// The player's card: rank, name, emblems, favourite hero, the three heroes of the card and the chosen statistics, with the
/// buttons that open the editors.
class ModalProfile final : public CardModal<Domain::Menu::HomeMenu::Model::ModalProfileParameters> {
 public:
  using Profile = Domain::Menu::HomeMenu::Model::Profile;
  /// The card's own way of opening.
  static constexpr const char* OpenPlaceStateName = "ProfileTop";

  void Show(int rank, const Profile& profile, const std::vector<Domain::Item::Model::UserEmblem>& emblemList,
            LongPressAction longPressAction, const std::array<std::int64_t, Profile::PlaceCount>& unitResources);
  void SetActiveNotificationBadge(bool isActive) { notificationBadge_->Object().SetActive(isActive); }

  [[nodiscard]] Stream<> OnClickNameEdit() const { return nameEditBtn_->OnClick(); }
  [[nodiscard]] Stream<> OnClickEmblemEdit() const { return emblemEditBtn_->OnClick(); }
  [[nodiscard]] Stream<> OnClickFavoriteEdit() const { return favoriteEditBtn_->OnClick(); }
  [[nodiscard]] Stream<> OnClickPlayInfoEdit() const { return playInfoEditBtn_->OnClick(); }
  [[nodiscard]] Stream<> OnClickUnitsPlaceEdit() const { return unitsPlaceEditBtn_->OnClick(); }

 private:
  void OnInitialize(Domain::Menu::HomeMenu::Model::ModalProfileParameters& parameters) override;

  Engine::Ref<Engine::Label> userRankText_{this, "userRankText"};
  Engine::Ref<Engine::Label> userNameText_{this, "userNameText"};
  Engine::Ref<Engine::Label> favoriteUnitNameText_{this, "favoriteUnitNameText"};
  Engine::Ref<Unit::View::UnitIcon> unitIcon_{this, "unitIcon"};
  Engine::RefList<Menu::HomeMenu::View::SelectUnit> profileUnits_{this, "profileUnits"};
  Engine::RefList<EmblemListCell> emblems_{this, "emblems"};
  Engine::Ref<Common::View::NotificationBadge> notificationBadge_{this, "notificationBadge"};
  Engine::Ref<App::ScrollRect::LoopScrollView> list_{this, "list"};
  Engine::TemplateRef cell_{this, "cell"};
  Engine::Ref<Engine::SceneObject> emptyText_{this, "emptyText"};
  Engine::Ref<Engine::Button> nameEditBtn_{this, "nameEditBtn"};
  Engine::Ref<Engine::Button> emblemEditBtn_{this, "emblemEditBtn"};
  Engine::Ref<Engine::Button> favoriteEditBtn_{this, "favoriteEditBtn"};
  Engine::Ref<Engine::Button> playInfoEditBtn_{this, "playInfoEditBtn"};
  Engine::Ref<Engine::Button> unitsPlaceEditBtn_{this, "unitsPlaceEditBtn"};
  LongPressAction longPressAction_;
};
using IModalProfileRenderer = ModalProfile;
using IModalProfileObservable = const ModalProfile;

/// The name, description and date of an emblem that the player holds a finger on.
class ModalEmblemDetail final : public CardModal<Domain::Menu::HomeMenu::Model::ModalEmblemDetailParameters> {
 public:
  void Show(const Domain::Item::Model::UserEmblem& userEmblem);

 private:
  void OnInitialize(Domain::Menu::HomeMenu::Model::ModalEmblemDetailParameters&) override {}
  void OnTouchOutArea() override { OnTouchCloseButton(); }

  Engine::Ref<Engine::Label> nameText_{this, "nameText"};
  Engine::Ref<Engine::Label> descriptionText_{this, "descriptionText"};
  Engine::Ref<Engine::Label> acquisitionText_{this, "acquisitionText"};
};
using IModalEmblemDetailRenderer = ModalEmblemDetail;
using IModalEmblemDetailObservable = const ModalEmblemDetail;

}  // namespace Vorlan::Presentation::Home::View
