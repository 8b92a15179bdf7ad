/*
 * Brings the items of a scroll view in group by group, with the view locked along its axis
 * meanwhile. PlayAnimation collects the items near the start of the content, hides them at once
 * and starts a routine that plays one group after another. An EntranceEffect on each item holds
 * its progress from 0 to 1 and turns it into a shift, a scale or a fade when the item is drawn.
 */
#include "App/ScrollRect/ScrollViewAnimation.h"

#include "Engine/Animation/Tween.h"

namespace Vorlan::App::ScrollRect {

using namespace Engine;

VORLAN_COMPONENT(ScrollViewGridLayoutAnimation);
VORLAN_COMPONENT(ScrollViewVerticalAnimation);
VORLAN_COMPONENT(ScrollViewHorizontalAnimation);
VORLAN_COMPONENT(LoopScrollViewGridLayoutAnimation);
VORLAN_COMPONENT(LoopScrollViewVerticalAnimation);
VORLAN_COMPONENT(LoopScrollViewHorizontalAnimation);

void ScrollViewAnimation::PlayAnimation() {
  hasPlayed_ = true;
  const Items items = Object().ActiveInHierarchy() ? ItemsInSight() : Items();
  SetScrollable(items.empty());
  if (items.empty()) return;
  for (const auto& item : items) InitializeItem(*item);
  StartRoutine(Run(items));
}

Routine ScrollViewAnimation::Run(Items items) {
  co_await Next(Loop().After());
  // Items may have been destroyed during the wait, and GroupsOf reads its handles without a test.
  // The test in the loop covers those that go while the groups play.
  std::erase(items, nullptr);
  for (const Items& group : GroupsOf(items)) {
    for (const auto& item : group) {
      if (item) PlayItemAnimation(*item);
    }
    co_await Next(Loop().Timer(intervalSecond_));
  }
  // This comes one interval after the last group has started, not when it has finished: with the
  // defaults, 0.1 into its 0.3 seconds.
  SetScrollable(true);
}

// A run that is cut off must not leave the list locked.
void ScrollViewAnimation::OnDisable() {
  if (hasPlayed_ && (scrollView_ || Object().GetComponent<ScrollView>())) SetScrollable(true);
}

void ScrollViewAnimation::SetScrollable(bool isScrollable) {
  IsHorizontal() ? View().SetHorizontal(isScrollable) : View().SetVertical(isScrollable);
}

ScrollViewAnimation::Items ScrollViewAnimation::ItemsInSight() const {
  const auto axis = IsHorizontal() ? &Vector2::x : &Vector2::y;
  Layout::Rebuild(View().Object());
  Items items;
  for (SceneObject* item : View().Content().Children()) {
    if (!item->ActiveSelf()) continue;
    // Offsets count from the start of the content, with either sign. In a view 600 high, an item
    // 100 high is taken at 700 and ends the search at 701, so the children must lie in order.
    if (std::abs(item->AnchoredPosition().*axis) > View().Object().Size().*axis + item->Size().*axis) break;
    items.emplace_back(item);
  }
  return items;
}

std::vector<ScrollViewAnimation::Items> ScrollViewAnimation::GroupsOf(const Items& items) const {
  std::vector<Items> groups;
  std::size_t row = 0;
  std::size_t group = 0;
  for (std::size_t i = 0; i < items.size(); ++i, ++group) {
    // Each new row starts one group later than the row before. With three columns, items 0 to 2 go
    // to groups 0, 1, 2 and items 3 to 5 to groups 1, 2, 3, so items 1 and 3 pop together. Other
    // entrances never restart the count and get one item per group.
    if (entrance_ == Entrance::Pop && i > 0 && items[i]->AnchoredPosition().y != items[i - 1]->AnchoredPosition().y)
      group = ++row;
    if (group >= groups.size()) groups.resize(group + 1);
    groups[group].push_back(items[i]);
  }
  return groups;
}

void ScrollViewAnimation::InitializeItem(SceneObject& item) const { item.GetOrAddComponent<EntranceEffect>().Hide(entrance_); }

void ScrollViewAnimation::PlayItemAnimation(SceneObject& item) const { item.Require<EntranceEffect>().Play(animationDuration_); }

void EntranceEffect::Hide(ScrollViewAnimation::Entrance entrance) {
  playing_.Clear();
  entrance_ = entrance;
  progress_ = 0;
}

void EntranceEffect::Play(float seconds) {
  Tween::Value(Loop(), playing_.Renew(), progress_, 1, seconds, [this](float progress) {
    progress_ = progress;
  }).SetEase(Ease::Linear);
}

void EntranceEffect::OnDisable() {
  playing_.Clear();
  progress_ = 1;
}

void EntranceEffect::Modify(Paint& paint, const Rect& rect) const {
  using enum ScrollViewAnimation::Entrance;
  if (progress_ >= 1) return;
  const float left = 1 - Eased(Ease::InOutSine, progress_);
  paint.moving = true;
  // At progress 0 the scale would be 0, so a pop item takes the fade below until it starts to
  // play.
  if (entrance_ == Pop && progress_ > 0) {
    // The shift keeps the centre in place: with 0.25 left and a centre at 100, 100 * 0.25 + 100 *
    // 0.75 is 100 again.
    paint.transform = paint.transform * Affine::From(rect.Center() * left, 0, {1 - left, 1 - left});
    return;
  }
  const Vector2 way = entrance_ == FromRight ? Vector2{rect.width, 0} : Vector2{0, rect.height};
  paint.transform = paint.transform * Affine::From(way * left, 0, {1, 1});
  paint.color.a *= Eased(Tween::DefaultEase, progress_);
}

}  // namespace Vorlan::App::ScrollRect
