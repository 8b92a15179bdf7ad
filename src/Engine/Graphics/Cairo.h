/*
 * Gives cairo and GObject handles owners that release them, and lets cairo draw straight into a
 * bitmap's memory.
 */
#pragma once

#include <cairo.h>
#include <glib-object.h>

#include "Engine/Graphics/Owned.h"
#include "Engine/Graphics/Picture.h"

namespace Vorlan::Engine {

template <class T>
using GObjectPtr = Owned<T, g_object_unref>;
using CairoSurface = Owned<cairo_surface_t, cairo_surface_destroy>;
using CairoContext = Owned<cairo_t, cairo_destroy>;

/// A surface over the bitmap's own pixels. The bitmap must outlive it.
inline CairoSurface SurfaceOf(Bitmap& bitmap) {
  return CairoSurface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                                          CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height, bitmap.width * 4));
}

// The surface's owner ends with this statement, but the context holds its own reference to it. The
// bitmap must outlive the context.
inline CairoContext DrawOn(Bitmap& bitmap) { return CairoContext(cairo_create(SurfaceOf(bitmap).get())); }

}  // namespace Vorlan::Engine
