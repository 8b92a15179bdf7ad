#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string_view>

#include "Engine/Host/Host.h"
#include "Support/Screen/Sight.h"

namespace Vorlan::Testing {

/// Plays in simulated time as a player would: through real pointer and key events, on what can be seen and reached. It waits for
/// its targets (see `Sight`; "50%,20%" from the top left is one too), and throws when its patience runs out.
class Robot {
 public:
  /// In simulated seconds.
  static constexpr float Patience = 20;

  /// Runs one frame of the host; a benchmark's may also draw it and time it.
  using Frame = std::function<void(Engine::Host&)>;

  explicit Robot(Engine::Host& host, Frame frame = {}) : host_(host), frame_(std::move(frame)) {}

  /// The server's word on whether it is still working on an answer, which the wait for the network counts as progress: for
  /// `mostWork` of the wall's time in one frame at most, after which the step fails, as the server is stuck.
  void WatchServer(std::function<bool()> isAnswering, std::chrono::seconds mostWork = std::chrono::minutes(2)) {
    isServerAnswering_ = std::move(isAnswering);
    mostServerWork_ = mostWork;
  }

  /// Each frame first waits for the network and the worker threads, so that a run does not depend on the machine's speed.
  void Step(int frames = 1);
  void StepSeconds(float seconds);
  /// Runs frames until `condition` holds; false if it does not within `seconds`.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float seconds = Patience);

  /// Runs frames until no content is being loaded and the pictures that came are shown, so that a screen that has just opened is
  /// complete; false if loads are still on their way after `seconds`.
  bool Settle(float seconds);

  Engine::SceneObject& Wait(std::string_view target, float seconds = Patience);
  void WaitGone(std::string_view target, float seconds = Patience);
  /// Waits until the target, or a label below it, reads `text`.
  void WaitText(std::string_view target, std::string_view text, float seconds = Patience);
  /// Where the target could be tapped now.
  [[nodiscard]] static std::optional<Vector2> PointOf(std::string_view target);

  void Tap(std::string_view target) { TapAt(Aim(target)); }
  void Hold(std::string_view target, float seconds) { TapAt(Aim(target), seconds); }
  /// `to` need only be visible, and only once the drag is under way.
  void Drag(std::string_view from, std::string_view to);
  /// Drags across the target so that its content moves on in `direction`, with (0, -1) for further down.
  void Scroll(std::string_view target, Vector2 direction);
  /// Replaces the text of the field that has the focus, and submits it.
  void Type(std::string_view text);
  void Press(Engine::Key key);

  void TapAt(Vector2 point, float seconds = 0);
  void DragBetween(Vector2 from, Vector2 to);
  /// Waits until the target can be reached and has come to rest, and gives the point of the screen to touch it at.
  Vector2 Aim(std::string_view target);

 private:
  void Slide(Vector2 from, Vector2 to);
  void Release(Vector2 point);

  Engine::Host& host_;
  Frame frame_;
  std::function<bool()> isServerAnswering_;
  std::chrono::seconds mostServerWork_{};
};

}  // namespace Vorlan::Testing
