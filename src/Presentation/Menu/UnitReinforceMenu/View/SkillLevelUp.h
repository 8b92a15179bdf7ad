#pragma once

#include <optional>

#include "Domain/Menu/UnitReinforceMenu/Model/SkillLevelUp.h"
#include "Engine/Ui/Button.h"
#include "Presentation/Menu/UnitReinforceMenu/View/ReinforceWidgets.h"
#include "Presentation/Unit/View/UnitDetailModals.h"
#include "Presentation/Unit/View/UnitStatus.h"

/// The skill level-up tab.
namespace Vorlan::Presentation::Menu::UnitReinforceMenu::View {

/// The skill tab's level-up button.
class ISkillLevelUpButtonObservable {
 public:
  [[nodiscard]] virtual Stream<> OnTapped() const = 0;

 protected:
  ~ISkillLevelUpButtonObservable() = default;
};

/// Sits on the skill tab's level-up button.
class SkillLevelUpButton final : public Engine::Component, public ISkillLevelUpButtonObservable {
 public:
  [[nodiscard]] Stream<> OnTapped() const override { return Object().Require<Engine::Button>().OnClick(); }
  void SetActiveButton(bool isActive) { Object().Require<Engine::Button>().SetInteractable(isActive); }
};

/// The skill tab's choice of skill: tab i is skill i of the unit's list.
class SkillLevelUpTabGroup final : public ReinforceTabGroup<SkillLevelUpTabGroup> {};
using ISkillLevelUpTabGroup = IReinforceTabRow<SkillLevelUpTabGroup>;
using ISkillLevelUpTabGroupObservable = IReinforceTabRowObservable<SkillLevelUpTabGroup>;

/// A skill and its next level, or the skill alone at its highest; the objects that only a next level needs hide then.
class SkillLevelUpDetail final : public Engine::Component {
 public:
  void SetSkill(const Domain::Unit::Model::Skill& skill, const std::optional<Domain::Unit::Model::Skill>& nextSkill,
                int skillLevelMax);

 private:
  Engine::Ref<Engine::Label> skillName_{this, "skillName"};
  Engine::Ref<Engine::Label> skillDetail_{this, "skillDetail"};
  Engine::Ref<Engine::Label> skillLevel_{this, "skillLevel"};
  Engine::Ref<Engine::Label> skillNextLevel_{this, "skillNextLevel"};
  Engine::Ref<Engine::Label> skillMaxLevel_{this, "skillMaxLevel"};
  Engine::RefList<Engine::SceneObject> maxLevelInactiveObj_{this, "maxLevelInactiveObj"};
};

/// The skill level-up tab, seen from its presenter.
class ISkillLevelUpRenderer {
 public:
  virtual void SetLevelUpModel(const Model::ISkillLevelUp& model) = 0;
  virtual void SetSkill(int index) = 0;
  virtual void ChangeView(int index) = 0;
  /// Plays the particles, then calls `onFinish`.
  virtual void LevelUp(Completion<> onFinish) = 0;

 protected:
  ~ISkillLevelUpRenderer() = default;
};
class ISkillLevelUpObservable {
 public:
  /// The shown skill, when the player asks for its info.
  [[nodiscard]] virtual Stream<Domain::Unit::Model::Skill> OnSkillInfo() const = 0;

 protected:
  ~ISkillLevelUpObservable() = default;
};

/// The skill level-up tab: one skill at a time, with the materials of its next level.
class SkillLevelUp final : public UnitReinforceSubViewBase, public ISkillLevelUpRenderer, public ISkillLevelUpObservable {
 public:
  void SetLevelUpModel(const Model::ISkillLevelUp& model) override { model_ = &model; }
  void SetUnit(const UnitPtr& unit) override;
  void Show() override;
  void ChangeView(int index) override;
  void SetSkill(int index) override;
  void LevelUp(Completion<> onFinish) override { StartRoutine(PlayLevelUpEffect(std::move(onFinish))); }
  [[nodiscard]] Stream<Domain::Unit::Model::Skill> OnSkillInfo() const override { return skillInfo_; }

 private:
  void Awake() override;

  Engine::Ref<Unit::View::UnitStatus> status_{this, "status"};
  Engine::Ref<SkillLevelUpTabGroup> skillTabGroup_{this, "skillLevelUpTabGroup"};
  /// The chosen skill, drawn as the unit detail draws a skill.
  Engine::Ref<Unit::View::SkillListScrollItem> skillListScrollItem_{this, "skillListScrollItem"};
  Engine::RefList<Engine::Label> skillLevels_{this, "skillLevel"};
  Engine::Ref<SkillLevelUpButton> levelUpButton_{this, "levelUpButton"};
  Engine::RefList<SkillLevelUpNeedItem> needItems_{this, "needItems"};
  Engine::Ref<Engine::SceneObject> levelMaxTextRoot_{this, "levelMaxTextRoot"};
  Engine::Ref<Engine::SceneObject> itemRoot_{this, "itemRoot"};
  const Model::ISkillLevelUp* model_ = nullptr;
  Subject<Domain::Unit::Model::Skill> skillInfo_;
};

}  // namespace Vorlan::Presentation::Menu::UnitReinforceMenu::View
