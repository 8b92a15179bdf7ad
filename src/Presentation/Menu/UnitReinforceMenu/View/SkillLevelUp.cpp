/*
 * Draws the unit's skills and the material cost of the chosen skill's next level. SetSkill fills
 * the skill row and the level labels, and ChangeView fills the cost and sets the button.
 * ChangeView needs both a unit and a model, so SetUnit and SetLevelUpModel must come before the
 * Show that is to display a cost.
 */
#include "Presentation/Menu/UnitReinforceMenu/View/SkillLevelUp.h"

#include <algorithm>

#include "Core/Log.h"

namespace Vorlan::Presentation::Menu::UnitReinforceMenu::View {

VORLAN_COMPONENT(SkillLevelUpButton);
VORLAN_COMPONENT(SkillLevelUpTabGroup);
VORLAN_COMPONENT(SkillLevelUp);
VORLAN_COMPONENT(SkillLevelUpDetail);

namespace {

/// The skill in `index` of the unit's list, if it has one there.
const Domain::Unit::Model::Skill* SkillAt(const UnitPtr& unit, const std::vector<Domain::Unit::Model::Skill>& skills, int index) {
  // The sign is tested before the cast, since a negative index would become a very large unsigned
  // one.
  if (!unit || index < 0 || static_cast<std::size_t>(index) >= skills.size()) return nullptr;
  // Points into the caller's list, which must outlive the result.
  return &skills[static_cast<std::size_t>(index)];
}

}  // namespace

void SkillLevelUpDetail::SetSkill(const Domain::Unit::Model::Skill& skill,
                                  const std::optional<Domain::Unit::Model::Skill>& nextSkill, int skillLevelMax) {
  // The name and text preview the next level when there is one, while the level label below stays
  // with the current skill.
  const Domain::Unit::Model::Skill& named = nextSkill ? *nextSkill : skill;
  skillName_->SetText(named.Name);
  skillDetail_->SetText(named.Detail);
  skillLevel_->SetText(std::to_string(skill.Level));
  if (nextSkill) {
    skillNextLevel_->SetText(std::to_string(nextSkill->Level));
    skillMaxLevel_->SetText(std::to_string(skillLevelMax));
  }
  for (Engine::SceneObject& shown : maxLevelInactiveObj_) shown.SetActive(nextSkill.has_value());
}

void SkillLevelUp::SetUnit(const UnitPtr& unit) {
  unit_ = unit;
  status_->Show(unit);
  // Draws the first skill but not its cost, which waits for ChangeView.
  SetSkill(0);
}

void SkillLevelUp::SetSkill(int index) {
  if (!unit_) return;
  const auto skills = unit_->Skills().SkillList();
  const auto* skill = SkillAt(unit_, skills, index);
  skillListScrollItem_->Object().SetActive(skill != nullptr);
  if (skill) skillListScrollItem_->Show(*skill);
  // Relabels all tabs whatever the index, so a level gained on one skill shows at once. A tab past
  // the end of the list gets an empty label.
  for (std::size_t i = 0; i < skillLevels_.size(); ++i) {
    const auto* tab = SkillAt(unit_, skills, static_cast<int>(i));
    skillLevels_[i].SetText(tab ? fmt::format("Lv.{}", tab->Level) : "");
  }
}

void SkillLevelUp::Awake() {
  skillListScrollItem_->OnInfo().Subscribe(lifetime_,
                                           [this](const Domain::Unit::Model::Skill& skill) { skillInfo_.OnNext(skill); });
}

void SkillLevelUp::Show() {
  // The base calls this class's ChangeView(0), which draws the first skill's cost; the tab row is
  // then reset to match it.
  UnitReinforceSubViewBase::Show();
  skillTabGroup_->Initialize();
}

void SkillLevelUp::ChangeView(int index) {
  UnitReinforceSubViewBase::ChangeView(index);
  if (!unit_ || !model_) return;
  const auto skills = unit_->Skills().SkillList();
  const auto* skill = SkillAt(unit_, skills, index);
  const int level = skill ? skill->Level : 0;
  // A missing skill counts as being at the maximum. With a maximum of 10, level 9 looks up
  // CostFrom(9), and level 10 looks up nothing.
  const bool isMax = !skill || level >= model_->SkillMaxLevel();
  // A cost table that lacks the skill's next level offers none either.
  const auto* cost = isMax ? nullptr : model_->CostFrom(level);
  // One material short is enough to turn the button off, and so is having no cost row.
  levelUpButton_->SetActiveButton(cost && std::ranges::all_of(cost->Items, [](const auto& item) { return item.HasEnough(); }));
  levelMaxTextRoot_->SetActive(isMax);
  // Without its cost row the slots would keep the materials of the skill shown before.
  itemRoot_->SetActive(cost != nullptr);
  if (!cost) return;
  for (std::size_t slot = 0; slot < needItems_.size(); ++slot) {
    if (slot >= cost->Items.size()) {
      Log::Error("アイテムの設定個数が足りていません。");
      continue;
    }
    needItems_[slot].SetIcon(cost->Items[slot].Item, cost->Items[slot].Posession);
    needItems_[slot].SetUseAmount(cost->Items[slot].Need);
    needItems_[slot].SetShort(!cost->Items[slot].HasEnough());
  }
}

}  // namespace Vorlan::Presentation::Menu::UnitReinforceMenu::View
