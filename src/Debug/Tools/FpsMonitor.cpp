/*
 * Counts frames and their time while the box is shown, and rewrites its text with averages and
 * memory figures about twice a second. Start lays the box out once and hides it, Update watches
 * for the five-finger tap and feeds the counters, and Refresh turns them into text and starts them
 * anew.
 */
#include "Debug/Tools/FpsMonitor.h"

#include <algorithm>

#include "Core/FrameLoop.h"
#include "Core/Log.h"
#include "Engine/Device/SystemInfo.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Ui/Canvas.h"

namespace Vorlan::Debug::Tools {

VORLAN_COMPONENT(FpsMonitor);

namespace {

constexpr std::int64_t Kilobytes(std::int64_t bytes) { return bytes / 1024; }
constexpr std::int64_t Megabytes(std::int64_t bytes) { return bytes / 1024 / 1024; }
// A whole of zero gives 0 instead of a division by zero; 512 MB of 2048 MB gives 25.
double Percent(std::int64_t part, std::int64_t whole) {
  return whole > 0 ? 100.0 * static_cast<double>(Kilobytes(part)) / static_cast<double>(Kilobytes(whole)) : 0;
}

}  // namespace

void FpsMonitor::Start() {
  Place();
  outer_->SetActive(isDebug_);
}

// The box is laid out in screen pixels, beside what the safe area leaves at the sides, whatever the canvas's scale.
void FpsMonitor::Place() {
  // At a scale factor of 2 a pixel is half a unit, so the 450 pixel width becomes 225 units.
  const float unitsAPixel = 1 / Object().Require<Engine::Canvas>().ScaleFactor();
  const auto units = [unitsAPixel](float x, float y) { return Vector2{x, y} * unitsAPixel; };
  Engine::SceneObject& box = *outer_;
  box.SetAnchors({0, 1}, {0, 1});
  box.SetPivot({0, 1});
  // On a screen 2400 wide with a safe area of 2200, the box starts at 200 + 10 = 210 pixels. The y
  // is negative because the anchor is the top edge.
  box.SetAnchoredPosition(units(Engine::Screen::Width() - Engine::Screen::SafeArea().width + MARGIN_X, -MARGIN_Y));
  box.SetSizeDelta(units(GUI_WIDTH, GUI_HEIGHT));
  Engine::SceneObject& text = inner_->Object();
  text.SetAnchors({}, {1, 1});
  text.SetOffsets(units(INNER_X, INNER_Y), -units(INNER_X, INNER_Y));
  inner_->SetFontSize(FontSize * unitsAPixel);
}

void FpsMonitor::Update() {
  const auto touches = GetStage().Events().GetInput().Touches();
  // isToggling_ lets one tap toggle once, however many frames the five fingers stay down; it is
  // released when four or fewer remain. This check comes before the isDebug_ return, or a hidden
  // monitor could not be opened again.
  if (touches.size() == 5 && !isToggling_ && std::ranges::none_of(touches, &Engine::Touch::IsOver)) {
    isToggling_ = true;
    Toggle();
  }
  if (touches.size() <= 4) isToggling_ = false;
  if (!isDebug_) return;
  ++tick_;
  elapsed_ += Loop().DeltaTime();
  if (elapsed_ >= RefreshSeconds) Refresh();
}

void FpsMonitor::Toggle() {
  isDebug_ = !isDebug_;
  tick_ = 0;
  elapsed_ = 0;
  outer_->SetActive(isDebug_);
}

// The managed heap of the first line is the allocator's memory in use against what it holds; the total is what it holds
// against the machine's memory.
void FpsMonitor::Refresh() {
  // An average over the whole interval: 30 frames in 0.5 seconds give 60. Update calls this only
  // once elapsed_ has reached RefreshSeconds, so the divisor is not zero.
  fps_ = static_cast<float>(tick_) / elapsed_;
  tick_ = 0;
  elapsed_ = 0;
  const Engine::MemoryUse memory = Engine::MemoryUse::Read();
  const std::int64_t system = static_cast<std::int64_t>(Engine::SystemInfo::Read().SystemMemoryMegabytes) * 1024 * 1024;
  memo_ = fmt::format("fps : {:.2f}\nheap:{}/{} mb({:.1f}%)\ntotal:{}/{} mb({:.1f}%)\n5本指タップで非表示", fps_,
                      Megabytes(memory.Allocated), Megabytes(memory.Reserved), Percent(memory.Allocated, memory.Reserved),
                      Megabytes(memory.Reserved), Megabytes(system), Percent(memory.Reserved, system));
  inner_->SetText(memo_);
}

}  // namespace Vorlan::Debug::Tools
