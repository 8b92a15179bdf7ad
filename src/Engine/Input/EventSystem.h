#pragma once

#include <functional>
#include <map>
#include <vector>

#include "Core/Ambient.h"
#include "Core/FrameLoop.h"
#include "Core/Lifetime.h"
#include "Core/Log.h"
#include "Core/Reactive/Stream.h"
#include "Engine/Input/Clipboard.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/PointerEvent.h"

namespace Vorlan::Engine {

/// A component that takes the keyboard while it has the focus.
class IFocusable {
 public:
  virtual void OnKeyboard(const KeyboardEvent& event) = 0;
  virtual void OnFocusLost() = 0;
  /// In screen pixels; the input method shows its candidates beside it.
  [[nodiscard]] virtual Rect CaretOnScreen() = 0;

 protected:
  ~IFocusable() = default;
};

/// Turns the input into events on scene objects, at the start of each frame. There is one at a time: the engine's host,
/// or a test, owns it and makes it after the `Stage`.
class EventSystem : public Ambient<EventSystem> {
 public:
  /// How far a finger moves before its press becomes a drag, in screen pixels.
  static constexpr float DragThreshold = 10;
  static constexpr float DoubleClickSeconds = 0.3F;

  /// Handles the pointer at the start of each frame of `loop`.
  explicit EventSystem(const FrameLoop& loop);
  ~EventSystem();

  [[nodiscard]] Input& GetInput() { return input_; }
  /// The text that its text fields copy and paste: the system's where the host has handed it one, else its own in memory.
  [[nodiscard]] Clipboard& GetClipboard() { return system_ ? *system_ : clipboard_; }
  void SetClipboard(Clipboard* system) { system_ = system; }

  /// While it is off no events are sent, and the presses under way end without a click. `Input` still follows the fingers.
  [[nodiscard]] bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  /// For as long as `lifetime` lasts, only objects that `accepts` can be pressed, clicked or scrolled. It is asked about
  /// the object whose handler would take the press, or else the one that was hit.
  void AddFilter(Lifetime& lifetime, std::function<bool(SceneObject&)> accepts);

  /// Gives the drag of `event` to the handlers of `target`, as if it had begun there. Call it while handling that drag.
  void PassDrag(const PointerEvent& event, SceneObject& target);

  /// The object of each button or toggle that takes a click, before it acts on it.
  [[nodiscard]] Stream<SceneObject*> OnControlUsed() const { return controlUsed_; }
  void ReportControlUsed(SceneObject& control) { controlUsed_.OnNext(&control); }

  /// Everything under a point of the screen, topmost first.
  [[nodiscard]] std::vector<RaycastHit> RaycastAll(Vector2 screenPoint) const;
  [[nodiscard]] RaycastHit Raycast(Vector2 screenPoint) const;
  [[nodiscard]] bool IsOverUi(Vector2 screenPoint) const { return Raycast(screenPoint).isUi; }

  /// Null when nothing takes the keyboard; the host switches the platform's text input on and off by it.
  [[nodiscard]] IFocusable* Focus() const { return focus_.Get(); }
  void SetFocus(IFocusable* focus);

  /// The nearest of `object` and its ancestors with an enabled `Handler` that satisfies `test`.
  template <class Handler>
  static SceneObject* FindHandler(SceneObject* object, const std::function<bool(Handler&)>& test = {}) {
    for (; object; object = object->Parent()) {
      for (const Handle<Handler>& handler : HandlersOf<Handler>(*object)) {
        if (!test || test(*handler)) return object;
      }
    }
    return nullptr;
  }

  /// Sends an event of the caller's own making to the nearest handlers: `Bubble(object, &IPressHandler::OnPointerClick, event)`.
  template <class Handler>
  static void Bubble(SceneObject* object, void (Handler::*callback)(const PointerEvent&), const PointerEvent& event) {
    Send(FindHandler<Handler>(object), callback, event);
  }

 private:
  struct Press {
    PointerEvent event;
    Handle<SceneObject> hit;
    Handle<SceneObject> pressed;
    Handle<SceneObject> dragged;
    bool moved = false;
  };

  struct Filter {
    Lifetime::Token token;
    std::function<bool(SceneObject&)> accepts;
  };

  template <class Handler>
  static std::vector<Handle<Handler>> HandlersOf(SceneObject& object) {
    std::vector<Handle<Handler>> handlers;
    for (const auto& component : object.Components()) {
      auto* handler = dynamic_cast<Handler*>(component.get());
      if (handler && component->IsActiveAndEnabled() && handler->TakesPointer()) handlers.emplace_back(handler);
    }
    return handlers;
  }

  template <class Handler>
  static void Send(SceneObject* object, void (Handler::*callback)(const PointerEvent&), const PointerEvent& event) {
    if (!object) return;
    for (const Handle<Handler>& handler : HandlersOf<Handler>(*object)) {
      if (handler) Contain([&] { (*handler.*callback)(event); });
    }
  }

  void Process();
  void Begin(const Touch& touch);
  void Move(Press& press, const Touch& touch);
  void End(int finger, bool released);
  void TurnWheel();
  void DeliverKeyboard();
  [[nodiscard]] bool Accepts(SceneObject* hit) const;

  const FrameLoop& loop_;
  Input input_;
  Clipboard clipboard_;
  Clipboard* system_ = nullptr;
  bool enabled_ = true;
  std::map<int, Press> presses_;
  std::vector<Filter> filters_;
  Handle<IFocusable> focus_;
  Handle<SceneObject> lastPressed_;
  double lastPressTime_ = 0;
  int clickCount_ = 0;
  Subject<SceneObject*> controlUsed_;
  Lifetime lifetime_;
};

}  // namespace Vorlan::Engine
