/*
 * Each making of pixels adds the calling thread's id to a list, from which a test can tell whether
 * they were made on its own thread or aside.
 */
#pragma once

#include <mutex>
#include <thread>
#include <vector>

#include "Engine/Graphics/Sprite.h"

namespace Vorlan::Testing {

/// A plain drawing of 40 units square that notes the threads that make its pixels.
class NotedSprite final : public Engine::Sprite {
 public:
  NotedSprite() : Sprite("Noted", {40, 40}) {}

  [[nodiscard]] Engine::Raster Rasterise(float scale) const override {
    const std::scoped_lock lock(mutex_);
    threads_.push_back(std::this_thread::get_id());
    // Rounded up, so that the drawing's edge fits: a scale of 1.01 gives 41 pixels, not 40.
    const int side = CeilToInt(40 * scale);
    return {Engine::Bitmap(side, side), {0, 0, 40, 40}};
  }
  [[nodiscard]] bool CanRasteriseAside() const override { return true; }

  // One entry for each making, in order, so a thread may appear repeatedly.
  [[nodiscard]] std::vector<std::thread::id> Threads() const {
    const std::scoped_lock lock(mutex_);
    return threads_;
  }

 private:
  // Mutable, since the const `Rasterise` records its thread and may run on several at once.
  mutable std::mutex mutex_;
  mutable std::vector<std::thread::id> threads_;
};

}  // namespace Vorlan::Testing
