#include "Engine/Host/Host.h"

#include <chrono>
#include <thread>

#include "Core/Text.h"
#include "Engine/Graphics/Drawable.h"
#include "Engine/Host/SystemEvents.h"

namespace Vorlan::Engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

/// After a stall the game skips no more than this, in seconds.
constexpr float LongestFrame = 0.1f;
constexpr std::chrono::milliseconds PausedPollInterval(50);
constexpr int MinSide = 200;
constexpr int MaxSide = 8192;

/// A little short of the target, so that it never fights a display of the same rate. The display paces only frames that it shows.
Seconds LeastFrameLength(int targetFrameRate, bool shown) {
  if (targetFrameRate > 0) return Seconds(0.97f / static_cast<float>(targetFrameRate));
  return Seconds(shown ? 0 : FrameLoop::StandardDelta);
}

}  // namespace

std::optional<Vector2> ParseScreenSize(std::string_view text) {
  const auto [first, second] = Text::Cut(text, "x");
  const int width = Text::ParseNumber<int>(first).value_or(0);
  const int height = Text::ParseNumber<int>(second).value_or(0);
  if (std::min(width, height) < MinSide || std::max(width, height) > MaxSide) return std::nullopt;
  return Vector2{static_cast<float>(width), static_cast<float>(height)};
}

std::string CheckScreenSize(const std::string& text) {
  return ParseScreenSize(text) ? "" : fmt::format("expected a size such as 1334x750, with sides from {} to {}", MinSide, MaxSide);
}

Host::Host(const HostOptions& options)
    : window_(options.display == Display::Window ? std::make_unique<Window>(options.display, options.size, options.clock)
                                                 : nullptr),
      clock_(options.clock),
      platform_(loop_, options.dataFolder),
      events_(loop_),
      stage_(loop_, &events_) {
  platform_.Attach(stage_);
  Screen::Set(window_ ? window_->Size() : options.size);
  if (!window_) return;
  clipboard_ = std::make_unique<SystemClipboard>();
  events_.SetClipboard(clipboard_.get());
  // What the stage's views draw and ready ahead is made for the window that shows them.
  stage_.SetPictures(&window_->Pictures());
}

void Host::Run() {
  if (!window_) Fail("An offscreen host is stepped by hand.");
  platform_.ConnectToDesktop();
  const Application& application = Application::Current();
  for (auto previous = Clock::now(); !application.IsQuitting();) {
    const auto start = Clock::now();
    const Seconds elapsed = start - std::exchange(previous, start);
    PumpSystemEvents(*window_, events_.GetInput());
    if (application.IsPaused() || application.IsQuitting()) {
      std::this_thread::sleep_for(PausedPollInterval);
      continue;
    }
    if (window_->Size() != Screen::Size()) Screen::Set(window_->Size());
    Step(std::min(elapsed.count(), LongestFrame));
    const bool drew = Show();
    std::this_thread::sleep_for(LeastFrameLength(targetFrameRate_, drew) - (Clock::now() - start));
  }
  // At once, while the game is taken down and the last saved files are written.
  window_->Hide();
}

Window& Host::OpenWindow() {
  if (!window_) {
    window_ = std::make_unique<Window>(Display::Offscreen, Screen::Size(), clock_);
    stage_.SetPictures(&window_->Pictures());
  }
  return *window_;
}

Bitmap Host::Screenshot() { return OpenWindow().Capture(Screen::Size(), DrawStage); }

bool Host::Show() { return OpenWindow().Show(DrawStage); }

}  // namespace Vorlan::Engine
