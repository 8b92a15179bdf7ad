/*
 * Feeds the home screen's top bar: each value handed in goes straight to its widget, while stamina
 * is kept as a pair of numbers. Its text colour, countdown and bar all depend on both the current
 * and the maximum value, so setting either one redraws all three from the stored pair.
 */
#include "Presentation/Home/View/Header.h"

#include "Core/Format.h"
#include "Domain/Unit/Model/AssetPaths.h"
#include "Engine/Ui/Canvas.h"

namespace Vorlan::Presentation::Home::View {

VORLAN_COMPONENT_AS(Stamina, "HeaderStamina");
VORLAN_COMPONENT_AS(Header, "HomeHeader");

namespace {

// A whole of zero or less gives 0 instead of dividing by zero. The result is not clamped: 30 of
// 120 gives 0.25, 150 of 120 gives 1.25.
float Share(int part, int whole) { return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0; }

}  // namespace

void Stamina::SetStamina(int stamina) {
  stamina_ = stamina;
  Redraw();
}

void Stamina::SetMaxStamina(int maxStamina) {
  maxStamina_ = maxStamina;
  Redraw();
}

void Stamina::SetRemainingHealTime(int totalSeconds) {
  // Minutes do not roll over into hours: 3725 seconds reads 62:05.
  remainingHealTimeText_->SetText(Format("あと{0:D2}:{1:D2}", totalSeconds / 60, totalSeconds % 60));
}

void Stamina::Redraw() {
  // Stamina at or over the maximum counts as full, which hides the countdown.
  const bool isHealing = stamina_ < maxStamina_;
  staminaText_->SetText(
      Format(isHealing ? "<color=#dbdbdb>{0}</color>/{1}" : "<color=#ffc600>{0}</color>/{1}", stamina_, maxStamina_));
  remainingHealTimeText_->Object().SetActive(isHealing);
  slider_->SetValue(Share(stamina_, maxStamina_));
}

void Header::Awake() {
  if (friendButton_) friendButton_->OnClick().Subscribe(lifetime_, [] { Log::Info("Friend"); });
  Object().Require<Engine::Animator>().SetTrigger("Show");
}

void Header::SetPlayerRank(int rank, int currentExp, int maxExp) {
  playerRankText_->SetText(std::to_string(rank));
  gauge_->SetValue(Share(currentExp, maxExp));
}

void Header::SetFavoriteUnit(const std::string& resourceId) {
  unitIconImage_->Load(Domain::Unit::Model::AssetPaths::UnitIcon({resourceId}));
}

void Header::Visible(bool visible) {
  Object().SetActive(visible);
  if (visible) Object().Require<Engine::Animator>().SetTrigger("Show");
}

void Header::Prefetch() { Engine::PrefetchSubtree(Object()); }

void Header::SetActiveBadgeNotification(Domain::Home::Model::BadgeNotificationType badgeType, bool isActive, int counter) {
  const auto index = static_cast<std::size_t>(badgeType);
  // The cast is unsigned, so a negative type becomes a huge index and is ignored like one past the
  // end.
  if (index < badges_.size()) badges_[index].Initialize(isActive, counter);
}

}  // namespace Vorlan::Presentation::Home::View
