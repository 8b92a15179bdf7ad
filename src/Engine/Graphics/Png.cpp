/*
 * Turns PNG bytes into bitmaps and back through cairo's stream functions, with memory as source
 * and target. `Decode` checks the signature, the length and the stated size before cairo decodes
 * anything, so an oversized image fails before its pixels are allocated.
 */
#include "Engine/Graphics/Png.h"

#include <cstring>

#include "Core/Log.h"
#include "Engine/Graphics/Cairo.h"

namespace Vorlan::Engine::Png {
namespace {

// The signature takes 8 bytes, the first chunk's length and type 4 each, so the width starts at 16
// and the height at 20.
constexpr std::size_t WidthOffset = 16;
constexpr std::size_t HeightOffset = 20;
constexpr std::size_t HeaderSize = 24;

// Big-endian: 00 00 10 00 reads as 4096, which is refused. The cast keeps bytes from 0x80 up from
// extending their sign over the others. `bytes` must already be known to hold the header.
bool IsSideAllowed(std::string_view bytes, std::size_t offset) {
  std::uint32_t side = 0;
  for (const char byte : bytes.substr(offset, 4)) side = side << 8 | static_cast<unsigned char>(byte);
  return side <= Bitmap::MaxSide;
}

// Cairo asks for one piece after another, so the view itself is shortened to remember the place.
cairo_status_t Read(void* source, unsigned char* data, unsigned length) {
  auto& rest = *static_cast<std::string_view*>(source);
  if (rest.size() < length) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, rest.data(), length);
  rest.remove_prefix(length);
  return CAIRO_STATUS_SUCCESS;
}

cairo_status_t Write(void* target, const unsigned char* data, unsigned length) {
  static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

bool HasSignature(std::string_view bytes) { return bytes.starts_with("\x89PNG\r\n\x1a\n"); }

Bitmap Decode(std::string_view name, std::string_view bytes) {
  if (!HasSignature(bytes) || bytes.size() < HeaderSize) Fail("{} is not a PNG image", name);
  if (!IsSideAllowed(bytes, WidthOffset) || !IsSideAllowed(bytes, HeightOffset)) {
    Fail("{} is larger than {} pixels", name, Bitmap::MaxSide);
  }
  const CairoSurface image(cairo_image_surface_create_from_png_stream(Read, &bytes));
  // On failure cairo returns a surface in an error state, not null, so the status has to be asked.
  if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) Fail("{} is a damaged PNG image", name);

  // Painted rather than copied, since cairo's surface has its own stride and may be of a format
  // without alpha.
  Bitmap bitmap(cairo_image_surface_get_width(image.get()), cairo_image_surface_get_height(image.get()));
  const auto cairo = DrawOn(bitmap);
  cairo_set_source_surface(cairo.get(), image.get(), 0, 0);
  cairo_paint(cairo.get());
  return bitmap;
}

std::string Encode(Bitmap bitmap) {
  std::string bytes;
  const cairo_status_t status = cairo_surface_write_to_png_stream(SurfaceOf(bitmap).get(), Write, &bytes);
  if (status != CAIRO_STATUS_SUCCESS) Fail("Cannot encode a PNG image: {}", cairo_status_to_string(status));
  return bytes;
}

}  // namespace Vorlan::Engine::Png
