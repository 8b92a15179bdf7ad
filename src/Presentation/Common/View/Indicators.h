#pragma once

#include <cstdint>
#include <string>

#include "Core/DateTime.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Ui/Label.h"

namespace Vorlan::Presentation::Common::View {

/// Counts the label of its object from one number to another. `stringFormat` is one of `FormatNumber`, or empty.
class CountAnimation final : public Engine::Component {
 public:
  template <class Number>
  void PlayAnimation(Number beforeCount, Number afterCount, float duration, const std::string& stringFormat = {},
                     const std::string& valueUnit = {}) {
    using Wide = std::conditional_t<std::integral<Number>, std::int64_t, float>;
    Play(static_cast<Wide>(beforeCount), static_cast<Wide>(afterCount), duration, stringFormat, valueUnit);
  }

 private:
  template <class Number>
  void Play(Number before, Number after, float duration, const std::string& format, const std::string& unit);

  Engine::Tween count_;
};

/// A bar that fills from 0 to 1. Its widget is `FillGauge`.
class Gauge final : public Engine::Component {
 public:
  /// Also stops an animation.
  void SetFillAmount(float fillAmount);
  [[nodiscard]] float FillAmount() const { return gauge_->FillAmount(); }
  void PlayAnimation(float from, float to, float duration);

 private:
  Engine::Ref<Engine::Graphic> gauge_{this, "gauge"};
  Engine::Tween fill_;
};

/// The red mark on a button behind which something waits.
class NotificationBadge final : public Engine::Component {
 public:
  /// A count of 0 leaves a plain dot.
  void Initialize(bool isActive, int counter = 0);

 private:
  Engine::RefList<Engine::Label> counterTexts_{this, "counterTexts"};
};

/// The time that is left of an offer, in red during its last day.
class TimeLimit final : public Engine::Component {
 public:
  /// Once the time is up it switches its object off, and only its owner switches that on again.
  void Show(DateTime endDate, DateTime nowDateTime);
  void ChangeTextColor(DateTime endDate, DateTime nowDateTime);
  static std::string ConvertTime(DateTime endDate, DateTime nowDateTime);

 private:
  Engine::Ref<Engine::Label> timeLimitText_{this, "timeLimitText"};
  Engine::Ref<Engine::SceneObject> timeLimitBg_{this, "timeLimitBg"};
};

}  // namespace Vorlan::Presentation::Common::View
