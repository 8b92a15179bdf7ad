#pragma once

#include "Engine/Input/Clipboard.h"

namespace Vorlan::Engine {

class Input;
class Window;

/// The desktop's clipboard. It needs a window.
class SystemClipboard final : public Clipboard {
 public:
  [[nodiscard]] std::string Text() const override;
  void SetText(const std::string& text) override;
};

/// Passes what the system has reported since the last call to `input` and the application, and lets the input method follow
/// the focus. The mouse is a finger, Escape the back key, minimising the pause and closing the window the end.
void PumpSystemEvents(Window& window, Input& input);

}  // namespace Vorlan::Engine
