#pragma once

#include <string>
#include <vector>

#include "Domain/InGame/Model/Value/Pixel.h"
#include "Domain/InGame/Model/Value/TimeUnit.h"
#include "Domain/Skill/Model/SkillEffect.h"

namespace Vorlan::Domain::Quest::Model {

/// An effect of the stage itself, on a timer or all the time. It reaches a whole side.
struct Gimmick {
  InGame::Model::Pixel Range{0};
  Skill::Model::GimmickTargetSide TargetSide{};
  Skill::Model::TargetType TargetType = Skill::Model::TargetType::AllByGimmick;
  int TargetValue = 0;
  Skill::Model::ConditionType ConditionType{};
  int ConditionValue = 0;
  int SkillCountLimit = 0;
  /// What it does, in the player's words.
  std::string Detail;
  InGame::Model::TimeUnit FirstCoolTime;
  InGame::Model::TimeUnit CoolTime;
  std::string Name;
  std::string ImageName;
  std::vector<Skill::Model::SkillEffect> Effects;
};

/// A visual effect that the stage needs loaded.
struct GimmickVfx {
  std::string Name;
};

struct GimmickGroup {
  std::vector<Gimmick> Gimmicks;
  std::vector<GimmickVfx> GimmickVfxs;

  [[nodiscard]] bool IsEmpty() const { return Gimmicks.empty(); }
};

}  // namespace Vorlan::Domain::Quest::Model
