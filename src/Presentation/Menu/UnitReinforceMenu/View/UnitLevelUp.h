#pragma once

#include <vector>

#include "Domain/Menu/UnitReinforceMenu/Model/UnitLevelUp.h"
#include "Engine/Ui/Button.h"
#include "Presentation/Item/View/ItemIcon.h"
#include "Presentation/Menu/UnitReinforceMenu/View/ReinforceWidgets.h"
#include "Presentation/Unit/View/UnitStatus.h"

/// The unit level-up tab and its experience item buttons.
namespace Vorlan::Presentation::Menu::UnitReinforceMenu::View {

/// What the plus, minus and max buttons of experience items ask for, by item id.
class IUnitLevelUpItemButtonObservable {
 public:
  [[nodiscard]] virtual Stream<std::int64_t> OnPlusButton() const = 0;
  [[nodiscard]] virtual Stream<std::int64_t> OnMinusButton() const = 0;
  [[nodiscard]] virtual Stream<std::int64_t> OnMaxButton() const = 0;

 protected:
  ~IUnitLevelUpItemButtonObservable() = default;
};

/// The same for all the experience items of the tab together.
class IUnitLevelUpItemButtonsObservable : public IUnitLevelUpItemButtonObservable {
 protected:
  ~IUnitLevelUpItemButtonsObservable() = default;
};

/// What publishes an item's plus, minus and max taps, each with the id of the item.
template <class Observable>
class ItemButtonStreams : public Observable {
 public:
  [[nodiscard]] Stream<std::int64_t> OnPlusButton() const override { return plus_; }
  [[nodiscard]] Stream<std::int64_t> OnMinusButton() const override { return minus_; }
  [[nodiscard]] Stream<std::int64_t> OnMaxButton() const override { return max_; }

 protected:
  ~ItemButtonStreams() = default;

  Subject<std::int64_t> plus_;
  Subject<std::int64_t> minus_;
  Subject<std::int64_t> max_;
};

/// One experience item with its plus, minus and max buttons.
class UnitLevelUpItemButton final : public Engine::Component, public ItemButtonStreams<IUnitLevelUpItemButtonObservable> {
 public:
  void Initialize(const Domain::Item::Model::ItemPtr& item, int posession);
  void SetPosession(int posession);
  void SetCount(int count);
  void SetExp(int exp);
  void SetActiveButtons(bool isActive);

 private:
  void Awake() override;
  [[nodiscard]] std::int64_t ItemId() const { return item_ ? item_->ItemID() : 0; }

  Engine::Ref<Engine::Button> plusButton_{this, "plusButton"};
  Engine::Ref<Engine::Button> minusButton_{this, "minusButton"};
  Engine::Ref<Engine::Button> maxButton_{this, "maxButton"};
  Engine::Ref<Item::View::UserItemIcon> itemIcon_{this, "itemIcon"};
  Engine::Ref<Engine::Label> count_{this, "count"};
  Engine::Ref<Engine::Label> exp_{this, "exp"};
  Engine::Ref<Engine::Label> posession_{this, "posession"};
  Engine::Ref<Engine::SceneObject> expBase_{this, "expBase"};
  Domain::Item::Model::ItemPtr item_;
  int itemPosession_ = 0;
};

/// The experience items of the level-up tab, in the order of the model's list.
class UnitLevelUpItemButtons final : public Engine::Component, public ItemButtonStreams<IUnitLevelUpItemButtonsObservable> {
 public:
  /// Each button takes the item and the held amount of its entry; a button beyond the list takes none.
  void Initialize(const Model::UnitLevelUpItemList& items);
  /// The held amounts, the chosen counts and the experience they give, 0 beyond the lists.
  void UpdateView(const std::vector<int>& held, const std::vector<int>& counts, const std::vector<int>& exps, bool isLevelMax);
  void SetActiveButtons(bool isActive);

 private:
  void Awake() override;

  Engine::RefList<UnitLevelUpItemButton> levelUpButtons_{this, "levelUpButtons"};
};

/// The level-up tab's actions.
class IUnitLevelUpButtonObservable {
 public:
  [[nodiscard]] virtual Stream<> OnLevelUp() const = 0;
  [[nodiscard]] virtual Stream<> OnReset() const = 0;
  [[nodiscard]] virtual Stream<> OnAutoSelect() const = 0;
  [[nodiscard]] virtual Stream<> OnLevelMax() const = 0;

 protected:
  ~IUnitLevelUpButtonObservable() = default;
};

/// The level-up, reset, auto and level-max buttons of the level-up tab.
class UnitLevelUpButton final : public Engine::Component, public IUnitLevelUpButtonObservable {
 public:
  [[nodiscard]] Stream<> OnLevelUp() const override { return levelUpButton_->OnClick(); }
  [[nodiscard]] Stream<> OnReset() const override { return resetButton_->OnClick(); }
  [[nodiscard]] Stream<> OnAutoSelect() const override { return autoButton_->OnClick(); }
  [[nodiscard]] Stream<> OnLevelMax() const override { return levelMaxButton_->OnClick(); }
  void SetActiveLevelUpButton(bool isActive) { SetActiveButton(*levelUpButton_, isActive); }
  void SetActiveResetButton(bool isActive) { SetActiveButton(*resetButton_, isActive); }
  void SetActiveAutoSelectButton(bool isActive) { SetActiveButton(*autoButton_, isActive); }
  static void SetActiveButton(Engine::Button& button, bool isActive) { button.SetInteractable(isActive); }
  /// At the cap the level-up button gives way to the one that says so.
  void SetLevelMax(bool isLevelMax);

 private:
  Engine::Ref<Engine::Button> levelUpButton_{this, "levelUpButton"};
  Engine::Ref<Engine::Button> resetButton_{this, "resetButton"};
  Engine::Ref<Engine::Button> autoButton_{this, "autoButton"};
  Engine::Ref<Engine::Button> levelMaxButton_{this, "levelMaxButton"};
};

/// The unit level-up tab, seen from its presenter.
class IUnitLevelUpRenderer {
 public:
  virtual void SetUnit(const UnitPtr& unit) = 0;
  virtual void SetLevelUpModel(const Model::IUnitLevelUp& model) = 0;
  virtual void UpdateItems(const Model::IUnitLevelUp& model) = 0;
  /// Plays the gauge, and with a new level the count-up and the particles, then calls `onFinish`.
  virtual void LevelUp(const Model::IUnitLevelUp& model, bool isLevelUp, Completion<> onFinish) = 0;

 protected:
  ~IUnitLevelUpRenderer() = default;
};

/// The unit level-up tab: the experience items, and the unit as they would leave it.
class UnitLevelUp final : public UnitReinforceSubViewBase, public IUnitLevelUpRenderer {
 public:
  static constexpr float CountUpDuration = 1.0F;

  void SetLevelUpModel(const Model::IUnitLevelUp& model) override { model_ = &model; }
  void SetUnit(const UnitPtr& unit) override;
  void Initialize() override;
  void Show() override;
  void ChangeView(int) override {}
  void UpdateItems(const Model::IUnitLevelUp& model) override;
  void LevelUp(const Model::IUnitLevelUp& model, bool isLevelUp, Completion<> onFinish) override {
    StartRoutine(PlayLevelUp(model, isLevelUp, std::move(onFinish)));
  }

 private:
  Routine PlayLevelUp(const Model::IUnitLevelUp& model, bool isLevelUp, Completion<> onFinish);

  Engine::Ref<Unit::View::UnitStatus> status_{this, "status"};
  Engine::Ref<UnitLevelUpButton> levelUpButton_{this, "levelUpButton"};
  Engine::Ref<UnitLevelUpItemButtons> levelUpItemButtons_{this, "levelUpItemButtons"};
  const Model::IUnitLevelUp* model_ = nullptr;
};

}  // namespace Vorlan::Presentation::Menu::UnitReinforceMenu::View
