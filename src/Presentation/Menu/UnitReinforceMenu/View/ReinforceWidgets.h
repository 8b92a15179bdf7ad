#pragma once

#include <string>

#include "Core/Callback.h"
#include "Domain/Menu/UnitReinforceMenu/UseCase/ReinforcePorts.h"
#include "Domain/Unit/Model/Unit.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Button.h"
#include "Presentation/Common/View/Tabs.h"
#include "Presentation/Item/View/ItemIcon.h"

/// What the tabs of the reinforcement screen share: their base, their rows of tabs and the cost widgets.
namespace Vorlan::Presentation::Menu::UnitReinforceMenu::View {

namespace Model = Domain::Menu::UnitReinforceMenu::Model;
using Domain::Unit::Model::UnitPtr;

/// An experience item, a material or a coin cost, each as the tabs show them.
class SkillLevelUpNeedItem final : public Engine::Component {
 public:
  void SetIcon(const Domain::Item::Model::ItemPtr& item, int amount);
  void SetUseAmount(int amount) { useAmount_->SetText(std::to_string(amount)); }
  /// Marks a material that the player holds too few of.
  void SetShort(bool isShort) { useAmount_->SetColor(isShort ? *shortColor_ : Color::White()); }

 private:
  Engine::Ref<Item::View::UserItemIcon> icon_{this, "icon"};
  Engine::Ref<Engine::Label> useAmount_{this, "useAmount"};
  Engine::Field<Color> shortColor_{this, "shortColor", Color{1, 0.35F, 0.37F, 1}};
};

/// A material and a number of it, on a plain item icon.
class ClassLevelUpNeedItem final : public Engine::Component {
 public:
  void SetIcon(const Domain::Item::Model::ItemPtr& item) { icon_->SetIcon(item); }
  void SetAmount(int amount) { amount_->SetText(std::to_string(amount)); }

 private:
  Engine::Ref<Item::View::ItemIcon> icon_{this, "icon"};
  Engine::Ref<Engine::Label> amount_{this, "amount"};
};

/// What a reinforcement costs in coins, and what the player keeps.
class CoinConsumption final : public Engine::Component {
 public:
  void SetCoin(int need, std::uint64_t posession);

 private:
  Engine::Ref<Engine::Label> needCoin_{this, "needCoin"};
  Engine::Ref<Engine::Label> posessionCoinBefore_{this, "posessionCoinBefore"};
  Engine::Ref<Engine::Label> posessionCoinAfter_{this, "posessionCoinAfter"};
  Engine::Field<Color> activeColor_{this, "activeColor", Color::White()};
  Engine::Field<Color> deactiveColor_{this, "deactiveColor", Color{1, 0, 1, 1}};
};

/// A tab of the reinforcement screen, seen from the screen around it.
class IUnitReinforceSubRenderer {
 public:
  virtual void Initialize() = 0;
  virtual void SetUnit(const UnitPtr& unit) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void ChangeView(int index) = 0;

 protected:
  ~IUnitReinforceSubRenderer() = default;
};

/// A tab of the reinforcement screen. `commons` show with it; of `tops` and `bottoms` only the entry of the current page does.
class UnitReinforceSubViewBase : public Engine::Component, public IUnitReinforceSubRenderer {
 public:
  static constexpr float LevelUpDuration = 2.5F;

  void Initialize() override {}
  void SetUnit(const UnitPtr& unit) override { unit_ = unit; }
  void Show() override;
  void Hide() override;
  void ChangeView(int index) override;

 protected:
  /// The particles of a reinforcement under `levelupEffectRoot`, then `onFinish`; the player can do nothing while they play.
  Routine PlayLevelUpEffect(Completion<> onFinish = {});
  /// The button's taps as the shown unit; a tap before any unit is shown gives nothing.
  [[nodiscard]] Stream<UnitPtr> UnitOn(const Engine::Button& button) const {
    return button.OnClick().Where([this] { return unit_ != nullptr; }).Select([this] { return unit_; });
  }

  UnitPtr unit_;

 private:
  Engine::RefList<Engine::SceneObject> commons_{this, "commons"};
  Engine::RefList<Engine::SceneObject> tops_{this, "tops"};
  Engine::RefList<Engine::SceneObject> bottoms_{this, "bottoms"};
  Engine::OptionalRef<Engine::SceneObject> levelupEffectRoot_{this, "levelupEffectRoot"};
  /// The detail tab has none.
  Engine::TemplateList levelUpEffect_{this, "levelUpEffect"};
};

/// A row of tabs inside a tab, seen from its presenter: it starts on the first tab again. `Row`, the row's own class, keeps
/// the rows of the screen apart in its container.
template <class Row>
class IReinforceTabRow {
 public:
  virtual void Initialize() = 0;

 protected:
  ~IReinforceTabRow() = default;
};
/// Which tab of the row is tapped.
template <class Row>
class IReinforceTabRowObservable {
 public:
  [[nodiscard]] virtual Stream<int> OnTapped() const = 0;

 protected:
  ~IReinforceTabRowObservable() = default;
};

/// A row of tabs behind those interfaces.
template <class Row>
class ReinforceTabGroup : public Engine::Component, public IReinforceTabRow<Row>, public IReinforceTabRowObservable<Row> {
 public:
  void Initialize() override { tabGroup_->Initialize(0); }
  [[nodiscard]] Stream<int> OnTapped() const override { return tabGroup_->OnTapped(); }

 private:
  Engine::Ref<Common::View::TabGroup> tabGroup_{this, "tabGroup"};
};

}  // namespace Vorlan::Presentation::Menu::UnitReinforceMenu::View
