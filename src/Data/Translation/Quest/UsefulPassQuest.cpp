/*
 * Sums up the quest effects of the player's passes once, at construction, and later applies the
 * total to lap times.
 */
#include "Data/Translation/Quest/UsefulPassQuest.h"

#include "Core/Math.h"

namespace Vorlan::Data::Translation {

using Domain::UsefulPass::Model::UsefulPassEffectType;

UsefulPassQuest::UsefulPassQuest(std::span<const Domain::UsefulPass::Model::UsefulPassListModel> passes) {
  for (const auto& pass : passes) {
    for (const auto& effect : pass.Effect) {
      if (effect.EffectType == UsefulPassEffectType::AddQuestCount) addedCount_ += effect.EffectValue;
      if (effect.EffectType != UsefulPassEffectType::ShortenQuestTime) continue;
      isShorten_ = true;
      shortenRate_ += static_cast<float>(effect.EffectValue);
    }
  }
}

// Effects of several passes add up before they are applied. With rates 1500 and 1000, a lap of 90
// loses 0.25 * 90 = 22.5, cut to 22, and takes 68.
int UsefulPassQuest::GetShortenQuestTime(int baseAutoTime) const {
  return baseAutoTime - TruncateToInt(shortenRate_ / 10000 * static_cast<float>(baseAutoTime));
}

}  // namespace Vorlan::Data::Translation
