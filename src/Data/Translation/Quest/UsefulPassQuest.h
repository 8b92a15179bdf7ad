#pragma once

#include <span>

#include "Domain/UsefulPass/Model/UsefulPassEffect.h"

namespace Vorlan::Data::Translation {

/// What the player's useful passes do to quests. By default, nothing.
class UsefulPassQuest {
 public:
  UsefulPassQuest() = default;
  explicit UsefulPassQuest(std::span<const Domain::UsefulPass::Model::UsefulPassListModel> passes);

  /// The seconds that an automatic lap takes in place of `baseAutoTime`.
  [[nodiscard]] int GetShortenQuestTime(int baseAutoTime) const;
  [[nodiscard]] bool IsQuestShorten() const { return isShorten_; }
  [[nodiscard]] Domain::UsefulPass::Model::AddQuestEffectModel AddQuestModel() const { return {addedCount_ != 0, addedCount_}; }

 private:
  bool isShorten_ = false;
  float shortenRate_ = 0;  ///< Per ten thousand.
  int addedCount_ = 0;
};

}  // namespace Vorlan::Data::Translation
