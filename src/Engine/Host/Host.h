#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "Core/Ambient.h"
#include "Core/FrameLoop.h"
#include "Engine/Device/Platform.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Host/Window.h"
#include "Engine/Input/Clipboard.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Scene/Stage.h"

namespace Vorlan::Engine {

struct HostOptions {
  Display display = Display::Offscreen;
  Vector2 size = Screen::ReferenceSize;
  std::filesystem::path dataFolder;
  /// The window's, by which its last frame stays for pictures being made.
  Window::Clock clock = &std::chrono::steady_clock::now;
};

/// Reads "1334x750"; none for anything else, or for a size that no window can have.
[[nodiscard]] std::optional<Vector2> ParseScreenSize(std::string_view text);
/// For command lines: what is wrong with such a text, or an empty one.
[[nodiscard]] std::string CheckScreenSize(const std::string& text);

/// The whole engine: the frame loop, the device's services, the scenes, the input and the window. A program makes one, puts its
/// first scene on the stage and calls `Run`; a test calls `Step`. Offscreen, it opens no graphics device until the first
/// screenshot.
class Host : public Ambient<Host> {
 public:
  explicit Host(const HostOptions& options);

  /// Runs and shows frames in real time until the application quits. While the window is minimised, none run.
  void Run();
  /// Runs one frame of this length, and draws nothing.
  void Step(float seconds = FrameLoop::StandardDelta) { loop_.Step(seconds); }
  /// Draws the scenes as they are now.
  [[nodiscard]] Bitmap Screenshot();
  /// Shows the scenes as `Run` does after each frame, on an offscreen device if there is no window; answers whether it drew.
  bool Show();
  /// Whether the last `Show` kept the frame before it on the screen for pictures still being made.
  [[nodiscard]] bool IsHoldingFrame() const { return window_ && window_->IsHolding(); }

  [[nodiscard]] int TargetFrameRate() const { return targetFrameRate_; }
  /// Zero or less leaves the pace to the display.
  void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

 private:
  /// The window, opened offscreen if there is none yet; the stage draws with its pictures.
  Window& OpenWindow();

  std::unique_ptr<Window> window_;
  Window::Clock clock_;  ///< For an offscreen window opened later.
  FrameLoop loop_;
  Platform platform_;
  EventSystem events_;  ///< Before the stage, whose text fields give up the focus as they go.
  Stage stage_;
  std::unique_ptr<Clipboard> clipboard_;  ///< The system's, with a window: made with the host, so that a game finds it.
  int targetFrameRate_ = 60;
};

}  // namespace Vorlan::Engine
