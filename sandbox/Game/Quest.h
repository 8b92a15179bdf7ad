#pragma once

#include <array>

#include "sandbox/Game/Call.h"
#include "sandbox/Tables/QuestKind.h"

namespace Vorlan::Sandbox {

/// One quest as the calling player sees it, for the length of the call.
class Quest {
 public:
  /// Whether each of the three missions is done.
  using Missions = std::array<bool, 3>;

  /// Refuses the request for a quest that does not exist.
  Quest(Call& call, const QuestKind& kind, Int chapterId, Int questId);
  /// The quest that a row of the kind's tables or stores names.
  Quest(Call& call, const QuestKind& kind, const Row& key)
      : Quest(call, kind, key.Number(kind.ChapterColumn()), key.Number("QuestId")) {}

  [[nodiscard]] const Row& Key() const { return key_; }
  /// A column of its master row.
  [[nodiscard]] Int Number(std::string_view column) const { return master_->Number(column); }
  [[nodiscard]] const Row& ContinueSetting() const;

  /// The best time in seconds; none until it is cleared.
  [[nodiscard]] std::optional<Int> RecordTime() const;
  [[nodiscard]] Missions DoneMissions() const;
  /// How often a limited quest may be cleared today.
  [[nodiscard]] Int ChallengeLimit() const;
  [[nodiscard]] Int ChallengesLeft() const;

  /// How a quest is cleared: a battle, played or auto, needs a hero; a skip fights none, so its team may be empty.
  enum class Way { Battle, Skip };

  /// Takes the stamina for so many laps. Refuses the request when the quest is locked or used up, or the team is none, or
  /// is empty for a battle.
  void Enter(Int teamId, Int laps, Way way = Way::Battle) const;
  /// Notes a clear, without any reward.
  void Record(Int seconds, Missions missions) const;
  /// Hands out what so many laps bring, and answers the battle result.
  [[nodiscard]] Json::Value Reward(Int teamId, Int laps) const;
  /// Notes a won battle, and adds the rewards of a first clear and of new missions to those of one lap.
  [[nodiscard]] Json::Value Win(Int teamId, Int seconds, Missions missions) const;

 private:
  [[nodiscard]] bool IsUnlocked() const;
  [[nodiscard]] Row& ChallengesToday() const;
  [[nodiscard]] Table GrantDrops(Int laps, bool isPassEffect) const;
  [[nodiscard]] Int GrantEventPoints(const std::vector<Int>& heroes, Int laps) const;
  [[nodiscard]] Item MissionReward(const std::string& column) const;

  Call& call_;
  const QuestKind& kind_;
  Row key_;
  const Row* master_;
};

/// The `LimitedQuests` on offer, with the challenges that are left.
Table LimitedLineup(Call& call);

/// The store "AutoQuestBattle" while none runs.
Row NoAutoBattle();

}  // namespace Vorlan::Sandbox
