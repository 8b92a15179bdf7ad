/*
 * Fits the interface to the screen. The detectioner compares the screen's size each frame and
 * publishes a snapshot when it differs; adjusters answer by rescaling their canvas. Safe area
 * panels don't subscribe: they check the size themselves in the late update and convert the safe
 * area from pixels to canvas units.
 */
#include "ZqLibrary/FullScreen/FullScreen.h"

#include "Engine/Graphics/Screen.h"

namespace Vorlan::ZqLibrary::FullScreen {

using namespace Engine;

VORLAN_COMPONENT(ScreenSizeDetectioner);
VORLAN_COMPONENT(CanvasScalerAdjuster);
VORLAN_COMPONENT(SafeAreaPanel);

void ScreenSizeDetectioner::UpdateScreenSize() {
  const Rect safeArea = Screen::SafeArea();
  // Stored before it is published, so a subscriber that asks for Current sees the same screen.
  current_ = {Screen::Aspect(), Screen::Size(), safeArea.width / safeArea.height, safeArea};
  updated_.OnNext(current_);
}

void ScreenSizeDetectioner::Update() {
  if (Screen::Size() != current_.ScreenSize) UpdateScreenSize();
}

void CanvasScalerAdjuster::Awake() {
  ScreenSizeDetectioner& detectioner = ScreenSizeDetectioner::Instance(GetStage());
  detectioner.OnUpdatedScreen().Subscribe(lifetime_, [this](const UpdatedScreen& screen) { Adjust(screen); });
  // Notices come only with a change, so the present screen has to be applied by hand.
  Adjust(detectioner.Current());
}

void CanvasScalerAdjuster::Adjust(const UpdatedScreen& screen) {
  constexpr float MatchWidth = 0;
  constexpr float MatchHeight = 1;
  // With a 16:9 base (1.78), a 4:3 screen (1.33) counts as taller: matching the width keeps the
  // whole layout in view, while with isAllInCanvas false the height is matched and the sides run
  // over. On a 2:1 screen the two choices swap.
  Object().Require<Canvas>().SetMatch(isAllInCanvas_ == IsTallerThanTargetScreen(screen.AspectRate) ? MatchWidth : MatchHeight);
}

Rect SafeAreaCalculator::GetSafeAreaForCanvas(Canvas& canvas) {
  canvas.FitToScreen();
  // Canvas units for each pixel, read after the fit so that the size is current. A canvas 1920
  // wide on 960 pixels gives 2, so a safe area starting at pixel 40 starts at unit 80.
  const float scale = canvas.Object().Size().x / Screen::Size().x;
  return Rect::FromMinMax(Screen::SafeArea().Min() * scale, Screen::SafeArea().Max() * scale);
}

// After the updates, in which an adjuster may have rescaled the canvas.
void SafeAreaPanel::LateUpdate() {
  // Stores the new size and compares the old one in a single step, so the layout below runs once
  // for each change.
  if (std::exchange(screenSize_, Screen::Size()) == Screen::Size()) return;
  const Rect area = SafeAreaCalculator::GetSafeAreaForCanvas(Handle(Object().GetComponentInParent<Canvas>())->Root());
  Object().SetAnchors({}, {});
  Object().SetPivot({});
  Object().SetAnchoredPosition(area.Min());
  Object().SetSizeDelta(area.Size());
}

}  // namespace Vorlan::ZqLibrary::FullScreen
