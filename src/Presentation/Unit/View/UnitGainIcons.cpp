/*
 * Draws unit cards for gains: one with an event bonus, and one that animates the experience won in
 * a battle. The animated card first takes its state from before the gain, then a coroutine runs
 * the gauge once for each level touched and marks each level-up between the runs. The level
 * service supplies the experience totals that turn into gauge shares.
 */
#include "Presentation/Unit/View/UnitGainIcons.h"

#include <algorithm>

namespace Vorlan::Presentation::Unit::View {

VORLAN_COMPONENT(UnitIconBonus);
VORLAN_COMPONENT(UnitIconReinforcement);

void UnitIconBonus::SetUnit(const UnitBonus& unitBonus) {
  const UnitPtr& unit = unitBonus.Unit;
  icon_->SetUnit(unit);
  arousalLevel_->SetArousalLevel(unit->TotalStatus().Rarity());
  level_->SetText(std::to_string(unit->TotalStatus().Level()));
  bonus_->SetText(std::to_string(unitBonus.Bonus));
}

// Puts the card in its state before the gain, so both level labels start at BeforeLevel. The
// maximum is judged by that level too: a unit that only now reaches it still shows its remaining
// experience at first.
void UnitIconReinforcement::Fill(const UnitReinforcement& gain) {
  const bool wasAtMax = gain.BeforeLevel == gain.Unit->RarityStatus().MaxLevel();
  icon_->SetUnit(gain.Unit);
  arousalLevel_->SetArousalLevel(gain.Unit->TotalStatus().Rarity());
  const std::string cost = std::to_string(gain.Unit->TotalStatus().Cost());
  cost_->SetText(cost);
  for (auto& shadow : costShadows_) shadow.SetText(cost);
  if (name_) name_->SetText(gain.Unit->Profile().SummaryDetailName());
  prevLevel_->SetText(fmt::format("<size=18>Lv.</size>{}", gain.BeforeLevel));
  newLevel_->SetText(std::to_string(gain.BeforeLevel));
  levelUpEffect_->SetActive(false);
  nextExp_->Object().SetActive(!wasAtMax);
  gain_->Object().SetActive(gain.AfterExp - gain.BeforeExp > 0);
  levelMax_->SetActive(wasAtMax);
}

void UnitIconReinforcement::ShowLevelUp(int level) {
  // Switched off and on again so that the effect restarts when several levels follow each other.
  levelUpEffect_->SetActive(false);
  levelUpEffect_->SetActive(true);
  gauge_->SetFillAmount(0);
  newLevel_->SetText(std::to_string(level));
  gaugeAnimator_->Object().SetActive(true);
  gaugeAnimator_->Play("eff_GaugeMax");
}

// The gain is taken by value and lives in the coroutine, but levels and sounds are references and
// must outlive the routine.
Routine UnitIconReinforcement::PlayGaugeAnimation(UnitReinforcement gain, float duration, const Levels& levels,
                                                  App::Sound::ISoundPlayer& sounds) {
  const auto need = [&](int level) { return levels.RequestUnitLevel(gain.UnitId(), level); };
  // The level before the first has no row: its next level begins at nothing.
  const auto begins = [&](int level) -> std::int64_t {
    const auto row = need(level - 1);
    return row ? row->NeedNextLevelTotalExp : 0;
  };
  const std::int64_t previous = begins(gain.BeforeLevel);
  const auto before = need(gain.BeforeLevel);
  const std::int64_t last = begins(gain.AfterLevel);
  const auto after = need(gain.AfterLevel);
  Fill(gain);
  // Without a table row for either level no share can be worked out, so the gauge is shown full
  // and nothing is animated.
  if (!before || !after) {
    gauge_->SetFillAmount(1);
    co_return;
  }
  // The share of a level done at a total; a level without span is done.
  const auto share = [](std::int64_t begin, std::int64_t end, std::int64_t exp) {
    // Both differences are negative within a level, so the signs cancel: from 100 to 300 with 150
    // gained, -50 / -200 gives 0.25.
    return begin == end ? 1.0 : static_cast<double>(begin - exp) / static_cast<double>(begin - end);
  };
  const auto beforeRate = static_cast<float>(share(previous, before->NeedNextLevelTotalExp, gain.BeforeExp));
  const auto afterRate = static_cast<float>(share(last, after->NeedNextLevelTotalExp, gain.AfterExp));
  gauge_->SetFillAmount(gain.Unit->RarityStatus().IsMaxLevel() ? 1 : beforeRate);
  const std::int64_t afterNeed = after->NeedNextLevelTotalExp;
  nextExp_->Object().Require<Engine::Label>().SetText(std::to_string(afterNeed - gain.AfterExp));
  gain_->SetText(fmt::format("+{}", gain.AfterExp - gain.BeforeExp));

  // Counts the levels touched, including the first and last. Going from 3 to 5 gives 3 segments,
  // so a duration of 3 seconds leaves 1 for each; without a level-up the single segment takes it
  // all.
  const int count = gain.AfterLevel - gain.BeforeLevel + 1;
  const float segment = duration / static_cast<float>(count);
  sounds.PlaySe(App::Sound::Se::UnitExpGaugeReinforce);
  for (int i = 0; i < count; ++i) {
    const bool isLast = i == count - 1;
    const float to = isLast ? afterRate : 1.0F;
    // Exact comparison works here because every segment but the last ends at the literal 1.0F.
    const bool isLevelUp = to == 1.0F;
    gauge_->PlayAnimation(i == 0 ? beforeRate : 0.0F, to, segment);
    if (isLevelUp)
      nextExp_->PlayAnimation(last - gain.BeforeExp, std::int64_t{0}, segment);
    else
      nextExp_->PlayAnimation(afterNeed - gain.BeforeExp, afterNeed - gain.AfterExp, segment);
    // Waits until the gauge has run its segment, so that the level-up sound and effect come after
    // the fill and not during it.
    co_await Next(Loop().Timer(segment));
    if (!isLevelUp) continue;
    sounds.PlaySe(App::Sound::Se::UnitLevelUp);
    ShowLevelUp(gain.BeforeLevel + i + 1);
  }
}

}  // namespace Vorlan::Presentation::Unit::View
