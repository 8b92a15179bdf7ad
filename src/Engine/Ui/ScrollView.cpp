/*
 * Moves a content object inside a view and draws its scroll bars. A drag sets the offset directly,
 * while a wheel turn only adds to a glide that LateUpdate spends through Coast, along with the
 * speed left over from a drag. These moves end in MoveTo, which tells the subclass and then the
 * listeners. The ends of the range come from the laid-out sizes, so the methods that jump to a
 * position rebuild the layout first.
 */
#include "Engine/Ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "Core/FrameLoop.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Ui/Canvas.h"

namespace Vorlan::Engine {

VORLAN_COMPONENT(ScrollView);

namespace {

constexpr float UnitsPerNotch = 110;
constexpr float RestSpeed = 8;
// Rates of decay, per second.
constexpr float Friction = 2.6F;
constexpr float Spring = 14;
constexpr float Brake = 30;
constexpr float VelocitySmoothing = 20;

constexpr float BarWidth = 4;
constexpr float BarMargin = 8;
constexpr float MinBarLength = 32;

// Independent of the frame rate, since what is left after each frame multiplies up. At the
// `Spring` rate, 0.05 seconds cover 1 - exp(-0.7), about half the way.
float ShareAfter(float seconds, float rate) { return 1 - std::exp(-rate * seconds); }

/// How far the content follows a pull beyond its end: ever less, and never a whole view.
float Stretched(float pull, float view) {
  constexpr float Give = 0.55F;
  // A pull of 100 in a view of 1000 gives 55 * 1000 / 1055, about 52, with the sign of the pull.
  return view > 0 ? pull * Give * view / (std::abs(pull) * Give + view) : 0;
}

/// `share` of a way, or all of it when that is nearly nothing.
Vector2 PartOf(Vector2 way, float share) { return way.SqrMagnitude() < 0.25F ? way : way * share; }

}  // namespace

SceneObject& ScrollView::Content() const {
  return Object().ChildCount() > 0 ? Object().Child(0) : SceneObject::Create("Content", Object());
}

Vector2 ScrollView::MeasureContent(Vector2 view) const {
  // The width is settled first because the height is asked for at that width.
  const float width = axis_ == ScrollAxis::Vertical ? view.x : std::max(view.x, Layout::PreferredWidth(Content()));
  return {width, axis_ == ScrollAxis::Horizontal ? view.y : std::max(view.y, Layout::PreferredHeight(Content(), width))};
}

float ScrollView::ContentHeight(float width) const { return Layout::PreferredHeight(Content(), width); }

float ScrollView::PreferredWidth() const { return axis_ == ScrollAxis::Vertical ? Layout::PreferredWidth(Content()) : 0; }

float ScrollView::PreferredHeight(float width) const {
  if (axis_ == ScrollAxis::Horizontal) return Layout::PreferredHeight(Content(), Layout::PreferredWidth(Content()));
  return maxHeight_ > 0 && axis_ == ScrollAxis::Vertical ? std::min<float>(maxHeight_, ContentHeight(width)) : 0;
}

void ScrollView::Arrange() {
  const Vector2 offset = Offset();
  const Vector2 size = MeasureContent(Object().Size());
  // Compared before Place overwrites the old size. Only a resize outside a drag clamps the offset,
  // so other layout passes do not cut short a pull beyond the end or its way back.
  const bool resized = size != Content().Size();
  Content().SetPivot({0, 1});
  Layout::Place(Content(), {-offset.x, -offset.y, size.x, size.y});
  if (resized && !dragging_) Content().SetAnchoredPosition(Clamped(offset) * Vector2{-1, 1});
}

Vector2 ScrollView::Offset() const { return Content().AnchoredPosition() * Vector2{-1, 1}; }

Vector2 ScrollView::MaxOffset() const {
  const Vector2 excess = Content().Size() - Object().Size();
  return {std::max(excess.x, 0.0F), std::max(excess.y, 0.0F)};
}

Vector2 ScrollView::Clamped(Vector2 offset) const {
  const Vector2 max = MaxOffset();
  return IsEndless() ? offset : Vector2{Clamp(offset.x, 0, max.x), Clamp(offset.y, 0, max.y)};
}

Vector2 ScrollView::FreeAxes() const { return {Horizontal() ? 1.0F : 0.0F, Vertical() ? 1.0F : 0.0F}; }

void ScrollView::MoveTo(Vector2 offset) {
  if (offset == Offset()) return;
  Content().SetAnchoredPosition(offset * Vector2{-1, 1});
  // The subclass goes first, so that it has caught up with the new offset when listeners hear of
  // it.
  OnMoved();
  moved_.OnNext(NormalizedPosition());
}

void ScrollView::SetOffset(Vector2 offset) {
  Layout::Rebuild(Object());
  StopMovement();
  MoveTo(Clamped(offset));
  // Keeps a jump in the middle of a drag from counting as speed in LateUpdate.
  lastOffset_ = Offset();
}

Vector2 ScrollView::NormalizedPosition() const {
  const Vector2 max = MaxOffset();
  return {max.x > 0 ? Offset().x / max.x : 0, max.y > 0 ? 1 - Offset().y / max.y : 1};
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
  // MaxOffset is read here before SetOffset does its own rebuild.
  Layout::Rebuild(Object());
  SetOffset(MaxOffset() * Vector2{position.x, 1 - position.y});
}

void ScrollView::Reveal(const SceneObject& object) {
  Layout::Rebuild(Object());
  const Rect view = Object().LocalRect();
  const Rect target = (Object().LocalToWorld().Inverse() * object.LocalToWorld()).Bounds(object.LocalRect());
  const Vector2 low = target.Min() - view.Min();
  const Vector2 high = target.Max() - view.Max();
  // An object in sight gives 0, and one 30 units past the right edge gives 30. One larger than the
  // view lines up at the left and top, since `low.x` and `-high.y` cap the move. The signs of y
  // turn because the offset grows downwards.
  SetOffset(Offset() + Vector2{std::min(low.x, std::max(high.x, 0.0F)), std::min(-high.y, std::max(-low.y, 0.0F))});
}

void ScrollView::OnDisable() {
  dragging_ = false;
  StopMovement();
}

// A drag across the axis is left to a view around this one, if there is any.
bool ScrollView::WantsDrag(const PointerEvent& event) const {
  const Vector2 way = event.position - event.pressPosition;
  const bool isAlong = std::abs(way.x) > std::abs(way.y) ? Horizontal() : Vertical();
  return isAlong ||
         !EventSystem::FindHandler<IDragHandler>(Object().Parent(), [&](IDragHandler& outer) { return outer.WantsDrag(event); });
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  dragging_ = true;
  StopMovement();
  lastOffset_ = dragStartOffset_ = Offset();
  // The point before this event's own movement, so that the first OnDrag includes it.
  dragStartPoint_ = ScreenToLocal(Object(), event.position - event.delta);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging_) return;
  // Measured in the view, not in the moving content, and from the start of the drag, so that
  // stretching does not build up from event to event.
  const Vector2 way = ScreenToLocal(Object(), event.position) - dragStartPoint_;
  const Vector2 wanted = dragStartOffset_ + way * Vector2{-1, 1} * FreeAxes();
  const Vector2 pull = elastic_ ? wanted - Clamped(wanted) : Vector2{};
  const Vector2 view = Object().Size();
  MoveTo(Clamped(wanted) + Vector2{Stretched(pull.x, view.x), Stretched(pull.y, view.y)});
}

void ScrollView::OnWheel(const PointerEvent& event) {
  const Vector2 turn = Vertical() ? Vector2{event.wheel.x, -event.wheel.y} : Vector2{event.wheel.x - event.wheel.y, 0};
  velocity_ = {};
  // New turns add to what is left of earlier ones, but not past an end: at offset 500 of 600, a
  // turn worth 110 leaves a glide of 100.
  glide_ = Clamped(Offset() + glide_ + turn * UnitsPerNotch * FreeAxes()) - Offset();
}

void ScrollView::LateUpdate() {
  const float seconds = Loop().UnscaledDeltaTime();
  if (seconds <= 0) return;
  if (!dragging_) return Coast(seconds);
  const Vector2 speed = (Offset() - std::exchange(lastOffset_, Offset())) / seconds;
  // A pointer that rests before letting go sheds its speed: after 0.1 seconds, exp(-2) or about
  // 14% is left.
  velocity_ = inertia_ ? Lerp(velocity_, speed, ShareAfter(seconds, VelocitySmoothing)) : Vector2{};
}

void ScrollView::Coast(float seconds) {
  const Vector2 glided = PartOf(glide_, ShareAfter(seconds, Spring));
  glide_ -= glided;
  const Vector2 offset = Offset() + glided + velocity_ * seconds;
  const Vector2 beyond = offset - Clamped(offset);
  velocity_ = velocity_ * Vector2{1 - ShareAfter(seconds, beyond.x == 0 ? Friction : Brake),
                                  1 - ShareAfter(seconds, beyond.y == 0 ? Friction : Brake)};
  if (velocity_.Magnitude() < RestSpeed) velocity_ = {};
  // PartOf takes all of the last half unit, so the spring lands exactly on the end. Without
  // `elastic_` the content stops there at once.
  MoveTo(Clamped(offset) + (elastic_ ? beyond - PartOf(beyond, ShareAfter(seconds, Spring)) : Vector2{}));
}

void ScrollView::DrawOver(DrawList& list, const Rect& rect, const Paint& paint) {
  if (barColor_->a <= 0 || IsEndless()) return;
  const PanelStyle style{.top = barColor_, .bottom = barColor_, .radius = BarWidth};
  const Vector2 max = MaxOffset();
  const Vector2 position = NormalizedPosition();
  // The bar's start and length along one side.
  const auto bar = [](float view, float excess, float share) {
    const float track = view - 2 * BarMargin;
    // A view of 400 over content of 800 has a track of 384 and a bar of 192. The share is clamped
    // below because a pull beyond an end leaves the range from 0 to 1.
    const float length = std::max(track * view / (view + excess), MinBarLength);
    return std::pair(BarMargin + (track - length) * Clamp01(share), length);
  };
  if (max.x >= 1) {
    const auto [start, length] = bar(rect.width, max.x, position.x);
    list.DrawPanel(style, {rect.x + start, rect.y, length, BarWidth}, paint);
  }
  if (max.y >= 1) {
    const auto [start, length] = bar(rect.height, max.y, position.y);
    list.DrawPanel(style, {rect.Max().x - BarWidth, rect.y + start, BarWidth, length}, paint);
  }
}

}  // namespace Vorlan::Engine
