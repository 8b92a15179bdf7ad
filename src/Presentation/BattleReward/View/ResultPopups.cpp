#include "Presentation/BattleReward/View/ResultPopups.h"

#include <array>

#include "Core/DateTime.h"
#include "Core/Log.h"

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
  co_await WaitSeconds(0.25F);
  co_await WaitUntil([&isConfirmed] { return isConfirmed; });
  Object().SetActive(false);
}

Routine NewRecordEffect::PlayAsync(int seconds, int rank) {
  record_->SetText(ClockText(seconds));
  if (std::cmp_greater_equal(rank, ranks_.size())) Log::Warning("The lap rank {} has no mark.", rank + 1);
  for (std::size_t i = 0; i < ranks_.size(); ++i) ranks_[i].SetActive(std::cmp_equal(i, rank));
  return PlayUntilConfirmed();
}

Routine PlayerRankUpEffect::PlayAsync(int prevRank, int newRank, int prevStamina, int newStamina) {
  const std::array values{prevRank, newRank, prevStamina, newStamina};
  for (std::size_t i = 0; i < values.size(); ++i) numbers_[i].SetText(std::to_string(values[i]));
  return PlayUntilConfirmed();
}

}  // namespace Vorlan::Presentation::BattleReward::View
