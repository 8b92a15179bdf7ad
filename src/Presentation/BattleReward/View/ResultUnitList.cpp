/*
 * Plays the first page of a battle's result as one sequence: boosts and starting coins are set,
 * the player's rank and experience run, the coins count up, and the heroes' icons start their
 * gauges. The models already hold the values after the battle, so those before it are worked back
 * from the gains in the detail. Construct has to come before Show, whose steps read the stored
 * pointers without a null check. ShowRank runs RunGauge once, or twice with the rank-up effect
 * between.
 */
#include "Presentation/BattleReward/View/ResultUnitList.h"

#include <algorithm>
#include <memory>

#include "Core/Format.h"

namespace Vorlan::Presentation::BattleReward::View {

using App::Sound::Se;
using Domain::InGame::Model::VictoryDetail;

VORLAN_COMPONENT(ResultUnitList);

namespace {

constexpr float CountUpDuration = 1;

// A gain of 250 reads "+250"; zero or less hides the label, which is also how Show blanks it
// beforehand.
void ShowGain(Engine::Label& label, int gain) {
  label.SetText(fmt::format("+{}", gain));
  label.Object().SetActive(gain > 0);
}

}  // namespace

void ResultUnitList::Construct(const Domain::User::Model::UserAttribute& player, const Domain::User::Model::Wallet& wallet,
                               const Domain::User::UseCase::IPlayerLevelExpSettingsService& playerLevels,
                               const Unit::View::UnitIconReinforcement::Levels& unitLevels,
                               const Domain::UsefulPass::UseCase::IUsefulPassService& passes, App::Sound::ISoundPlayer& sounds) {
  player_ = &player;
  wallet_ = &wallet;
  playerLevels_ = &playerLevels;
  unitLevels_ = &unitLevels;
  passes_ = &passes;
  sounds_ = &sounds;
}

Routine ResultUnitList::Show(const VictoryDetail& detail) {
  const auto& result = detail.BattleResultInfo;
  // A hero that the player no longer has has no icon to show.
  std::vector<const Domain::BattleResult::Model::BattleResultUnitData*> gains;
  // The pointers lead into the detail, which therefore has to outlive this routine.
  for (const auto& gain : result.Units) {
    if (gain.Unit) gains.push_back(&gain);
  }
  Object().SetActive(true);
  noUnits_->SetActive(gains.empty());
  ShowBoost(result.IsPassEffect, detail.IsExpBoost);
  const auto coins = static_cast<std::int64_t>(wallet_->Coin.Value());
  // With 1,200 coins held and 200 just won, the count starts at 1,000; it never starts below 0.
  const std::int64_t coinsBefore = std::max<std::int64_t>(0, coins - result.Rewards.ClearCoin);
  coin_->Object().Require<Engine::Label>().SetText(FormatNumber(coinsBefore, "N0"));
  ShowGain(*coinDiff_, 0);

  co_await ShowRank(detail);

  sounds_->PlaySe(Se::UnitExpGaugeReinforce);
  ShowGain(*coinDiff_, result.Rewards.ClearCoin);
  coin_->PlayAnimation(coinsBefore, coins, CountUpDuration, "N0");
  co_await Next(Loop().Timer(CountUpDuration));

  const bool isSolo = gains.size() == 1 && soloIcon_.size() > 0 && soloParent_;
  const Engine::Template& cell = isSolo ? *soloIcon_[0] : *icon_;
  // Shared with the callbacks, since an icon's gauge can finish after this routine has ended.
  const auto finished = std::make_shared<std::size_t>(0);
  for (const auto* gain : gains) {
    auto& icon = cell.Instantiate<Unit::View::UnitIconReinforcement>(isSolo ? *soloParent_ : *iconParent_);
    Core::Start(icon.GetLifetime(), icon.PlayGaugeAnimation(*gain, CountUpDuration, *unitLevels_, *sounds_),
                [finished] { ++*finished; });
  }
  // The icons go on by themselves.
  if (*finished < gains.size()) co_await Next(Loop().After());
  co_await Next(Loop().Timer(0.5F));
}

void ResultUnitList::ShowBoost(bool isPassEffect, bool isExpBoost) {
  boostArea_->SetActive(isPassEffect || isExpBoost);
  boostIcon_->SetActive(isExpBoost);
  passIcon_->SetActive(isPassEffect);
  // The two percentages are added, not multiplied; with neither, the text is "+0%" inside a hidden
  // area.
  boostExp_->SetText(fmt::format("+{}%", (isPassEffect ? passes_->GetBoostExpMultiple() : 0) + (isExpBoost ? ExpBoostRate : 0)));
}

Routine ResultUnitList::ShowRank(const VictoryDetail& detail) {
  const int exp = player_->TotalExp.Value();
  const int rank = player_->Level.Value();
  // Rank 12 after a gain of 2 shows 10 as the previous rank.
  const int ranksGained = detail.BattleResultInfo.PlayerLevelUp.PlayerLevelUpValue;
  ShowGain(*playerExpDiff_, exp - detail.PrevPlayerExp);
  prevPlayerRank_->SetText(std::to_string(rank - ranksGained));
  newPlayerRank_->SetText(std::to_string(rank));
  newPlayerRank_->Object().SetActive(ranksGained > 0);
  newPlayerRankArrow_->SetActive(ranksGained > 0);

  if (ranksGained > 0) {
    const int reached = playerLevels_->GetPrevNeedNextLevelExp();
    co_await RunGauge(detail.PrevPlayerExp, reached, 0, reached);
    sounds_->PlaySe(Se::UnitLevelUp);
    sounds_->PlaySe(Se::PlayerRankUp);
    co_await playerRankUpEffect_->PlayAsync(rank - ranksGained, rank, detail.PrevPlayerStamina, player_->Stamina.Value());
  }
  // Say the experience goes from 80 to 130 over a rank reached at 100, with the next at 200. The
  // run above fills the gauge from 0.8 to 1 while the count falls from 20 to 0; this one goes from
  // 0 to 0.3 while the count falls from 120 to 70.
  co_await RunGauge(detail.PrevPlayerExp, exp, playerLevels_->GetNowMaxExp(), playerLevels_->GetNeedNextLevelExp());
}

Routine ResultUnitList::RunGauge(int from, int to, int start, int end) {
  // The top rank has no span, and shows full.
  const auto rate = [=](int exp) {
    // The clamp holds experience from before the level's start at an empty gauge.
    return end > start ? Clamp01(static_cast<float>(exp - start) / static_cast<float>(end - start)) : 1;
  };
  // Not held to the level's start: after a rank-up the count runs down from what the new rank asks of the experience before the
  // battle, so that the whole gain is seen landing in it.
  const auto left = [=](int exp) { return end > start ? std::max(0, end - exp) : 0; };
  sounds_->PlaySe(Se::UnitExpGaugeReinforce);
  playerNextExp_->PlayAnimation(left(from), left(to), CountUpDuration, "N0");
  playerExpGauge_->PlayAnimation(rate(from), rate(to), CountUpDuration);
  co_await Next(Loop().Timer(CountUpDuration));
}

}  // namespace Vorlan::Presentation::BattleReward::View
