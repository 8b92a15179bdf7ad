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

void UnitIconReinforcement::Fill(const UnitReinforcement& gain) {
  const bool wasAtMax = gain.BeforeLevel == gain.Unit->RarityStatus().MaxLevel();
  icon_->SetUnit(gain.Unit);
  arousalLevel_->SetArousalLevel(gain.Unit->TotalStatus().Rarity());
  cost_->SetText(std::to_string(gain.Unit->TotalStatus().Cost()));
  if (name_) name_->SetText(gain.Unit->Profile().SummaryDetailName());
  prevLevel_->SetText(fmt::format("<size=18>Lv.</size>{}", gain.BeforeLevel));
  levelUpEffect_->SetActive(false);
  nextExp_->Object().SetActive(!wasAtMax);
  levelMax_->SetActive(wasAtMax);
  gain_->Object().SetActive(gain.AfterExp > gain.BeforeExp);
  gain_->SetText(fmt::format("+{}", gain.AfterExp - gain.BeforeExp));
  gauge_->SetFillAmount(1);
}

void UnitIconReinforcement::ShowLevelUp(int level) {
  newLevel_->SetText(std::to_string(level));
  levelUpEffect_->SetActive(false);
  levelUpEffect_->SetActive(true);
  gaugeAnimator_->Play("eff_GaugeMax");
}

Routine UnitIconReinforcement::PlayGaugeAnimation(UnitReinforcement gain, float duration, const Levels& levels,
                                                  App::Sound::ISoundPlayer& sounds) {
  Fill(gain);
  const int top = gain.Unit->RarityStatus().MaxLevel();
  const float segment = duration / static_cast<float>(std::max(1, gain.AfterLevel - gain.BeforeLevel + 1));
  for (int level = gain.BeforeLevel; level <= gain.AfterLevel && level < top; ++level) {
    const auto row = levels.RequestUnitLevel(gain.UnitId(), level);
    if (!row) break;
    const auto below = level > 1 ? levels.RequestUnitLevel(gain.UnitId(), level - 1) : std::nullopt;
    const int start = below ? below->NeedNextLevelTotalExp : 0;
    const int end = std::max(row->NeedNextLevelTotalExp, start + 1);
    const int from = std::clamp(gain.BeforeExp, start, end);
    const int to = std::clamp(gain.AfterExp, start, end);
    const auto rate = [=](int exp) { return static_cast<float>(exp - start) / static_cast<float>(end - start); };
    if (level == gain.BeforeLevel) sounds.PlaySe(App::Sound::Se::UnitExpGaugeReinforce);
    gauge_->PlayAnimation(rate(from), rate(to), segment);
    nextExp_->PlayAnimation(end - from, end - to, segment);
    co_await WaitSeconds(segment);
    if (level == gain.AfterLevel) break;
    sounds.PlaySe(App::Sound::Se::UnitLevelUp);
    ShowLevelUp(level + 1);
  }
}

}  // namespace Vorlan::Presentation::Unit::View
