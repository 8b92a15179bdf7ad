#include "Debug/Tools/FpsMonitor.h"

#include <algorithm>

#include "Core/FrameLoop.h"
#include "Core/Log.h"
#include "Engine/Device/SystemInfo.h"
#include "Engine/Input/Input.h"

namespace Vorlan::Debug::Tools {

VORLAN_COMPONENT(FpsMonitor);

namespace {

constexpr std::int64_t Kilobytes(std::int64_t bytes) { return bytes / 1024; }
constexpr std::int64_t Megabytes(std::int64_t bytes) { return bytes / 1024 / 1024; }
double Percent(std::int64_t part, std::int64_t whole) {
  return whole > 0 ? 100.0 * static_cast<double>(Kilobytes(part)) / static_cast<double>(Kilobytes(whole)) : 0;
}

}  // namespace

void FpsMonitor::Start() { outer_->SetActive(isDebug_); }

void FpsMonitor::Update() {
  const auto touches = Engine::Input::Current().Touches();
  if (touches.size() == 5 && !isToggling_ && std::ranges::none_of(touches, &Engine::Touch::IsOver)) {
    isToggling_ = true;
    Toggle();
  }
  if (touches.size() <= 4) isToggling_ = false;
  if (!isDebug_) return;
  ++tick_;
  elapsed_ += FrameLoop::Current().DeltaTime();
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
