/*
 * Declares three dialogs that edit a player's profile card, and the list cell for one statistic.
 * The dialogs share a shape: Show receives the card by const reference together with a SaveAction,
 * the edited card is a value held by the dialog itself, and the clicks of the save button are
 * offered as a stream. A SaveAction receives a whole Card, not just the part that a dialog
 * changes.
 */
#pragma once

#include "Domain/Unit/Model/UnitRecords.h"
#include "Engine/Ui/InputField.h"
#include "Presentation/Home/View/ModalProfile.h"
#include "Presentation/Unit/View/UnitList.h"

namespace Vorlan::Presentation::Home::View {

using Card = Domain::Menu::HomeMenu::Model::Profile;
using SaveAction = std::function<void(const Card&)>;

/// Edits the name and the two emblems worn. The name is cleaned and its forbidden words replaced as soon as the edit ends.
class ModalUserNameEmblemEdit final : public CardModal<Domain::Menu::HomeMenu::Model::ModalProfileUserNameEmblemEditParameters> {
 public:
  // The emblem list and the callbacks are taken by value, so a caller can move them in and need
  // not keep its own copies alive. `conversionNgWord` receives a text and returns the text to use
  // in its place.
  void Show(const Card& profile, std::vector<EmblemEntry> emblemDataList, SaveAction decAction, LongPressAction longPressAction,
            std::function<std::string(std::string)> conversionNgWord);

  // The bare click stream of the button: it carries no card and does not tell whether a save went
  // through. The card itself is read from AfterProfileData.
  [[nodiscard]] Stream<> OnClickDec() const { return decBtn_->OnClick(); }
  [[nodiscard]] Stream<> OnEmptyName() const { return emptyName_; }
  /// What a save would send now.
  [[nodiscard]] const Card& AfterProfileData() const { return afterProfileData_; }

 private:
  void OnInitialize(Domain::Menu::HomeMenu::Model::ModalProfileUserNameEmblemEditParameters&) override;
  void EndNameEdit(const std::string& text);
  void SelectSlot(int slot);
  void ChooseEmblem(const EmblemEntry& emblem);

  Engine::Ref<Engine::InputField> nameInputField_{this, "nameInputField"};
  Engine::Ref<Engine::Button> nameEditBtn_{this, "nameEditBtn"};
  Engine::Ref<Engine::Button> decBtn_{this, "decBtn"};
  Engine::Ref<Engine::SceneObject> disabledOkButton_{this, "disabledOkButton"};
  Engine::RefList<EmblemListCell> emblemListCells_{this, "emblemListCells"};
  Engine::Ref<App::ScrollRect::LoopScrollView> list_{this, "list"};
  Engine::TemplateRef cell_{this, "cell"};
  // A value apart from the profile passed to Show, so assigning to its fields leaves the caller's
  // card as it was.
  Card afterProfileData_;
  std::vector<EmblemEntry> emblemDataList_;
  // Starts at 0, a real index, so there is no "nothing selected" state here like the -1 in
  // ModalPushUnitSelect.
  int selectIndex_ = 0;
  SaveAction decAction_;
  LongPressAction longPressAction_;
  // Empty until a function is assigned, and calling an empty std::function throws
  // std::bad_function_call. The same holds for `decAction_`.
  std::function<std::string(std::string)> conversion_;
  Subject<> emptyName_;
};
using IModalUserNameEmblemEditRenderer = ModalUserNameEmblemEdit;
using IModalUserNameEmblemEditObservable = const ModalUserNameEmblemEdit;

/// Chooses the favourite hero among those the player owns.
class ModalFavoriteUnitEdit final : public CardModal<Domain::Menu::HomeMenu::Model::ModalFavoriteUnitEditParameters> {
 public:
  void Show(const Card& profile, const Domain::Unit::Model::UnitList& units, SaveAction decAction);

  // This dialog declares no AfterProfileData, unlike the other two editors, so an observer of the
  // click cannot read the pending card from it that way.
  [[nodiscard]] Stream<> OnClickDec() const { return decBtn_->OnClick(); }

 private:
  void OnInitialize(Domain::Menu::HomeMenu::Model::ModalFavoriteUnitEditParameters&) override;
  void Choose(const Domain::Unit::Model::UnitPtr& unit);
  [[nodiscard]] std::vector<Domain::Unit::Model::ListUnit> Rows() const;

  Engine::Ref<Unit::View::SelectedPushUnitIcon> selectUnitIcon_{this, "selectUnitIcon"};
  Engine::Ref<App::ScrollRect::LoopScrollView> list_{this, "list"};
  Engine::TemplateRef cell_{this, "cell"};
  Engine::Ref<Engine::Button> decBtn_{this, "decBtn"};
  Card afterProfileData_;
  // The dialog's own list, because the one given to Show is a const reference that may not outlive
  // the call.
  Domain::Unit::Model::UnitList unitList_;
  SaveAction decAction_;
};
using IModalFavoriteUnitEditRenderer = ModalFavoriteUnitEdit;
using IModalFavoriteUnitEditObservable = const ModalFavoriteUnitEdit;

/// One statistic that the card may show, with its switch.
class PlayInfoListCell final : public Engine::Component, public App::ScrollRect::IItemView<Domain::Profile::Model::PlayInfo> {
 public:
  void Show(const Domain::Profile::Model::PlayInfo& info) override;
  /// The statistic whose switch was turned.
  [[nodiscard]] Stream<Domain::Profile::Model::PlayInfo> OnTap() const { return tapped_; }

 private:
  void Awake() override;

  Engine::Ref<Engine::Toggle> toggle_{this, "toggle"};
  Engine::Ref<Engine::Label> nameText_{this, "nameText"};
  Engine::Ref<Engine::Label> valueText_{this, "valueText"};
  Domain::Profile::Model::PlayInfo info_;
  // Sends the whole record rather than a bare signal, so a subscriber need not ask which row the
  // cell stands for at that moment.
  Subject<Domain::Profile::Model::PlayInfo> tapped_;
};

/// Chooses the statistics that the card shows.
class ModalPlayInfoEdit final : public CardModal<Domain::Menu::HomeMenu::Model::ModalPlayInfoEditParameters> {
 public:
  void Show(const Card& profile, SaveAction decAction);

  [[nodiscard]] Stream<> OnClickDec() const { return decBtn_->OnClick(); }
  [[nodiscard]] const Card& AfterProfileData() const { return afterProfileData_; }

 private:
  void OnInitialize(Domain::Menu::HomeMenu::Model::ModalPlayInfoEditParameters&) override;
  void Toggle(const Domain::Profile::Model::PlayInfo& info);
  // Returned by value as a snapshot: rows already handed out do not follow later changes to the
  // card, so they have to be built again.
  [[nodiscard]] std::vector<Domain::Profile::Model::PlayInfo> Rows() const;

  Engine::Ref<App::ScrollRect::LoopScrollView> list_{this, "list"};
  Engine::TemplateRef cell_{this, "cell"};
  Engine::Ref<Engine::Button> decBtn_{this, "decBtn"};
  Card afterProfileData_;
  SaveAction decAction_;
};
using IModalPlayInfoEditRenderer = ModalPlayInfoEdit;
using IModalPlayInfoEditObservable = const ModalPlayInfoEdit;

}  // namespace Vorlan::Presentation::Home::View
