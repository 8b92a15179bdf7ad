#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Owned.h"
#include "Engine/Graphics/RasterStore.h"

struct SDL_Renderer;
struct SDL_Window;

namespace Vorlan::Engine {

enum class Display {
  Window,     ///< On the desktop.
  Offscreen,  ///< Needs no display; frames are drawn only to be captured.
};

/// The platform's window and graphics device, with the textures in it. Failing to get either is an error.
class Window final : private ITextureFactory {
 public:
  using Painter = std::function<void(DrawList&)>;
  /// What the time is, by which the last frame stays for pictures: the system's steady clock, or one that a test steps.
  using Clock = std::chrono::steady_clock::time_point (*)();

  Window(Display display, Vector2 size, Clock clock = &std::chrono::steady_clock::now);
  ~Window() override;

  /// In pixels.
  [[nodiscard]] Vector2 Size() const;
  /// The pixels to each of the points in which the system measures the window.
  [[nodiscard]] float Density() const;
  /// From the system's pointer coordinates to screen pixels, y up.
  [[nodiscard]] Vector2 ToScreen(int x, int y) const;

  /// A frame that looks like the last one is not drawn again, so a screen at rest costs no power. Nor is one whose new pictures
  /// are still being made aside, for up to `MostHeld`: the last whole frame stays meanwhile, and the game goes on rather than
  /// waiting for them. Answers whether it drew.
  bool Show(const Painter& paint);
  /// The longest that the last frame stays for pictures being made, by its clock. Past it, a frame waits for them.
  static constexpr std::chrono::milliseconds MostHeld{250};
  /// Whether the last `Show` kept the frame before it for pictures still being made.
  [[nodiscard]] bool IsHolding() const { return heldSince_.has_value(); }
  /// Gives the device the last frame's triangles once more: its own share of a frame's cost.
  void Repeat();
  /// Has the next frame drawn in any case, since the system may have spoilt the last.
  void Invalidate() { shown_.reset(); }
  [[nodiscard]] Bitmap Capture(Vector2 size, const Painter& paint);
  void ForgetTextures() { textures_.Clear(); }
  /// The rasters it draws with, which it hands to the stage that it shows.
  [[nodiscard]] RasterStore& Pictures() { return textures_; }
  /// The bits of the drawing surface's depth buffer, as the device made it: none.
  [[nodiscard]] int DepthBits() const;
  /// Takes the window off the screen, as the app ends.
  void Hide();

 private:
  /// Keeps the platform's video system running.
  struct VideoSystem {
    explicit VideoSystem(Display display);
    VideoSystem(const VideoSystem&) = delete;
    ~VideoSystem();
  };

  static void Close(SDL_Window* window);
  static void Release(SDL_Renderer* renderer);

  std::unique_ptr<Texture> CreateTexture(int width, int height) override;
  void Submit(const std::vector<DrawList::Batch>& batches);

  VideoSystem video_;
  Display display_;
  Owned<SDL_Window, Close> window_;
  Owned<SDL_Renderer, Release> renderer_;
  RasterStore textures_{*this};
  std::optional<std::vector<DrawList::Batch>> shown_;
  Clock clock_;
  /// Since when the last frame has stayed for pictures being made.
  std::optional<std::chrono::steady_clock::time_point> heldSince_;
};

}  // namespace Vorlan::Engine
