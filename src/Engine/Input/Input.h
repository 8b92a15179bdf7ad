#pragma once

#include <deque>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "Core/Math.h"

namespace Vorlan::Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame, in screen pixels from the bottom left. The mouse is finger 0 while its button is down.
struct Touch {
  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  Vector2 position;
  Vector2 delta;

  [[nodiscard]] bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// The keys that the game knows. The host maps the platform's keys and shortcuts onto them: Escape is `Back`.
enum class Key { Back, Enter, Backspace, Delete, Left, Right, Home, End, SelectAll, Copy, Cut, Paste, P };

struct KeyPress {
  Key key;
  bool shift = false;
};

/// Text from the keyboard. While `composing`, it is what the input method shows so far, and replaces the last such text.
struct TypedText {
  std::string text;
  bool composing = false;
};

using KeyboardEvent = std::variant<KeyPress, TypedText>;

/// The state of fingers, wheel and keys, which stays the same throughout a frame. The host, or a test, reports what
/// happens; it takes effect at the start of the next frame. There is one at a time, inside the `EventSystem`.
class Input {
 public:
  void PointerDown(Vector2 position, int finger = 0) { reports_.push_back({finger, TouchPhase::Began, position}); }
  void PointerMove(Vector2 position, int finger = 0) { reports_.push_back({finger, TouchPhase::Moved, position}); }
  void PointerUp(Vector2 position, int finger = 0) { reports_.push_back({finger, TouchPhase::Ended, position}); }
  /// The system took the touch away, as when the window loses the focus.
  void PointerCancel(int finger = 0) { reports_.push_back({finger, TouchPhase::Canceled}); }
  /// In notches; a positive y is towards the top, a positive x towards the right.
  void Wheel(Vector2 notches) { nextWheel_ += notches; }
  void KeyDown(Key key, bool shift = false) { nextKeyboard_.emplace_back(KeyPress{key, shift}); }
  void Text(std::string text) { nextKeyboard_.emplace_back(TypedText{std::move(text)}); }
  void Composition(std::string text) { nextKeyboard_.emplace_back(TypedText{std::move(text), true}); }

  /// The fingers on the screen, oldest first, and those that left it in this frame.
  [[nodiscard]] std::span<const Touch> Touches() const { return touches_; }
  /// Null when no finger touches.
  [[nodiscard]] const Touch* FirstTouch() const { return touches_.empty() ? nullptr : &touches_.front(); }
  /// Where the mouse, or finger 0, was last seen.
  [[nodiscard]] Vector2 PointerPosition() const { return pointer_; }
  [[nodiscard]] Vector2 WheelDelta() const { return wheel_; }
  /// Whether the key went down in this frame, and no text field took it.
  [[nodiscard]] bool WasPressed(Key key) const;

 private:
  friend class EventSystem;

  void Advance();
  bool Apply(const Touch& report);

  std::deque<Touch> reports_;
  std::vector<Touch> touches_;
  Vector2 pointer_;
  Vector2 wheel_;
  Vector2 nextWheel_;
  std::vector<KeyboardEvent> keyboard_;
  std::vector<KeyboardEvent> nextKeyboard_;
};

}  // namespace Vorlan::Engine
