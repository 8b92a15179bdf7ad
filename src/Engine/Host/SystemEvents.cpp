/*
 * Carries SDL's events to the game's input, application state and window, and backs the clipboard
 * with the system's. Each pump first fits SDL's text input to the focused element, then empties
 * the queue, sending events to a handler by their type.
 */
#include "Engine/Host/SystemEvents.h"

#include <SDL.h>

#include "Engine/Device/Application.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Host/Window.h"
#include "Engine/Input/EventSystem.h"

namespace Vorlan::Engine {
namespace {

struct Binding {
  SDL_Keycode code;
  Key key;
  bool control = false;
};

constexpr Binding Bindings[] = {
    {SDLK_ESCAPE, Key::Back},         {SDLK_AC_BACK, Key::Back},  {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter},
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},
    {SDLK_HOME, Key::Home},           {SDLK_END, Key::End},       {SDLK_p, Key::P},           {SDLK_a, Key::SelectAll, true},
    {SDLK_c, Key::Copy, true},        {SDLK_x, Key::Cut, true},   {SDLK_v, Key::Paste, true},
};

void OnKey(const SDL_KeyboardEvent& event, Input& input) {
  const bool control = (event.keysym.mod & KMOD_CTRL) != 0;
  for (const Binding& binding : Bindings) {
    // Control must match exactly: Ctrl+A selects all, while a plain A or Ctrl+P matches no
    // binding.
    if (binding.code != event.keysym.sym || binding.control != control) continue;
    // A held Escape must not close one screen after another.
    if (!event.repeat || binding.key != Key::Back) input.KeyDown(binding.key, (event.keysym.mod & KMOD_SHIFT) != 0);
  }
}

void OnButton(const SDL_MouseButtonEvent& event, const Window& window, Input& input) {
  if (event.button != SDL_BUTTON_LEFT) return;
  if (event.state == SDL_PRESSED) {
    input.PointerDown(window.ToScreen(event.x, event.y));
  } else {
    input.PointerUp(window.ToScreen(event.x, event.y));
  }
}

void OnWindow(const SDL_WindowEvent& event, Input& input) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // The release may never arrive once the focus is gone, so a press is cancelled rather than
      // left held.
      return input.PointerCancel();
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      // `Host::Run` keeps pumping events while paused, which is how the restoring event gets
      // through to resume it.
      return Application::Current().SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      return Application::Current().SetPaused(false);
    default:
      return;
  }
}

void Dispatch(const SDL_Event& event, Window& window, Input& input) {
  switch (event.type) {
    case SDL_QUIT:
      return Application::Current().Quit();
    case SDL_WINDOWEVENT:
      // Comes before `OnWindow` so that it also covers events ignored there, such as an exposure.
      window.Invalidate();
      return OnWindow(event.window, input);
    case SDL_RENDER_DEVICE_RESET:
      return window.ForgetTextures();
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return OnButton(event.button, window, input);
    case SDL_MOUSEMOTION:
      return input.PointerMove(window.ToScreen(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
      return input.Wheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_KEYDOWN:
      return OnKey(event.key, input);
    case SDL_TEXTINPUT:
      return input.Text(event.text.text);
    case SDL_TEXTEDITING:
      return input.Composition(event.edit.text);
    case SDL_TEXTEDITING_EXT:
      // SDL allocates this longer text and leaves its receiver to free it, unlike the short form,
      // which lies inside the event. `Owned` frees it once `Composition` returns.
      return input.Composition(Owned<char, SDL_free>(event.editExt.text).get());
    default:
      return;
  }
}

void FollowFocus(const Window& window) {
  IFocusable* focus = EventSystem::Current().Focus();
  if (!focus) {
    // Asking first limits starts and stops to real changes, as this runs at every pump.
    if (SDL_IsTextInputActive()) SDL_StopTextInput();
    return;
  }
  const Rect caret = focus->CaretOnScreen();
  const float density = window.Density();
  // SDL measures from the top down in window units, the screen from the bottom up in pixels. With
  // a height of 750, a caret top of 700 and a density of 2, y is 25.
  SDL_Rect area{RoundToInt(caret.x / density), RoundToInt((Screen::Size().y - caret.Max().y) / density), 1,
                RoundToInt(caret.height / density)};
  SDL_SetTextInputRect(&area);
  if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

}  // namespace

// The string is copied out before `Owned` frees SDL's buffer at the end of the statement.
std::string SystemClipboard::Text() const { return Owned<char, SDL_free>(SDL_GetClipboardText()).get(); }

void SystemClipboard::SetText(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

void PumpSystemEvents(Window& window, Input& input) {
  // Runs once before the queue is read, so a focus moved by these events reaches SDL at the next
  // pump.
  FollowFocus(window);
  for (SDL_Event event; SDL_PollEvent(&event);) Dispatch(event, window, input);
}

}  // namespace Vorlan::Engine
