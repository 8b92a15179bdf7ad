#pragma once

#include <functional>

#include "Engine/Graphics/RasterStore.h"

namespace Vorlan::Engine {

/// The engine's own say in what a `RasterStore` makes, keeps and lets go, beside the terms of a screen's `PicturesAhead`: the
/// passes in which the window draws a frame and the views rehearse what they will show, and the hints of views and renderers
/// about what they will not show again soon. Only the engine's drawing code includes it; each call feeds the store's one
/// policy, which `EndFrame` applies.
class RasterUpkeep {
 public:
  RasterUpkeep() = delete;

  /// Runs `draw` with every raster that it lacks of a picture that can be rasterised aside begun on the worker threads, all
  /// at once, instead of made in turn. A picture that has a raster near enough in scale is drawn from that one meanwhile, as
  /// it is while it zooms, and takes the new one in a later frame, once it is made; one that has none gets a region with
  /// nothing in it. Answers whether any that shows had none; then what `draw` made lacks them and is to be drawn again with
  /// `Complete`. The rasters that a frame's own rehearsal begins are made before those begun `ahead` of a later frame, or by
  /// `Prefetch`, which would otherwise keep it waiting for pictures that are not yet needed.
  /// With `cuts`, a rehearsal ahead also begins the pixels of the pictures at rest in rounded clips (see `GetCut`), for a view
  /// that will show where it is rehearsed, as a list readied behind the screen before it does.
  static bool Rehearse(RasterStore& store, const std::function<void()>& draw, bool ahead = false, bool cuts = false) {
    return store.Rehearse(draw, ahead, cuts);
  }
  /// Runs `draw` after a rehearsal: what the rehearsal began is waited for, but where a nearby raster stands in, the picture is
  /// drawn from it.
  static void Complete(RasterStore& store, const std::function<void()>& draw) { store.Complete(draw); }
  /// Tells a rehearsal that all drawn in it so far is hidden under an opaque cover: pictures among it whose pixels are being
  /// made aside go on being made, ahead of the frame that shows them, but this one does not lack them.
  static void Covered(RasterStore& store) { store.Covered(); }

  /// Keeps the pixels begun aside for a picture, and the picture with them, even once nothing else holds it, until a frame
  /// takes them or they expire: for a picture that the next screen looks up again by name and draws where it was rehearsed.
  static void KeepBegun(RasterStore& store, const Picture& picture) { store.KeepBegun(picture); }
  /// Keeps the rasters of the picture that serve `scale` until it is drawn from them again or they go idle, though it is drawn at
  /// other scales or let go meanwhile: for a picture hidden for a passing moment while another shows it otherwise, such as the
  /// parts of a battle's figure while its special skill's close-up shows them larger, which the frame that brings it back would
  /// wait for. Until then each serves only where a raster of its scale would be made anew, so that the same is drawn as without
  /// it, or stands in, as any raster near enough does, for a frame that would otherwise wait for the raster of its scale.
  static void Keep(RasterStore& store, const Picture& picture, float scale) { store.Keep(picture, scale); }

  /// Lets go, at the end of the frame, of the picture's rasters that the frame has not drawn, rather than after the idle rule:
  /// for a picture that was shown for a passing moment and is not likely to be shown again soon. Pixels being made aside for
  /// it stay, as they were asked for since.
  static void LetGo(RasterStore& store, const Picture& picture) { store.LetGo(picture); }
  /// Lets go, as above, of every picture that `draw` draws, which makes no pixels and takes none in meanwhile: for what is not
  /// to be drawn for a while, such as the world under a cover of the whole screen, which would otherwise keep them until idle.
  static void LetGo(RasterStore& store, const std::function<void()>& draw) { store.LetGo(draw); }
  /// Lets go, at the end of the next frame, of the rasters of every picture that it does not draw, as `LetGo` does of one: for
  /// the first frame of a new scene behind the curtain of a change, where pictures that the scene that went looked up by name
  /// and the new one does not show would otherwise stay until idle, beside all that the new one makes. What is kept or held
  /// for a screen stays, and so do pixels being made aside.
  static void LetUndrawnGo(RasterStore& store) { store.LetUndrawnGo(); }
  /// Gives back now, rather than at the end of the frame, the rasters of the pictures that nothing else holds any more and that
  /// this frame has not asked for, and the pages that they leave empty: for a frame about to draw, whose new pictures would
  /// otherwise be made beside those of a screen that has gone, such as a battle's field once the next scene has loaded.
  static void LetAbandonedGo(RasterStore& store) { store.LetAbandonedGo(); }
};

}  // namespace Vorlan::Engine
