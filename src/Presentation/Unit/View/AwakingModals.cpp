/*
 * Fills and animates the awakening modals from their parameters. The gauge modal draws the old
 * level in OnInitialize and runs its gauge routine once it has opened. The close-up modal hands
 * its levels to UnitAwakingLevelUp through Setup, which must come before Play because Play picks
 * its animation from the stored level. The arousal info keeps a unit list and an index, and
 * redraws its page from them at each step.
 */
#include "Presentation/Unit/View/AwakingModals.h"

#include <algorithm>
#include <cmath>

#include "Core/Format.h"
#include "Engine/Animation/Animator.h"

namespace Vorlan::Presentation::Unit::View {

VORLAN_COMPONENT(ModalUnitAwakingLevelUp);
VORLAN_COMPONENT(UnitAwakingLevelUp);
VORLAN_COMPONENT(UnitAwakingLevelUpAnimationSound);
VORLAN_COMPONENT(ModalUnitAwakingLevelUpCloseUp);
VORLAN_COMPONENT(ModalConversionAwakingStone);
VORLAN_COMPONENT(ModalArousalInfo);

using App::Sound::PlaySe;

namespace {

/// A rate that is not a number, as at the top level, shows a full gauge.
float ShownRate(float rate) { return std::isfinite(rate) ? std::clamp(rate, 0.0F, 1.0F) : 1.0F; }

}  // namespace

void ModalUnitAwakingLevelUp::OnStart() {
  ModalView::OnStart();
  // The effect object hides itself when its animation stops; PlayAwakingGauge shows it again at
  // the next level gained.
  gaugeAnimator_->InitializeStoppedEvent([this](const std::string&) { gaugeAnimator_->Object().SetActive(false); });
  levelUpParticle_->SetActive(false);
  OnOpened().Subscribe(lifetime_, [this] {
    // The flag is not cleared afterwards, so a repeated OnOpened cannot start a second routine on
    // the same gauge.
    if (isPlaying_) return;
    isPlaying_ = true;
    const auto& parameters = static_cast<const UnitModel::ModalUnitAwakingLevelUpParameters&>(*GetParameters());
    StartRoutine(PlayAwakingGauge(parameters.BeforeLevel, parameters.BeforeRate, parameters.AfterLevel, parameters.AfterRate,
                                  GaugeDuration));
  });
}

void ModalUnitAwakingLevelUp::OnInitialize(UnitModel::ModalUnitAwakingLevelUpParameters& parameters) {
  gaugeAnimator_->Object().SetActive(false);
  const std::string name = "UnitRarityItem_" + parameters.Unit->Profile().ResourceId.Value;
  reward_->SetItem(nullptr, Format(IconPathFormat, name), name, fmt::format("× {}", parameters.AcquiredStone));
  unitIcon_->SetUnit(parameters.Unit);
  SetLevel(parameters.BeforeLevel);
  awakingGauge_->SetFillAmount(ShownRate(parameters.BeforeRate));
}

void ModalUnitAwakingLevelUp::SetLevel(int level) { awakingLevelText_->SetText(fmt::format("覚醒Lv{}", level)); }

Routine ModalUnitAwakingLevelUp::PlayAwakingGauge(int beforeLevel, float beforeRate, int afterLevel, float afterRate,
                                                  float duration) {
  // Past this guard upCount is at least 1, so the division below never meets zero.
  if (afterLevel < beforeLevel) co_return;
  // One step for each level gained and one for the remainder: going from level 2 to 4 in 1.5
  // seconds takes three steps of 0.5 seconds, filling from beforeRate to 1, from 0 to 1, and from
  // 0 to afterRate.
  const int upCount = afterLevel - beforeLevel + 1;
  const float stepTime = duration / static_cast<float>(upCount);
  for (int step = 0; step < upCount; ++step) {
    const bool isLast = step == upCount - 1;
    const float from = step == 0 ? ShownRate(beforeRate) : 0.0F;
    // The raw rate is kept here and passed through ShownRate just for drawing, so NaN or infinity
    // still differs from 1 in the check below.
    const float target = isLast ? afterRate : 1.0F;
    awakingGauge_->PlayAnimation(from, ShownRate(target), stepTime);
    co_await Next(Loop().Timer(stepTime));
    // Only a step that reaches exactly full is a level gained; the endless rate of the top level shows full without one.
    if (target != 1.0F) continue;
    PlaySe(sounds_, App::Sound::Se::ArousalLevelUp);
    // A full gauge at the end stays full; the level shown never passes the one reached.
    if (!isLast) awakingGauge_->SetFillAmount(0);
    // From level 2 to 3, the first step shows 3; if the last step also ends exactly full, the
    // minimum keeps it at 3 instead of 4.
    SetLevel(std::min(beforeLevel + step + 1, afterLevel));
    gaugeAnimator_->Object().SetActive(true);
    gaugeAnimator_->Play(std::string("eff_GaugeMax"));
    // The object may still be active from the previous level, and activating it again would then
    // change nothing.
    levelUpParticle_->SetActive(false);
    levelUpParticle_->SetActive(true);
  }
}

void UnitAwakingLevelUpAnimationSound::Awake() {
  Object().Require<Engine::Animator>().OnEvent("UnitAwakingLevelUp").Subscribe(lifetime_, [this](const auto&) {
    PlayUnitAwakingLevelUp();
  });
}

void UnitAwakingLevelUpAnimationSound::PlayUnitAwakingLevelUp() { PlaySe(sounds_, App::Sound::Se::UnitAwakingLevelUp); }

void UnitAwakingLevelUp::Awake() {
  skipButton_->OnClick().Subscribe(lifetime_, [this] {
    skipButton_->Object().SetActive(false);
    closeButton_->Object().SetActive(true);
    // The state name is empty until Play has chosen one, so an earlier skip has nothing to jump
    // to.
    if (!currentState_.empty()) animatorHelper_->SetEndFrame(currentState_);
  });
  closeButton_->OnClick().Subscribe(lifetime_, [this] {
    // Ends the waiting loop in Play at its next check. The emission comes last because the owning
    // modal closes on it.
    isOpen_ = false;
    Object().SetActive(false);
    finished_.OnNext();
  });
}

void UnitAwakingLevelUp::Setup(const std::string& resourceId, int beforeLevel, int afterLevel) {
  level_ = afterLevel;
  // Level 5 still gets the lower text alone; level 6 adds the line above it. Play compares with
  // the same threshold, which keeps the animation in step with the text.
  awakingText_->SetText(afterLevel > UpperLevelThreshould ? std::string(AwakingTextUpper) + AwakingTextLower : AwakingTextLower);
  for (std::size_t i = 0; i < beforeAwakingLevels_.size(); ++i)
    beforeAwakingLevels_[i].SetActive(static_cast<int>(i) < beforeLevel);
  const int pips = static_cast<int>(afterAwakingLevels_.size());
  // With five pips, for example, level 3 lights the first three, while level 6 lights none and
  // shows the max mark instead.
  for (std::size_t i = 0; i < afterAwakingLevels_.size(); ++i)
    afterAwakingLevels_[i].SetActive(afterLevel <= pips && static_cast<int>(i) < afterLevel);
  afterAwakingLevelMax_->SetActive(afterLevel > pips);
  const std::string name = "Unit_MainView_" + resourceId;
  unitImage_->Load({Format(IconPathFormat, name), name});
}

Routine UnitAwakingLevelUp::Play() {
  PlaySe(sounds_, App::Sound::Se::ArousalLevelUp);
  isOpen_ = true;
  Object().SetActive(true);
  skipButton_->Object().SetActive(true);
  closeButton_->Object().SetActive(false);
  currentState_ = level_ > UpperLevelThreshould ? UpperAnimationState : LowerAnimationState;
  co_await animatorHelper_->PlayToEnd(currentState_);
  // Makes the same swap as the skip handler. After a skip it changes nothing; without one, this is
  // where the close button appears.
  skipButton_->Object().SetActive(false);
  closeButton_->Object().SetActive(true);
  while (isOpen_) co_await Next(Loop().After());
}

void ModalUnitAwakingLevelUpCloseUp::OnStart() {
  ModalView::OnStart();
  // The close-up has a close button of its own.
  if (close_) close_->Object().SetActive(false);
  // The stream emits from the close button's handler, not at the end of the animation, so the
  // modal stays until the player closes it.
  unitAwakingLevelUp_->OnFinishAnimation().Subscribe(lifetime_, [this] { Close(); });
}

void ModalUnitAwakingLevelUpCloseUp::OnInitialize(UnitModel::ModalUnitAwakingLevelUpCloseUpParameters& parameters) {
  unitAwakingLevelUp_->Setup(parameters.ResourceId, parameters.BeforeLevel, parameters.AfterLevel);
}

void ModalUnitAwakingLevelUpCloseUp::OnPlayOpenAnimation() {
  // The routine is started without being awaited, so the modal's opening is reported finished
  // while the animation is still running.
  unitAwakingLevelUp_->StartRoutine(unitAwakingLevelUp_->Play());
  FinishOpenAnimation();
}

void ModalConversionAwakingStone::OnInitialize(UnitModel::ModalConversionAwakingStoneParameters& parameters) {
  acquiredPoint_->SetText(FormatNumber(parameters.AcquiredPoint(), "N0"));
  beforePoint_->SetText(FormatNumber(parameters.BeforePoint(), "N0"));
  afterPoint_->SetText(FormatNumber(parameters.AfterPoint(), "N0"));
  const std::string name = "UnitRarityItem_" + parameters.ResourceId;
  beforeReward_->Initialize(Format(ModalUnitAwakingLevelUp::IconPathFormat, name), name, parameters.AcquiredStone);
  afterReward_->Initialize(parameters.Reward);
}

void ModalArousalInfo::OnStart() {
  ModalView::OnStart();
  leftButton_->OnClick().Subscribe(lifetime_, [this] {
    index_ = std::max(index_ - 1, 0);
    ShowEntry();
  });
  rightButton_->OnClick().Subscribe(lifetime_, [this] {
    // With no units this gives -1, which the range check in ShowEntry catches.
    index_ = std::min(index_ + 1, static_cast<int>(units_.size()) - 1);
    ShowEntry();
  });
}

void ModalArousalInfo::Show(const UnitModel::UnitList& units) {
  units_ = units;
  // A new list starts at its first unit, whatever page the earlier one was on.
  index_ = 0;
  ShowEntry();
}

void ModalArousalInfo::ShowEntry() {
  // The buttons are set before the range check, so an empty list leaves both disabled.
  leftButton_->SetInteractable(index_ > 0);
  rightButton_->SetInteractable(index_ + 1 < static_cast<int>(units_.size()));
  if (index_ < 0 || static_cast<std::size_t>(index_) >= units_.size()) return;
  const auto& unit = units_[static_cast<std::size_t>(index_)];
  unitStatus_->Show(unit);
  specialSkillDetail_->Show(unit->Skills().SpecialSkill);
  // A rarity below 1 is shown as level 1.
  const int rarity = std::max(1, unit->RarityStatus().Rarity());
  arousalLevelValue_->SetText(std::to_string(rarity));
  arousalLevel_->SetArousalLevel(rarity);
}

}  // namespace Vorlan::Presentation::Unit::View
