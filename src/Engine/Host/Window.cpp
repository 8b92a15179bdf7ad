#include "Engine/Host/Window.h"

#include <SDL.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "Core/Log.h"
#include "Engine/Device/Application.h"
#include "Engine/Graphics/RasterUpkeep.h"

namespace Vorlan::Engine {
namespace {

constexpr int MinWidth = 480;
constexpr int MinHeight = 270;
constexpr int BytesPerPixel = 4;

using TexturePtr = Owned<SDL_Texture, SDL_DestroyTexture>;

template <class T>
T* Checked(T* made, std::string_view what) {
  if (!made) Fail("Cannot create {}: {}", what, SDL_GetError());
  return made;
}

class DeviceTexture final : public Texture {
 public:
  DeviceTexture(SDL_Renderer* renderer, int width, int height)
      : Texture(width, height),
        renderer_(renderer),
        texture_(Checked(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height),
                         "a texture")) {
    SDL_SetTextureBlendMode(Get(), Premultiplied());
    SDL_SetTextureScaleMode(Get(), SDL_ScaleModeLinear);
  }

  /// Readies the texture to be drawn as the batch asks: the device takes a texture's blending with each thing drawn, but
  /// changes its filtering at once, for all that it has yet to draw with it.
  void DrawAs(const DrawList::Batch& batch) const {
    const SDL_BlendMode blend = batch.opaque ? SDL_BLENDMODE_NONE : Premultiplied();
    if (blend != blend_) SDL_SetTextureBlendMode(Get(), blend_ = blend);
    const SDL_ScaleMode scale = batch.exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    if (scale == scale_) return;
    SDL_RenderFlush(renderer_);
    SDL_SetTextureScaleMode(Get(), scale_ = scale);
  }

  void Upload(int x, int y, const Bitmap& bitmap) override {
    const SDL_Rect area{x, y, bitmap.width, bitmap.height};
    SDL_UpdateTexture(Get(), &area, bitmap.pixels.data(), bitmap.width * BytesPerPixel);
  }

  [[nodiscard]] SDL_Texture* Get() const { return texture_.get(); }

 private:
  static SDL_BlendMode Premultiplied() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  }

  SDL_Renderer* renderer_;
  TexturePtr texture_;
  // What the device was last told, so that it is told only of changes.
  mutable SDL_BlendMode blend_ = Premultiplied();
  mutable SDL_ScaleMode scale_ = SDL_ScaleModeLinear;
};

/// Without a graphics card the device keeps its textures in this process's heap: blocks of megabytes that come and go with
/// scenes. Once one such block has been freed, the C library would take the next ones from its heap, where a page or a scenery
/// given back leaves a hole that stays resident. Blocks of their own go back to the system as soon as they are freed. From a
/// megabyte up, so that the rasters and textures of a passing effect or a screen's large pictures (a 512-pixel square and
/// more) leave no holes either; a frame's own allocations stay well below it.
void GiveLargeBlocksBack() {
#ifdef __GLIBC__
  constexpr int OwnBlockBytes = 1 << 20;
  // The heap's top is kept while it is smaller than this, so that what a frame allocates and frees does not go back and forth.
  // A megabyte holds a frame's own; the workers' drawings leave several at the top, which would stay resident through the
  // battle's largest moment, a special skill's close-up.
  constexpr int KeptTopBytes = 1 << 20;
  // Each thread would get a heap of its own, up to eight for each core, and each heap keeps what was freed in it and a top of
  // its own: the workers that come and go with bursts of drawings would each leave one behind. So all threads share two.
  constexpr int Heaps = 2;
  mallopt(M_MMAP_THRESHOLD, OwnBlockBytes);
  mallopt(M_TRIM_THRESHOLD, KeptTopBytes);
  mallopt(M_ARENA_MAX, Heaps);
#endif
}

}  // namespace

Window::VideoSystem::VideoSystem(Display display) {
  GiveLargeBlocksBack();
  const bool offscreen = display == Display::Offscreen;
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot start the video system: {}", SDL_GetError());
  // Without a desktop the library falls back on an invisible one, where a player would wait for a window in vain.
  if (!offscreen && !SDL_GetHint(SDL_HINT_VIDEODRIVER) && SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    Fail("There is no display to open a window on.");
  }
}

Window::VideoSystem::~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(Display display, Vector2 size, Clock clock) : video_(display), display_(display), clock_(clock) {
  // Nothing is drawn by depth. Without a graphics card the device drops what it has still to draw in a tile of the screen that
  // an opaque triangle wholly covers, as a modal's window covers most of the menu beneath it, but only on a surface without
  // a depth buffer, which the library would otherwise ask for.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  window_.reset(Checked(
      SDL_CreateWindow(Application::ProductName.data(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, RoundToInt(size.x),
                       RoundToInt(size.y), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
      "a window"));
  SDL_SetWindowMinimumSize(window_.get(), MinWidth, MinHeight);
  // The library's own software renderer cannot blend premultiplied pixels; Mesa's stands in where there is no graphics card.
  const Uint32 sync = display == Display::Window ? SDL_RENDERER_PRESENTVSYNC : 0;
  renderer_.reset(Checked(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | sync), "an OpenGL renderer"));
  SDL_StopTextInput();
}

Window::~Window() = default;

int Window::DepthBits() const {
  // The library's own question fails where there is no depth buffer to ask about; the device's old one answers either way.
  using GetIntegers = void (*)(unsigned query, int* values);
  constexpr unsigned DepthBitsQuery = 0x0D56;
  const auto get = reinterpret_cast<GetIntegers>(SDL_GL_GetProcAddress("glGetIntegerv"));
  if (!get || SDL_GL_GetCurrentContext() == nullptr) Fail("There is no graphics device to ask about its depth.");
  int bits = -1;
  get(DepthBitsQuery, &bits);
  return bits;
}

void Window::Close(SDL_Window* window) { SDL_DestroyWindow(window); }

void Window::Hide() { SDL_HideWindow(window_.get()); }

void Window::Release(SDL_Renderer* renderer) { SDL_DestroyRenderer(renderer); }

Vector2 Window::Size() const {
  int width = 1;
  int height = 1;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

float Window::Density() const {
  int points = 1;
  SDL_GetWindowSize(window_.get(), &points, nullptr);
  return Size().x / static_cast<float>(points);
}

Vector2 Window::ToScreen(int x, int y) const {
  const Vector2 pixel = Vector2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f} * Density();
  return {pixel.x, Size().y - pixel.y};
}

std::unique_ptr<Texture> Window::CreateTexture(int width, int height) {
  return std::make_unique<DeviceTexture>(renderer_.get(), width, height);
}

void Window::Submit(const std::vector<DrawList::Batch>& batches) {
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_.get());
  constexpr int Stride = sizeof(DrawList::Vertex);
  for (const DrawList::Batch& batch : batches) {
    const DrawList::Vertex& first = batch.vertices.front();
    const auto* texture = static_cast<const DeviceTexture*>(batch.texture);
    texture->DrawAs(batch);
    SDL_RenderGeometryRaw(renderer_.get(), texture->Get(), &first.position.x, Stride,
                          reinterpret_cast<const SDL_Color*>(first.color.data()), Stride, &first.uv.x, Stride,
                          static_cast<int>(batch.vertices.size()), batch.indices.data(), static_cast<int>(batch.indices.size()),
                          sizeof(int));
  }
}

bool Window::Show(const Painter& paint) {
  // What a frame shows for the first time is rasterised side by side on the workers. Until it is made, the last frame stays,
  // which any display keeps showing until it is given another; then, or once that has stayed long enough, the frame is drawn
  // with it.
  // What went since the last frame gives its memory back before this one's pictures take more.
  RasterUpkeep::LetAbandonedGo(textures_);
  std::optional<DrawList> list(std::in_place, textures_, Size());
  if (RasterUpkeep::Rehearse(textures_, [&] { paint(*list); })) {
    const auto now = clock_();
    if (shown_ && now - heldSince_.value_or(now) < MostHeld) {
      heldSince_ = heldSince_.value_or(now);
      textures_.EndFrame();
      return false;
    }
    list.emplace(textures_, Size());
    RasterUpkeep::Complete(textures_, [&] { paint(*list); });
  }
  heldSince_.reset();
  // Pixels that went up for what is not shown, such as a page readied ahead, leave the screen as it is.
  const bool isNew = shown_ != list->Batches() || DrawsFrom(*shown_, textures_.Changes());
  if (isNew) {
    shown_ = list->TakeBatches();
    Repeat();
  }
  textures_.EndFrame();
  return isNew;
}

void Window::Repeat() {
  if (!shown_) return;
  Submit(*shown_);
  if (display_ == Display::Offscreen) {
    // Offscreen, presenting neither shows nor waits for anything, so frames would pile up in the device unseen, and the next
    // texture upload would stall until all of them were drawn. Reading a pixel back waits for this one instead, as a window's
    // synchronised present does.
    std::uint32_t pixel = 0;
    const SDL_Rect corner{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer_.get(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, BytesPerPixel);
  }
  SDL_RenderPresent(renderer_.get());
}

Bitmap Window::Capture(Vector2 size, const Painter& paint) {
  // A rehearsal, after which the cache gives every picture its exact scale, as it does on a screen at rest.
  DrawList rehearsal(textures_, size);
  paint(rehearsal);
  textures_.EndFrame();

  Bitmap bitmap(RoundToInt(size.x), RoundToInt(size.y));
  const TexturePtr target(
      Checked(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, bitmap.width, bitmap.height),
              "a render target"));
  DrawList list(textures_, size);
  paint(list);
  SDL_SetRenderTarget(renderer_.get(), target.get());
  Submit(list.Batches());
  textures_.EndFrame();
  if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(),
                           bitmap.width * BytesPerPixel) != 0) {
    Fail("Cannot read the screen: {}", SDL_GetError());
  }
  return bitmap;
}

}  // namespace Vorlan::Engine
