#pragma once

#include <array>
#include <optional>

#include "App/Behaviours/TextScroller.h"
#include "App/ScrollRect/LoopScrollView.h"
#include "Domain/Unit/Model/UnitRecords.h"
#include "Domain/Unit/Model/UnitSort.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Label.h"
#include "Presentation/Common/View/Choices.h"
#include "Presentation/Unit/View/UnitIcon.h"

/// The list from which the player picks one of their units, with its sort buttons, and the cells of the recycling lists on which
/// the player chooses units.
namespace Vorlan::Presentation::Unit::View {

/// One unit of the list, with its main values, named after it so that a guide can point at it. The remove cell, which takes the
/// slot's own unit out, shows fewer values and keeps its name.
class UnitListCell final : public Engine::Component {
 public:
  void SetUnit(const UnitPtr& unit);
  [[nodiscard]] const UnitPtr& Unit() const { return unit_; }
  [[nodiscard]] Stream<UnitPtr> OnTap() const { return tapped_; }

 private:
  void Awake() override;

  Engine::Ref<Engine::Button> button_{this, "button"};
  Engine::Ref<UnitIcon> icon_{this, "icon"};
  Engine::OptionalRef<ArousalLevel> arousalLevel_{this, "arousalLevel"};
  Engine::OptionalRef<Engine::Graphic> nameBackground_{this, "nameBackground"};
  Engine::Ref<App::Behaviours::TextScroller> nameText_{this, "nameText"};
  Engine::Ref<Engine::Label> levelText_{this, "levelText"};
  Engine::OptionalRef<Engine::Label> totalPowerText_{this, "totalPowerText"};
  Engine::OptionalRef<Engine::Label> attackText_{this, "attackText"};
  Engine::OptionalRef<Engine::Label> attackTypeText_{this, "attackTypeText"};
  Engine::OptionalRef<Engine::Label> blockText_{this, "blockText"};
  Engine::Ref<Engine::Label> costText_{this, "costText"};
  Engine::OptionalRef<Engine::SceneObject> attackBonusObject_{this, "attackBonusObject"};
  Engine::Ref<Engine::SceneObject> eventBonusObject_{this, "eventBonusObject"};
  Engine::Ref<Engine::Label> eventBonusText_{this, "eventBonusText"};
  Engine::OptionalRef<Engine::SceneObject> newMark_{this, "newMark"};
  Engine::OptionalRef<Engine::Graphic> frame_{this, "frame"};
  Engine::Field<bool> isRemoveCell_{this, "isRemoveCell"};
  UnitPtr unit_;
  Subject<UnitPtr> tapped_;
};

/// The unit list's panel, seen from its presenter.
class IUnitListRenderer {
 public:
  virtual void ShowUnits(const Domain::Unit::Model::UnitList& units) = 0;
  /// Makes the cells of these units while the panel is hidden, and begins their pixels over the next frames: the next showing
  /// of the same units without a remove cell shows them as they are.
  virtual void Ready(const Domain::Unit::Model::UnitList& units) = 0;
  /// Takes effect at the next showing; null for none.
  virtual void SetRemoveUnit(const UnitPtr& unit) = 0;
  virtual void Hide() = 0;

 protected:
  ~IUnitListRenderer() = default;
};
class IUnitListObservable {
 public:
  [[nodiscard]] virtual Stream<> OnShow() const = 0;
  [[nodiscard]] virtual Stream<> OnHide() const = 0;

 protected:
  ~IUnitListObservable() = default;
};
/// A unit picked in the list, or the remove cell's unit.
class IUnitSelectObservable {
 public:
  [[nodiscard]] virtual Stream<UnitPtr> OnSelect() const = 0;
  [[nodiscard]] virtual Stream<UnitPtr> OnRemove() const = 0;

 protected:
  ~IUnitSelectObservable() = default;
};

/// The panel of the list. Every showing builds all its cells anew, but the first after they were readied for the same units.
class UnitList final : public Engine::Component,
                       public IUnitListRenderer,
                       public IUnitListObservable,
                       public IUnitSelectObservable {
 public:
  void ShowUnits(const Domain::Unit::Model::UnitList& units) override;
  void Ready(const Domain::Unit::Model::UnitList& units) override;
  void SetRemoveUnit(const UnitPtr& unit) override { removeUnit_ = unit; }
  void Hide() override;

  [[nodiscard]] Stream<> OnShow() const override { return shown_; }
  [[nodiscard]] Stream<> OnHide() const override { return hidden_; }
  [[nodiscard]] Stream<UnitPtr> OnSelect() const override { return selected_; }
  [[nodiscard]] Stream<UnitPtr> OnRemove() const override { return removed_; }

 private:
  void Awake() override;
  void OnDestroy() override;
  void AddCell(const Engine::TemplateRef& cell, const UnitPtr& unit, Subject<UnitPtr>& forward);
  /// The units' cells in place of any before, the remove cell's first if there is one.
  void Build(const Domain::Unit::Model::UnitList& units, const UnitPtr& remove);

  Engine::Ref<Engine::SceneObject> panel_{this, "panel"};
  Engine::Ref<Engine::SceneObject> content_{this, "content"};
  Engine::TemplateRef cell_{this, "cell"};
  Engine::TemplateRef removeCell_{this, "removeCell"};
  /// A list that is a screen of its own is left by the menu's back button.
  Engine::OptionalRef<Engine::Button> closeButton_{this, "closeButton"};
  Engine::OptionalRef<Engine::SceneObject> emptyText_{this, "emptyText"};
  UnitPtr removeUnit_;
  /// The units whose cells were made ahead, until a showing takes them up or makes others.
  std::optional<Domain::Unit::Model::UnitList> readied_;
  Lifetime readying_;
  Subject<> shown_;
  Subject<> hidden_;
  Subject<UnitPtr> selected_;
  Subject<UnitPtr> removed_;
};

/// The sort buttons of a unit list, seen from their presenter.
class ISortRenderer {
 public:
  /// Lights the key and shows the order; tells nobody.
  virtual void Initialize(Domain::Unit::Model::SortType sortType, Domain::OrderType orderType) = 0;
  virtual void SetBonusButtonActive(bool isActive) = 0;

 protected:
  ~ISortRenderer() = default;
};
class ISortObservable {
 public:
  [[nodiscard]] virtual Stream<Domain::Unit::Model::SortType> OnSort() const = 0;
  [[nodiscard]] virtual Stream<Domain::OrderType> OnOrder() const = 0;

 protected:
  ~ISortObservable() = default;
};

/// The seven keys of the unit sort and the button of the order.
class SortButtons final : public Engine::Component, public ISortRenderer, public ISortObservable {
 public:
  using SortType = Domain::Unit::Model::SortType;

  void Initialize(SortType sortType, Domain::OrderType orderType) override;
  void SetBonusButtonActive(bool isActive) override;

  [[nodiscard]] Stream<SortType> OnSort() const override { return sorted_; }
  [[nodiscard]] Stream<Domain::OrderType> OnOrder() const override { return ordered_; }

 private:
  void Awake() override;
  void Light(std::size_t index);
  void RefreshOrder();

  /// In the order of the keys.
  Engine::RefList<Common::View::SortButton> sortButtons_{this, "sortButtons"};
  Engine::Ref<Engine::Button> orderButton_{this, "orderButton"};
  Engine::OptionalRef<Common::View::OrderIconAnimation> orderIcon_{this, "orderIcon"};
  Engine::OptionalRef<Engine::SceneObject> ascendingText_{this, "ascendingText"};
  Engine::OptionalRef<Engine::SceneObject> descendingText_{this, "descendingText"};
  Domain::OrderType orderType_ = Domain::OrderType::Ascending;
  Subject<SortType> sorted_;
  Subject<Domain::OrderType> ordered_;
};

/// A unit's icon as a cell of a recycling list of units to choose from: marked while chosen, or showing only the mark of a row
/// that takes a unit out. A tap reports the unit that it shows, none for an empty cell.
class PushUnitIcon : public UnitIcon, public App::ScrollRect::IItemView<Domain::Unit::Model::ListUnit> {
 public:
  void Show(const Domain::Unit::Model::ListUnit& row) override;
  /// Shows no unit, and forgets the row.
  virtual void ShowEmpty();
  void SetSelect(bool isSelect) { selectObj_->SetActive(isSelect); }
  void ShowSelect() { SetSelect(true); }
  /// Hides the select mark and the grey-out.
  void HideSelect();
  /// Null while it shows no unit.
  [[nodiscard]] UnitPtr GetUnit() const { return row_ ? row_->UnitData : nullptr; }

 private:
  Engine::Ref<Engine::SceneObject> selectObj_{this, "selectObj"};
  Engine::Ref<Engine::SceneObject> statusObj_{this, "statusObj"};
  Engine::OptionalRef<Engine::Label> levelText_{this, "levelText"};
  Engine::Ref<Engine::SceneObject> grayOutObj_{this, "grayOutObj"};
  Engine::Ref<Engine::SceneObject> removeObj_{this, "removeObj"};
  std::optional<Domain::Unit::Model::ListUnit> row_;
};

/// A chosen unit in one of the slots that the choice fills, or the slot's empty place.
class SelectedPushUnitIcon final : public PushUnitIcon {
 public:
  void Show(const Domain::Unit::Model::ListUnit& row) override;
  void ShowEmpty() override;
  [[nodiscard]] int SlotId() const { return slotId_; }
  void SetSlotId(int slotId) { slotId_ = slotId; }
  /// 0 while it shows no unit.
  [[nodiscard]] std::int64_t GetUnitId() const;

 private:
  Engine::Ref<Engine::SceneObject> emptyAreaObj_{this, "emptyAreaObj"};
  int slotId_ = 0;
};

}  // namespace Vorlan::Presentation::Unit::View
