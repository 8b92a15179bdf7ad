/*
 * Snaps a scroll view to pages by gliding its normalized position towards a target. `SetStatus`
 * derives the page spacing that the targets are built from, so it comes before any move to a page.
 * A drag suspends the glide; its end picks the page from the way covered, and `Update` then closes
 * the distance frame by frame until `Arrive` sets the exact position.
 */
#include "App/ScrollRect/ScrollSnapRect.h"

#include "Core/Callback.h"

namespace Vorlan::App::ScrollRect {

VORLAN_COMPONENT(ScrollSnapRect);

namespace {

/// The share of the way left that a glide covers in a second.
constexpr float Smoothness = 10;
constexpr float SmoothDistance = 0.009F;
// A squared distance, equal to 1e-5 in normalized position.
constexpr float SqrRestDistance = 1e-10F;
constexpr float MaxPagerDistance = 1000;

// Normalized distance between neighbouring pages: 5 pages lie at 0, 0.25, 0.5, 0.75 and 1. A
// single page has no neighbour and would divide by zero.
float PerPage(int pages) { return pages == 1 ? 0 : 1 / static_cast<float>(pages - 1); }

float PagerDistance(float share, int pages) {
  return pages == 0 ? MaxPagerDistance : Clamp(share / static_cast<float>(pages), 0, MaxPagerDistance);
}

/// The page after a drag of `way`: any part of a page counts as a whole one.
int Turn(int index, float way, float perPage, int pages) {
  // With 5 pages, a way of 0.3 gives ceil(0.3 / 0.25) = 2 steps, so page 1 becomes 3, or 0 when
  // dragged back. A single page skips the division, as its `perPage` is 0.
  const int steps = pages < 2 ? 0 : CeilToInt(std::abs(way) / perPage);
  return Clamp(way > 0 ? index + steps : index - steps, 0, pages - 1);
}

}  // namespace

void ScrollSnapRect::SetStatus(int horizontalPages, int verticalPages, float pagerDistance) {
  horizontalContentsNum_ = horizontalPages;
  verticalContentsNum_ = verticalPages;
  const bool isSinglePage = (horizontalPages == 1 && View().Horizontal()) || (verticalPages == 1 && View().Vertical());
  sqrSmoothDistance_ = isSinglePage ? 1 : SmoothDistance * SmoothDistance;
  pagerDistance_ = {PagerDistance(pagerDistance, horizontalPages), PagerDistance(pagerDistance, verticalPages)};
  perPage_ = {PerPage(horizontalPages), PerPage(verticalPages)};
}

void ScrollSnapRect::SetSnapRect(int horizontalIndex, int verticalIndex) {
  horizontalIndex_ = horizontalIndex;
  verticalIndex_ = verticalIndex;
  Report(TargetedPositionAction);
  // Worked out after the report, so an action that changes the page is followed.
  targetPosition_ = GetSnapPosition();
}

void ScrollSnapRect::SetDefaultPosition(int horizontalIndex, int verticalIndex) {
  horizontalIndex_ = horizontalIndex;
  verticalIndex_ = verticalIndex;
  InitializePosition(GetSnapPosition());
}

void ScrollSnapRect::InitializePosition(Vector2 position) {
  // Target and position agree from the start, which leaves `Update` nothing to glide to.
  inPosition_ = targetPosition_ = position;
  View().SetNormalizedPosition(position);
  OnInitialize();
}

void ScrollSnapRect::ShowNextRight(bool wraps) {
  SetSnapRect(wraps && IsMostRightContents() ? 0 : std::min(horizontalIndex_ + 1, HorizontalMaxIndex()), verticalIndex_);
}

void ScrollSnapRect::ShowNextLeft(bool wraps) {
  SetSnapRect(wraps && IsMostLeftContents() ? HorizontalMaxIndex() : std::max(horizontalIndex_ - 1, 0), verticalIndex_);
}

Vector2 ScrollSnapRect::GetTargetPosition(int horizontalIndex, int verticalIndex) const {
  // An axis that does not scroll or has no pages keeps its current position.
  Vector2 position = View().NormalizedPosition();
  if (View().Horizontal() && horizontalContentsNum_ > 0) position.x = perPage_.x * static_cast<float>(horizontalIndex);
  if (View().Vertical() && verticalContentsNum_ > 0) position.y = perPage_.y * static_cast<float>(verticalIndex);
  return position;
}

void ScrollSnapRect::Start() {
  SetStatus(horizontalContentsNum_, verticalContentsNum_);
  targetPosition_ = GetSnapPosition();
}

void ScrollSnapRect::Update() {
  const Vector2 position = View().NormalizedPosition();
  // After a drag `isSnapable_` forces a pass even at rest, so that the arrival is still handled. A
  // target from `SetSnapRect` needs no flag, since its distance alone lets it through.
  if (dragging_ || (!isSnapable_ && (position - targetPosition_).SqrMagnitude() < SqrRestDistance)) return;
  // A frame of 0.02 s covers 0.02 * 10 = 0.2 of the way left, so the glide slows as it nears the
  // page.
  const Vector2 next = Lerp(position, targetPosition_, Loop().DeltaTime() * Smoothness);
  if (!HasArrived(next)) return View().SetNormalizedPosition(next);
  isSnapable_ = false;
  Arrive();
}

void ScrollSnapRect::OnBeginDrag(const Engine::PointerEvent&) {
  inPosition_ = View().NormalizedPosition();
  dragging_ = true;
  isSnapable_ = false;
  Report(BeginDragAction);
}

void ScrollSnapRect::OnEndDrag(const Engine::PointerEvent&) {
  CheckPage();
  dragging_ = false;
  isSnapable_ = true;
  if (HasArrived(View().NormalizedPosition())) Arrive();
  Report(EndDragAction);
}

void ScrollSnapRect::CheckPage() {
  const Vector2 way = View().NormalizedPosition() - inPosition_;
  const bool counts = (horizontalContentsNum_ > 1 && std::abs(way.x) >= pagerDistance_.x) ||
                      (verticalContentsNum_ > 1 && std::abs(way.y) >= pagerDistance_.y);
  // A drag too short on both axes keeps the old target, and the view glides back to it.
  if (!counts) return;
  horizontalIndex_ = Turn(horizontalIndex_, way.x, perPage_.x, horizontalContentsNum_);
  verticalIndex_ = Turn(verticalIndex_, way.y, perPage_.y, verticalContentsNum_);
  targetPosition_ = GetSnapPosition();
  Log::Info("SnapCheck:{}", horizontalIndex_);
}

void ScrollSnapRect::Arrive() {
  View().SetNormalizedPosition(targetPosition_);
  OnFinishSnap();
}

// It takes a copy, since an action may replace itself.
void ScrollSnapRect::Report(PageAction action) const { CallIfPresent(action, horizontalIndex_, verticalIndex_); }

}  // namespace Vorlan::App::ScrollRect
