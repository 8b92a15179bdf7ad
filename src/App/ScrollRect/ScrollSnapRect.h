#pragma once

#include <functional>

#include "Engine/Ui/ScrollView.h"

namespace Vorlan::App::ScrollRect {

/// What a pager needs of a list: its normalised position and its axes. Plain and loop scroll views both move by this class.
using IScrollRectValue = Engine::ScrollView;

/// Turns the scroll view of its object into a pager, which glides to a whole page after every drag. Positions are normalised, and
/// pages count from 0 at position 0.
class ScrollSnapRect final : public Engine::Component, public Engine::IDragHandler {
 public:
  using PageAction = std::function<void(int horizontalIndex, int verticalIndex)>;

  static constexpr float DefaultPagerDistance = 0.2F;

  /// A page has been reached.
  PageAction FinishSnapAction;
  PageAction BeginDragAction;
  PageAction EndDragAction;
  /// The view has been put on a page without a glide.
  PageAction InitializeAction;
  /// Code has chosen the next page.
  PageAction TargetedPositionAction;

  /// The page counts, 0 along an axis that is not paged, and the share of a page that a drag must cover to turn it.
  void SetStatus(int horizontalPages, int verticalPages, float pagerDistance = DefaultPagerDistance);

  /// Glides to a page.
  void SetSnapRect(int horizontalIndex, int verticalIndex);
  /// Jumps to a page.
  void SetDefaultPosition(int horizontalIndex, int verticalIndex);
  void InitializePosition(Vector2 position);
  void ShowNextRight(bool wraps = false);
  void ShowNextLeft(bool wraps = false);
  void ShowNextBottom() { SetSnapRect(horizontalIndex_, std::min(verticalIndex_ + 1, VerticalMaxIndex())); }
  void ShowNextTop() { SetSnapRect(horizontalIndex_, std::max(verticalIndex_ - 1, 0)); }

  /// The page that it rests on or glides to.
  [[nodiscard]] int HorizontalIndex() const { return horizontalIndex_; }
  void SetHorizontalIndex(int index) { horizontalIndex_ = index; }
  [[nodiscard]] int VerticalIndex() const { return verticalIndex_; }
  void SetVerticalIndex(int index) { verticalIndex_ = index; }
  [[nodiscard]] int HorizontalMaxIndex() const { return horizontalContentsNum_ - 1; }
  [[nodiscard]] int VerticalMaxIndex() const { return verticalContentsNum_ - 1; }
  [[nodiscard]] bool IsMostLeftContents() const { return horizontalIndex_ < 1; }
  [[nodiscard]] bool IsMostRightContents() const { return horizontalIndex_ >= HorizontalMaxIndex(); }
  [[nodiscard]] bool IsMostTopContents() const { return verticalIndex_ < 1; }
  [[nodiscard]] bool IsMostBottomContents() const { return verticalIndex_ >= VerticalMaxIndex(); }

  [[nodiscard]] Vector2 GetSnapPosition() const { return GetTargetPosition(horizontalIndex_, verticalIndex_); }
  [[nodiscard]] Vector2 GetTargetPosition(int horizontalIndex, int verticalIndex) const;

  void OnFinishSnap() { Report(FinishSnapAction); }
  void OnInitialize() { Report(InitializeAction); }

 private:
  void Start() override;
  void OnDisable() override { dragging_ = false; }
  void Update() override;
  /// It follows the drags that the scroll view takes.
  [[nodiscard]] bool WantsDrag(const Engine::PointerEvent&) const override { return false; }
  void OnBeginDrag(const Engine::PointerEvent&) override;
  void OnEndDrag(const Engine::PointerEvent&) override;

  [[nodiscard]] IScrollRectValue& View() const { return Object().Require<IScrollRectValue>(); }
  void CheckPage();
  [[nodiscard]] bool HasArrived(Vector2 position) const {
    return (position - targetPosition_).SqrMagnitude() < sqrSmoothDistance_;
  }
  void Arrive();
  void Report(PageAction action) const;

  Engine::Field<int> horizontalContentsNum_{this, "horizontalContentsNum", 1};
  Engine::Field<int> verticalContentsNum_{this, "verticalContentsNum", 1};
  int horizontalIndex_ = 0;
  int verticalIndex_ = 0;
  Vector2 perPage_;
  /// How far a drag must go to turn a page.
  Vector2 pagerDistance_;
  Vector2 targetPosition_;
  /// Where the last drag began.
  Vector2 inPosition_;
  float sqrSmoothDistance_ = 0;
  bool dragging_ = false;
  /// A drag has ended, and its page is still to be reported.
  bool isSnapable_ = false;
};

}  // namespace Vorlan::App::ScrollRect
