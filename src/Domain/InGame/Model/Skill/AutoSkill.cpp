/*
 * Hands a skill's targets to its effects in list order and keeps those of the last `Execute` for a
 * later `End`.
 */
#include "Domain/InGame/Model/Skill/AutoSkill.h"

#include <utility>

namespace Vorlan::Domain::InGame::Model {

void ConditionalSkill::Execute(SkillTargetSpan targets) {
  rememberedTargets_.assign(targets.begin(), targets.end());
  for (const auto& effect : effects_) effect->Execute(targets);
}

void ConditionalSkill::ExecuteIfNotAffected(SkillTargetSpan targets) const {
  for (const auto& effect : effects_) effect->ExecuteIfNotAffected(targets);
}

// The remembered list is emptied before the effects end, so a second call finds no targets.
void ConditionalSkill::End() { End(std::exchange(rememberedTargets_, {})); }

void ConditionalSkill::End(SkillTargetSpan targets) const {
  for (const auto& effect : effects_) effect->End(targets);
}

}  // namespace Vorlan::Domain::InGame::Model
