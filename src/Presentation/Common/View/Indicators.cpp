/*
 * Shows numbers, fill levels, badges and remaining time on labels and graphics. CountAnimation and
 * Gauge each hold one tween and kill it before they start another, so that a single animation
 * writes to the target. NotificationBadge and TimeLimit hold no running state: their owner calls
 * them again whenever the count or the time has moved on.
 */
#include "Presentation/Common/View/Indicators.h"

#include "Core/Format.h"
#include "Core/Text.h"
#include "Engine/Animation/Tweens.h"

namespace Vorlan::Presentation::Common::View {
namespace {

constexpr int LargestBadgeCount = 99;
constexpr float TimeLimitPadding = 10;
constexpr Color LastDayColor = Color::FromBytes(200, 9, 9);

}  // namespace

VORLAN_COMPONENT(CountAnimation);
VORLAN_COMPONENT_AS(Gauge, "FillGauge");
VORLAN_COMPONENT(NotificationBadge);
VORLAN_COMPONENT(TimeLimit);

template <class Number>
void CountAnimation::Play(Number before, Number after, float duration, const std::string& format, const std::string& unit) {
  // Copies the format and unit, because the tween calls this long after Play has returned.
  const auto show = [this, format, unit](Number value) {
    Object().Require<Engine::Label>().SetText((format.empty() ? ToText(value) : FormatNumber(value, format)) + unit);
  };
  // Puts the start value on the label at once, without waiting for the tween's first step.
  show(before);
  count_.Kill();
  if constexpr (std::integral<Number>) {
    count_ = Engine::Tween::Count(Loop(), lifetime_, before, after, duration, show);
  } else {
    count_ = Engine::Tween::Value(Loop(), lifetime_, before, after, duration, show);
  }
  count_.SetEase(Engine::Ease::Linear);
}

// PlayAnimation widens every number to one of these two types, so no other instantiation is
// needed.
template void CountAnimation::Play(std::int64_t, std::int64_t, float, const std::string&, const std::string&);
template void CountAnimation::Play(float, float, float, const std::string&, const std::string&);

void Gauge::SetFillAmount(float fillAmount) {
  // A tween left running would overwrite the new amount. PlayAnimation relies on this too, as it
  // sets its start value through here.
  fill_.Kill();
  gauge_->SetFillAmount(fillAmount);
}

void Gauge::PlayAnimation(float from, float to, float duration) {
  SetFillAmount(from);
  fill_ = Engine::Tweens::FillAmount(lifetime_, *gauge_, to, duration);
}

void NotificationBadge::Initialize(bool isActive, int counter) {
  SetActive(isActive);
  for (Engine::Label& label : counterTexts_) {
    // Without a positive count the labels are hidden, while the badge itself still follows
    // isActive.
    label.SetActive(counter > 0);
    // 99 is shown as it is, 100 becomes "99+".
    label.SetText(counter > LargestBadgeCount ? "99+" : ToText(counter));
  }
}

void TimeLimit::Show(DateTime endDate, DateTime nowDateTime) {
  // An end equal to now counts as over, so the code below only sees time that is left.
  if (endDate <= nowDateTime) return SetActive(false);
  const std::string text = ConvertTime(endDate, nowDateTime);
  timeLimitText_->SetText(text);
  // Allows one font size of width per character: a length of 5 at size 20 gives 5 * 20 + 10 = 110.
  timeLimitBg_->SetWidth(timeLimitText_->FontSize() * static_cast<float>(Text::Length(text)) + TimeLimitPadding);
  ChangeTextColor(endDate, nowDateTime);
}

void TimeLimit::ChangeTextColor(DateTime endDate, DateTime nowDateTime) {
  // Exactly one day left is not yet the last day.
  const bool isLastDay = endDate - nowDateTime < TimeSpan::FromDays(1);
  timeLimitText_->SetColor(isLastDay ? LastDayColor : Color::White());
  // That red alone cannot be read on a dark ground.
  timeLimitText_->SetOutline(isLastDay ? Color::White() : Color::Clear());
}

std::string TimeLimit::ConvertTime(DateTime endDate, DateTime nowDateTime) {
  const TimeSpan left = endDate - nowDateTime;
  if (left.Days() >= 1) return fmt::format("あと{}日{}時間", left.Days(), left.Hours());
  if (left.Hours() >= 1) return fmt::format("あと{}時間", left.Hours());
  // Rounds the last minute up: with 30 seconds left it says 1 minute, not 0.
  return fmt::format("あと{}分", std::max(left.Minutes(), 1));
}

}  // namespace Vorlan::Presentation::Common::View
