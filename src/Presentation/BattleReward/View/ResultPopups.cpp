#include "Presentation/BattleReward/View/ResultPopups.h"

#include <array>

#include "Core/DateTime.h"
#include "Core/Log.h"
#include "Engine/Ui/Canvas.h"

namespace Vorlan::Presentation::BattleReward::View {

VORLAN_COMPONENT(NewRecordEffect);
VORLAN_COMPONENT(PlayerRankUpEffect);

std::string ClockText(int seconds) { return TimeSpan::FromSeconds(seconds).ToString("mm:ss"); }

Routine ResultPopup::PlayUntilConfirmed() {
  Object().SetActive(true);
  bool isConfirmed = false;
  Lifetime shown;
  confirmButton_->OnClick().Subscribe(shown, [&isConfirmed] { isConfirmed = true; });
  co_await Object().Require<Engine::Animator>().PlayToEnd("Result_RewardGet_Animation_S");
  co_await Next(Loop().Timer(0.25F));
  co_await Next(Loop().Until([&isConfirmed] { return isConfirmed; }));
  Object().SetActive(false);
}

Routine ResultPopup::Ready() {
  constexpr std::string_view Opening = "Result_RewardGet_Animation_S";
  // Often enough that each size that a frame draws a letter at is served by the pixels of one posed.
  constexpr int Poses = ReadyingFrames - 2;
  auto& animator = Object().Require<Engine::Animator>();
  const auto prefetch = [this] { Engine::PrefetchSubtree(Object()); };
  // At rest first, so that the letters get pixels of their resting size, from which the frames that swell towards it draw, and
  // again last, so that those are the latest drawn.
  animator.PoseFor(Opening, 1, prefetch);
  for (int pose = 0; pose < Poses; ++pose) {
    co_await Next(Loop().After());
    animator.PoseFor(Opening, static_cast<float>(pose) / Poses, prefetch);
  }
  co_await Next(Loop().After());
  animator.PoseFor(Opening, 1, prefetch);
}

void NewRecordEffect::Fill(int seconds, int rank) {
  record_->SetText(ClockText(seconds));
  for (std::size_t i = 0; i < ranks_.size(); ++i) ranks_[i].SetActive(std::cmp_equal(i, rank));
}

Routine NewRecordEffect::Ready(int seconds, int rank) {
  Fill(seconds, rank);
  return ResultPopup::Ready();
}

Routine NewRecordEffect::PlayAsync(int seconds, int rank) {
  if (std::cmp_greater_equal(rank, ranks_.size())) Log::Warning("The lap rank {} has no mark.", rank + 1);
  Fill(seconds, rank);
  return PlayUntilConfirmed();
}

Routine PlayerRankUpEffect::PlayAsync(int prevRank, int newRank, int prevStamina, int newStamina) {
  const std::array values{prevRank, newRank, prevStamina, newStamina};
  for (std::size_t i = 0; i < values.size(); ++i) numbers_[i].SetText(std::to_string(values[i]));
  return PlayUntilConfirmed();
}

}  // namespace Vorlan::Presentation::BattleReward::View
