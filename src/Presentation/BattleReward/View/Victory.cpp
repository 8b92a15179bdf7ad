#include "Presentation/BattleReward/View/Victory.h"

#include <algorithm>
#include <array>

#include "Engine/Scene/Stage.h"
#include "Engine/Ui/Canvas.h"

namespace Vorlan::Presentation::BattleReward::View {

using App::Sound::Se;

VORLAN_COMPONENT(Victory);

Routine Victory::Show(const WonBattle& won) {
  Object().SetActive(true);
  sounds_->PlaySe(Se::BattleVictory);
  Engine::SceneObject::Create("Stage_" + won.StageName(), GetStage().ActiveScene());
  // The backdrop that darkens the battle once the banner has gone is a picture of the whole screen: made while the banner
  // plays, rather than in the frame that switches it on.
  Engine::PrefetchSubtree(*blackScreen_);
  // The glow behind the word comes in later, from smaller than it rests.
  constexpr float GlowShows = 0.3F;
  banner_->PoseFor(VictoryStartStateName, GlowShows, [this] { Engine::PrefetchSubtree(banner_->Object()); });
  PrefetchClearRanks(won.Detail);

  co_await banner_->PlayToEnd(VictoryStartStateName);
  co_await ShowClearRanks(won.Detail);
  if (won.Quest) co_await ShowMissions(*won.Quest);
  for (Engine::Animator& rank : clearRanks_) rank.Play(ClearRankEndStateName);
  co_await banner_->PlayToEnd(VictoryEndStateName);
  co_await banner_->PlayToEnd(VictoryBgEndStateName);
  banner_->Object().SetActive(false);
  blackScreen_->SetActive(true);
  const int rank = won.Quest ? won.Quest->AutoQuestLapRankGroup.Rank : 0;
  const bool isNewRecord = won.IsNewRecord() && rank >= 1;
  // The new record's letters are made while the darkened battle waits for it, a little of them a frame, shortly before it shows.
  constexpr float Pause = 1.5F;
  constexpr float ReadiedAhead = 0.5F;
  static_assert(ReadiedAhead * 60 >= NewRecordEffect::ReadyingFrames);
  co_await Next(Loop().Timer(Pause - ReadiedAhead));
  if (isNewRecord) StartRoutine(newRecordEffect_->Ready(won.Detail.LatestRecord, rank - 1));
  co_await Next(Loop().Timer(ReadiedAhead));

  if (isNewRecord) {
    sounds_->PlaySe(Se::DecideUnit);
    co_await newRecordEffect_->PlayAsync(won.Detail.LatestRecord, rank - 1);
  }
  co_await resultRewards_->ShowAsync(won);
}

Engine::Animator& Victory::Reveal(std::size_t rank) {
  clearRanks_[rank].Object().SetActive(true);
  return clearRanks_[rank];
}

Routine Victory::ShowHomeResult(const WonBattle& won, HeldPopUps held, std::function<void()> close,
                                std::function<void()> backClose) {
  close_ = std::move(close);
  resultRewards_->SetHomeResult([held, backClose = std::move(backClose)] {
    held.SetIsActive(true);
    CallIfPresent(backClose);
  });
  co_await Show(won);
  CallIfPresent(close_);
}

// The stars show once the banner has come in: those held before fade in at their size, and those won now are stamped from large.
// Their pixels are made meanwhile, as those frames draw them.
void Victory::PrefetchClearRanks(const Domain::InGame::Model::VictoryDetail& detail) {
  // About a frame into the stamp, the first in which it shows, at its largest.
  constexpr float StampsFirstFrame = 0.04F;
  const auto held = detail.ClearMissions.value_or(std::vector<int>());
  for (std::size_t i = 0; i < std::min(held.size(), clearRanks_.size()); ++i) {
    if (held[i] > 0) Engine::PrefetchSubtree(clearRanks_[i].Object());
  }
  for (const int mission : detail.BattleResultInfo.UpdateClearRank) {
    if (mission < 1 || std::cmp_greater(mission, clearRanks_.size())) continue;
    Engine::Animator& rank = clearRanks_[static_cast<std::size_t>(mission) - 1];
    Engine::PrefetchSubtree(rank.Object());
    rank.PoseFor(ClearRankGetStateName, StampsFirstFrame, [&rank] { Engine::PrefetchSubtree(rank.Object()); });
  }
}

Routine Victory::ShowClearRanks(const Domain::InGame::Model::VictoryDetail& detail) {
  const auto held = detail.ClearMissions.value_or(std::vector<int>());
  for (std::size_t i = 0; i < std::min(held.size(), clearRanks_.size()); ++i) {
    if (held[i] > 0) Reveal(i).Play(ClearRankTransitionStateName);
  }
  co_await banner_->PlayToEnd(VictoryTransitionStateName);

  constexpr std::array Sounds{Se::ClearRank1, Se::ClearRank2, Se::ClearRank3};
  std::size_t step = 0;
  for (const int mission : detail.BattleResultInfo.UpdateClearRank) {
    if (mission < 1 || std::cmp_greater(mission, clearRanks_.size()) || step == Sounds.size()) {
      Log::Warning("Unknown clear rank: {}", mission);
      continue;
    }
    sounds_->PlaySe(Sounds[step++]);
    co_await Reveal(static_cast<std::size_t>(mission) - 1).PlayToEnd(ClearRankGetStateName);
  }
}

Routine Victory::ShowMissions(const Domain::Quest::Model::Quest& quest) {
  missionPanel_->Object().SetActive(true);
  Menu::QuestMenu::View::QuestMission::ShowAll(missions_, quest.QuestMissions.Missions);
  co_await missionPanel_->PlayToEnd(ResultMissionStateName);
  missionPanel_->Object().SetActive(false);
}

}  // namespace Vorlan::Presentation::BattleReward::View
