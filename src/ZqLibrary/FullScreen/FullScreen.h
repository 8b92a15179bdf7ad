#pragma once

#include "Engine/Ui/Canvas.h"
#include "ZqLibrary/Utilities/SingletonComponent.h"

namespace Vorlan::ZqLibrary::FullScreen {

/// The screen at one moment, in pixels; an aspect rate is the width over the height.
struct UpdatedScreen {
  float AspectRate = 0;
  Vector2 ScreenSize;
  float SafeAreaAspectRate = 0;
  Rect SafeArea;
};

/// Notices when the screen's size changes. A change of the safe area alone goes unseen.
class ScreenSizeDetectioner final : public Utilities::SingletonComponent<ScreenSizeDetectioner> {
 public:
  [[nodiscard]] const UpdatedScreen& Current() const { return current_; }
  [[nodiscard]] Stream<UpdatedScreen> OnUpdatedScreen() const { return updated_; }
  void UpdateScreenSize();

 private:
  void Awake() override { UpdateScreenSize(); }
  void Update() override;

  UpdatedScreen current_;
  Subject<UpdatedScreen> updated_;
};

/// Scales its object's canvas so that all of the reference layout is in view or, with `isAllInCanvas="false"`, so that the layout
/// covers the screen.
class CanvasScalerAdjuster final : public Engine::Component {
 public:
  [[nodiscard]] float BaseAspectRate() const { return baseAspect_->x / baseAspect_->y; }
  [[nodiscard]] bool IsTallerThanTargetScreen(float aspectRate) const { return aspectRate <= BaseAspectRate(); }
  void Adjust(const UpdatedScreen& screen);

 private:
  void Awake() override;

  Engine::Field<bool> isAllInCanvas_{this, "isAllInCanvas", true};
  Engine::Field<Vector2> baseAspect_{this, "baseAspect", {16, 9}};
};

namespace SafeAreaCalculator {

/// In the canvas's units, from its bottom left.
[[nodiscard]] Rect GetSafeAreaForCanvas(Engine::Canvas& canvas);

}  // namespace SafeAreaCalculator

/// Keeps its object, a child of something that fills a canvas, within the safe area.
class SafeAreaPanel final : public Engine::Component {
 public:
  /// The screen that it was last fitted to.
  [[nodiscard]] Vector2 CurrentScreenSize() const { return screenSize_; }
  [[nodiscard]] float CurrentAspectRate() const { return screenSize_.y > 0 ? screenSize_.x / screenSize_.y : 0; }

 private:
  void LateUpdate() override;

  Vector2 screenSize_;
};

}  // namespace Vorlan::ZqLibrary::FullScreen
