/*
 * Pairs items with amounts as rewards, and works out the chances of the sub-skills in a quest's
 * box. The chances have two levels: the box weighs the ranks against each other, and item weights
 * then split each rank among its sub-skills. TranslateQuestSubSkillGroups collects the drops once
 * and hands them to TranslateQuestSubSkillGroup for one rank after another.
 */
#include "Data/Translation/Item/Reward.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "Data/Translation/Gadget.h"
#include "Data/Translation/Item/Item.h"
#include "Data/Translation/Rows.h"
#include "Domain/Unit/Model/BattleValues.h"

namespace Vorlan::Data::Translation {
namespace {

using Domain::Quest::Model::GadgetSubSkillGroup;
using Domain::Quest::Model::GadgetSubSkillGroups;
using Domain::Quest::Model::QuestReward;
using GadgetModel::GadgetSubSkillRank;
using UnitModel::PartRate;
using WeightRow = Master::GadgetSubSkillBoxWeightItemRow;

// A drop before its share is known. The sub-skill is never null here, since the loop that fills
// the list skips the ones that cannot be translated.
struct Drop {
  GadgetModel::GadgetSubSkillPtr subSkill;
  int weight;
  bool isFeature;
};

// Turns a weight into a part of a hundred: 30 of 120 gives 25. A total of 0 gives Zero, which
// avoids a division by zero for empty groups.
PartRate Share(int weight, std::int64_t total) {
  return total != 0 ? PartRate::CreateHundred(static_cast<float>(weight) * 100 / static_cast<float>(total)) : PartRate::Zero;
}

// Percentage is the chance of the rank itself, while the shares inside are relative to that rank
// and not to the whole box.
GadgetSubSkillGroup TranslateQuestSubSkillGroup(GadgetSubSkillRank rank, PartRate percentage, std::vector<Drop> drops) {
  // The list is a copy of the caller's, so removing other ranks does not disturb the next call. It
  // has to precede the sum, which must cover this rank alone.
  std::erase_if(drops, [rank](const Drop& drop) { return drop.subSkill->Rank != rank; });
  std::int64_t total = 0;
  for (const Drop& drop : drops) total += drop.weight;

  GadgetSubSkillGroup group{.SubSkillRank = rank, .Percentage = percentage};
  for (const Drop& drop : drops) group.SubSkillRewards.push_back({*drop.subSkill, Share(drop.weight, total), drop.isFeature});
  return group;
}

}  // namespace

ItemModel::Reward Reward::TranslateReward(int itemType, std::int64_t itemId, int amount, bool isShowMaxReinforceUnit) const {
  return {from_.items.TranslateItem(itemType, itemId, isShowMaxReinforceUnit), amount};
}

QuestReward Reward::TranslateQuestReward(int itemType, std::int64_t itemId, int amount, int probability, bool isFirstClear,
                                         bool isAdditional, bool isBaseReward) const {
  return {TranslateReward(itemType, itemId, amount), UnitModel::MasterRate(probability), isFirstClear, isAdditional,
          isBaseReward};
}

QuestReward Reward::TranslateQuestFirstReward(int itemType, std::int64_t itemId, int amount) const {
  // The probability and the remaining flags keep their defaults.
  return {.Reward = TranslateReward(itemType, itemId, amount), .IsFirstClear = true};
}

GadgetSubSkillGroups Reward::TranslateQuestSubSkillGroups(std::int64_t boxId) const {
  const auto box = from_.boxes.GetData(static_cast<int>(boxId));
  // A missing box also leaves `ranks` null, so the single check below covers both lookups and
  // `box` may be used after it.
  const auto ranks = box ? from_.rankWeights.GetData(box->WeightRarityId) : nullptr;
  if (!OrWarn(ranks, "指定のマスターサブスキルボックスが存在しません ボックスID:{}", boxId)) return {};

  const auto rows = from_.itemWeights.Where(&WeightRow::WeightItemGroupId, box->WeightItemGroupId);
  std::vector<Drop> drops;
  for (const auto& row : rows) {
    // A sub-skill that is listed twice has the weight of its first row both times.
    const auto& first = *std::ranges::find(rows, row->GadgetSubSkillId, &WeightRow::GadgetSubSkillId);
    // A sub-skill that cannot be translated adds no weight, so the others of its rank share the
    // full hundred. With weights 50, 30 and 20, losing the last gives 62.5 and 37.5.
    if (auto subSkill = from_.gadgets.TranslateGadgetSubSkill(row->GadgetSubSkillId)) {
      drops.push_back({std::move(subSkill), first->Weight, first->IsFeature != 0});
    }
  }

  // The position in this array sets the rank, index 0 being rank 1, so the order must not change.
  const std::array weights{ranks->Rarity1Weight, ranks->Rarity2Weight, ranks->Rarity3Weight, ranks->Rarity4Weight};
  // The 64-bit start value makes the whole sum 64-bit, so large weights do not overflow an int.
  const std::int64_t total = std::accumulate(weights.begin(), weights.end(), std::int64_t{0});
  GadgetSubSkillGroups groups;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    const GadgetSubSkillRank rank{static_cast<int>(i) + 1};
    // A rank without drops still gets its group, with its percentage and an empty reward list.
    groups.SubSkillGroups.push_back(TranslateQuestSubSkillGroup(rank, Share(weights[i], total), drops));
    for (const auto& reward : groups.SubSkillGroups.back().SubSkillRewards) {
      // Keeps the first featured sub-skill, going from rank 1 upwards; later ones do not replace
      // it.
      if (reward.IsFeature && !groups.FeatureSubSkill) groups.FeatureSubSkill = reward;
    }
  }
  return groups;
}

}  // namespace Vorlan::Data::Translation
