#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Domain/Gadget/Model/Gadget.h"
#include "Domain/InGame/Model/Value/PartRate.h"
#include "Domain/Item/Model/Item.h"

namespace Vorlan::Domain::Quest::Model {

using InGame::Model::PartRate;

struct QuestReward {
  Item::Model::Reward Reward;
  PartRate Probability;
  bool IsFirstClear = false;
  /// Only a useful pass brings it.
  bool IsAdditional = false;
  /// The experience and coins of every clear.
  bool IsBaseReward = false;
};

struct QuestMissionReward {
  Item::Model::Reward Reward;
  bool IsReceived = false;
};

struct QuestMission {
  QuestMission(int id, int conditionType, bool isCleared, Item::Model::Reward reward)
      : ID(id), Description(DescriptionOf(conditionType)), IsCleared(isCleared), Reward{std::move(reward), isCleared} {}

  int ID;
  std::string_view Description;
  bool IsCleared;
  QuestMissionReward Reward;

 private:
  static constexpr std::string_view DescriptionOf(int conditionType) {
    if (conditionType == 1) return "クリアする";
    return conditionType == 2 ? "コンティニュー無しでクリア" : "防衛ラインノーダメージでクリア";
  }
};

/// A quest's three missions, and the reward for all of them.
struct QuestMissions {
  std::vector<QuestMission> Missions;
  QuestMissionReward CompleteReward;
  bool IsCompleted = false;
};

/// A sub-skill that a quest may drop, with its share of its rank.
struct GadgetSubSkillReward {
  Gadget::Model::GadgetSubSkill SubSkill;
  PartRate Percentage;
  bool IsFeature = false;
};

/// One rank of a drop table, with its share of the drops.
struct GadgetSubSkillGroup {
  Gadget::Model::GadgetSubSkillRank SubSkillRank{};
  PartRate Percentage;
  std::vector<GadgetSubSkillReward> SubSkillRewards;
};

/// The sub-skill drop table; empty for the other kinds of quest.
struct GadgetSubSkillGroups {
  std::optional<GadgetSubSkillReward> FeatureSubSkill;
  std::vector<GadgetSubSkillGroup> SubSkillGroups;
};

}  // namespace Vorlan::Domain::Quest::Model
