#pragma once

#include <vector>

#include "Engine/Ui/ScrollView.h"

namespace Vorlan::App::ScrollRect {

/// Brings the items in sight of a scroll view in one after another. The view is the one with the id "scrollView", or else that of
/// its own object; it cannot be scrolled before the first run has ended, nor during any other.
///
/// Only the items' drawing moves, so the layout may run meanwhile.
class ScrollViewAnimation : public Engine::Component {
 public:
  enum class Entrance { Pop, FromRight, FromAbove };

  /// Call it after the list has been filled.
  void PlayAnimation();

 protected:
  explicit ScrollViewAnimation(Entrance entrance) : entrance_(entrance) {}

 private:
  using Items = std::vector<Engine::Handle<Engine::SceneObject>>;

  void Awake() override { SetScrollable(false); }
  void OnDisable() override;
  Routine Run(Items items);
  [[nodiscard]] Engine::ScrollView& View() const { return scrollView_ ? *scrollView_ : Object().Require<Engine::ScrollView>(); }
  [[nodiscard]] bool IsHorizontal() const { return entrance_ == Entrance::FromAbove; }
  void SetScrollable(bool isScrollable);
  [[nodiscard]] Items ItemsInSight() const;
  [[nodiscard]] std::vector<Items> GroupsOf(const Items& items) const;
  void InitializeItem(Engine::SceneObject& item) const;
  void PlayItemAnimation(Engine::SceneObject& item) const;

  Engine::OptionalRef<Engine::ScrollView> scrollView_{this, "scrollView"};
  Engine::Field<float> animationDuration_{this, "animationDuration", 0.3F};
  Engine::Field<float> intervalSecond_{this, "intervalSecond", 0.1F};
  Entrance entrance_;
  bool hasPlayed_ = false;
};

/// A vertical grid, whose items pop up one diagonal at a time.
class ScrollViewGridLayoutAnimation final : public ScrollViewAnimation {
 public:
  ScrollViewGridLayoutAnimation() : ScrollViewAnimation(Entrance::Pop) {}
};

/// A vertical list, whose items fade in from the right.
class ScrollViewVerticalAnimation final : public ScrollViewAnimation {
 public:
  ScrollViewVerticalAnimation() : ScrollViewAnimation(Entrance::FromRight) {}
};

/// A horizontal list, whose items fade in from above.
class ScrollViewHorizontalAnimation final : public ScrollViewAnimation {
 public:
  ScrollViewHorizontalAnimation() : ScrollViewAnimation(Entrance::FromAbove) {}
};

// A loop scroll view moves by a scroll view of the engine, so the same three serve it.
using LoopScrollViewGridLayoutAnimation = ScrollViewGridLayoutAnimation;
using LoopScrollViewVerticalAnimation = ScrollViewVerticalAnimation;
using LoopScrollViewHorizontalAnimation = ScrollViewHorizontalAnimation;

/// How far one item has come in. It is on the item from the start of a run, and leaves it whole when that is switched off.
class EntranceEffect final : public Engine::Component, public Engine::ISubtreeEffect {
 public:
  void Hide(ScrollViewAnimation::Entrance entrance);
  void Play(float seconds);
  /// From 0 to 1, in time.
  [[nodiscard]] float Progress() const { return progress_; }

 private:
  void OnDisable() override;
  void Modify(Engine::Paint& paint, const Rect& rect) const override;

  ScrollViewAnimation::Entrance entrance_{};
  float progress_ = 1;
  Lifetime playing_;
};

}  // namespace Vorlan::App::ScrollRect
