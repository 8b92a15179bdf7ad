#pragma once

#include <vector>

#include "Domain/Team/Model/GadgetReplaceConfirmParameters.h"
#include "Domain/Team/Model/GadgetSort.h"
#include "Domain/Team/Model/Slot.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Button.h"
#include "Presentation/Common/View/Choices.h"
#include "Presentation/Gadget/View/GadgetWidgets.h"
#include "Presentation/Gadget/View/SubSkillItem.h"
#include "Presentation/Modal/View/ModalBase.h"
#include "Presentation/Team/View/TeamViews.h"
#include "Presentation/Unit/View/UnitImages.h"

/// Equipping a team slot's unit with gadgets: the panel of its three places, the list of gadgets and the confirmation of a move.
namespace Vorlan::Presentation::Team::View {

using Domain::Gadget::Model::GadgetPtr;
using TeamModel::GadgetSlotPtr;

/// One gadget in detail: picture, name, main skill and the lines of its sub-skills.
class EquippedGadget final : public Engine::Component {
 public:
  void SetGadget(const GadgetPtr& gadget, bool isReload);
  void SetEmpty();
  /// Marks the main skill, and lights its text, when it suits the unit.
  void SetUnit(std::int64_t unitId);

 private:
  Engine::OptionalRef<Gadget::View::UserGadgetIcon> icon_{this, "icon"};
  /// One for each rank, from the lowest.
  Engine::TemplateList subSkillItems_{this, "subSkillItems"};
  Engine::TemplateRef subSkillItemBlank_{this, "subSkillItemBlank"};
  Engine::RefList<Engine::SceneObject> subSkillParents_{this, "subSkillParents"};
  Engine::Ref<Engine::Label> nameText_{this, "nameText"};
  Engine::Ref<Engine::Label> descriptionText_{this, "descriptionText"};
  GadgetPtr gadget_;
};

/// One of the unit's three places for a gadget, on the panel or in the list's selector.
class EquippedGadgetSlot final : public Engine::Component {
 public:
  void SetGadget(const GadgetSlotPtr& gadgetSlot, bool isReload);
  void SetEmpty();
  void SetUnit(std::int64_t unitId);
  void SetSelected(bool isSelected);
  [[nodiscard]] const GadgetSlotPtr& GadgetSlot() const { return gadgetSlot_; }
  [[nodiscard]] Stream<GadgetSlotPtr> OnSelectGadget() const { return selected_; }

 private:
  void Awake() override;

  Engine::Ref<Gadget::View::UserGadgetIcon> icon_{this, "icon"};
  Engine::Ref<EquippedGadget> detail_{this, "detail"};
  Engine::OptionalRef<Engine::SceneObject> selectedFrame_{this, "selectedFrame"};
  GadgetSlotPtr gadgetSlot_;
  Subject<GadgetSlotPtr> selected_;
};
using EquippedGadgetSelectSlot = EquippedGadgetSlot;

/// The panel of one unit and its three gadgets.
class EquippedGadgetSlots final : public Engine::Component {
 public:
  void SetUnit(const Domain::Unit::Model::UnitPtr& unit);
  void SetGadgets(const std::vector<GadgetSlotPtr>& gadgetSlots);
  void Reupdate(bool isReload);
  void Hide();

  [[nodiscard]] Stream<> OnShow() const { return shown_; }
  [[nodiscard]] Stream<> OnHide() const { return hidden_; }
  [[nodiscard]] Stream<> OnReplace() const { return replace_; }
  [[nodiscard]] Stream<Engine::SceneObject*> OnClear() const { return clear_; }
  [[nodiscard]] Stream<Engine::SceneObject*> OnRecommend() const { return recommend_; }
  [[nodiscard]] Stream<> OnClose() const { return backButton_->OnClick(); }
  [[nodiscard]] Stream<GadgetSlotPtr> OnSelectGadget() const { return selected_; }

 private:
  void Awake() override;
  void OnDestroy() override;

  Engine::Ref<Engine::SceneObject> panel_{this, "panel"};
  Engine::Ref<Unit::View::UnitMainView> unitMainView_{this, "unitMainView"};
  Engine::RefList<EquippedGadgetSlot> slots_{this, "slots"};
  Engine::OptionalRef<Engine::Button> replaceButton_{this, "replaceButton"};
  Engine::Ref<Engine::Button> clearButton_{this, "clearButton"};
  Engine::Ref<Engine::Button> recommendButton_{this, "recommendButton"};
  Engine::Ref<Engine::Button> backButton_{this, "backButton"};
  Domain::Unit::Model::UnitPtr unit_;
  std::vector<GadgetSlotPtr> gadgetSlots_;
  Subject<> shown_;
  Subject<> hidden_;
  Subject<> replace_;
  Subject<Engine::SceneObject*> clear_;
  Subject<Engine::SceneObject*> recommend_;
  Subject<GadgetSlotPtr> selected_;
};

/// The three places of the edited unit in the list, one of them chosen.
class EquippedGadgetSelector final : public Engine::Component {
 public:
  void SetGadgets(const std::vector<GadgetSlotPtr>& gadgetSlots);
  void SetUnit(std::int64_t unitId);
  void ForceSelect(const GadgetSlotPtr& gadgetSlot);
  [[nodiscard]] Stream<GadgetSlotPtr> OnSelectGadget() const { return selected_; }

 private:
  void Awake() override;
  void SelectGadget(EquippedGadgetSlot& view, const GadgetSlotPtr& gadgetSlot);

  Engine::RefList<EquippedGadgetSlot> slots_{this, "slots"};
  std::int64_t unitId_ = 0;
  Subject<GadgetSlotPtr> selected_;
};

/// The three keys of the gadget list.
class GadgetSortButtons final : public Engine::Component {
 public:
  using SortType = TeamModel::GadgetSortType;

  /// Chooses the key as a tap would, and says so even when it was chosen already.
  void ForceSelect(SortType type);
  [[nodiscard]] Stream<SortType> OnSort() const { return sorted_; }

 private:
  void Awake() override;

  Engine::Ref<Common::View::SortButton> sortMainSkill_{this, "sortMainSkill"};
  Engine::Ref<Common::View::SortButton> sortSubSkillRare_{this, "sortSubSkillRare"};
  Engine::Ref<Common::View::SortButton> sortSeries_{this, "sortSeries"};
  Subject<SortType> sorted_;
};

/// A gadget of the list, with the unit of the team that carries it.
class UserGadgetIconCell final : public Engine::Component {
 public:
  void SetGadget(const GadgetPtr& gadget);
  void SetActiveMainSkill(bool isActive);
  void SetSelected(bool isSelected);
  void SetUnit(const Domain::Unit::Model::UnitPtr& unit);
  [[nodiscard]] const GadgetPtr& Gadget() const { return gadget_; }
  [[nodiscard]] Stream<GadgetPtr> OnTap() const { return tapped_; }

 private:
  void Awake() override;

  Engine::Ref<Engine::Button> button_{this, "button"};
  Engine::Ref<Gadget::View::UserGadgetIcon> icon_{this, "icon"};
  Engine::Ref<Common::View::ContentImage> holderImage_{this, "holderImage"};
  Engine::Ref<Engine::SceneObject> holderParent_{this, "holderParent"};
  Engine::Ref<Engine::SceneObject> selectedFrame_{this, "selectedFrame"};
  GadgetPtr gadget_;
  Domain::Unit::Model::UnitPtr unit_;
  Subject<GadgetPtr> tapped_;
};

/// The list of every gadget of the player, from which one goes into the chosen place.
class GadgetList final : public Engine::Component {
 public:
  void Initialize() { sortButtons_->ForceSelect(TeamModel::GadgetSortType::MainSkill); }
  void SetSlots(const std::vector<SlotPtr>& slots) { slots_ = slots; }
  void ShowGadgets(const Domain::Gadget::Model::GadgetList& gadgets);
  void SetSlot(const SlotPtr& slot, const GadgetSlotPtr& gadgetSlot);
  void UpdateGadgetUnits();
  void Hide();
  [[nodiscard]] std::vector<UserGadgetIconCell*> Cells() const;

  [[nodiscard]] Stream<> OnShow() const { return shown_; }
  [[nodiscard]] Stream<> OnHide() const { return hidden_; }
  [[nodiscard]] Stream<> OnEquip() const { return equipButton_->OnClick(); }
  [[nodiscard]] Stream<GadgetPtr> OnSelect() const { return selected_; }
  [[nodiscard]] Stream<GadgetSlotPtr> OnSelectSlot() const { return selector_->OnSelectGadget(); }
  [[nodiscard]] Stream<> OnClosed() const { return closed_; }
  [[nodiscard]] GadgetSortButtons& SortButtons() const { return *sortButtons_; }

 private:
  void Awake() override;
  void OnDestroy() override;
  void SetSelectGadget(const GadgetPtr& gadget, const Domain::Unit::Model::UnitPtr& holder);
  [[nodiscard]] Domain::Unit::Model::UnitPtr HolderOf(const GadgetPtr& gadget) const;
  [[nodiscard]] std::int64_t UnitId() const;

  Engine::Ref<Engine::SceneObject> panel_{this, "panel"};
  Engine::TemplateRef cell_{this, "cell"};
  Engine::Ref<Engine::SceneObject> content_{this, "content"};
  Engine::Ref<EquippedGadget> selectedGadget_{this, "selectedGadget"};
  Engine::Ref<EquippedGadgetSelector> selector_{this, "equippedGadgetSelector"};
  Engine::Ref<GadgetSortButtons> sortButtons_{this, "gadgetSortButtons"};
  Engine::Ref<Unit::View::UnitIcon> holderIcon_{this, "holderIcon"};
  Engine::Ref<Engine::SceneObject> holderParent_{this, "holderParent"};
  Engine::Ref<Engine::Button> equipButton_{this, "equipButton"};
  Engine::Ref<Engine::Button> closeButton_{this, "closeButton"};
  Engine::OptionalRef<Engine::SceneObject> emptyText_{this, "emptyText"};
  SlotPtr slot_;
  std::vector<SlotPtr> slots_;
  std::vector<Engine::Handle<UserGadgetIconCell>> cells_;
  Subject<> shown_;
  Subject<> hidden_;
  Subject<GadgetPtr> selected_;
  Subject<> closed_;
};

/// Asks whether a gadget should leave the unit that carries it for the edited one.
class ModalGadgetReplaceConfirm final : public Modal::View::ModalView<TeamModel::GadgetReplaceConfirmParameters> {
 protected:
  void OnInitialize(TeamModel::GadgetReplaceConfirmParameters& parameters) override;
  /// Cancels the move.
  void OnTouchOutArea() override { OnTouchCloseButton(); }

 private:
  Engine::Ref<TeamUnitIcon> beforeUnitIcon_{this, "beforeUnitIcon"};
  Engine::Ref<TeamUnitIcon> afterUnitIcon_{this, "afterUnitIcon"};
  Engine::Ref<Engine::Button> replaceButton_{this, "replaceButton"};
};

using IEquippedGadgetsRenderer = EquippedGadgetSlots;
using IEquippedGadgetsObservable = EquippedGadgetSlots;
using IGadgetListRenderer = GadgetList;
using IGadgetSortObservable = GadgetSortButtons;

}  // namespace Vorlan::Presentation::Team::View
