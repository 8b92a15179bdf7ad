#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

#include "Engine/Graphics/Sprite.h"

namespace Vorlan::Testing {

/// A drawing of 40 units square whose pixels are made only once it is let, or after five seconds. Its name may make it another
/// size of a drawing of the game's, "Ring#larger".
class GatedSprite final : public Engine::Sprite {
 public:
  explicit GatedSprite(std::string name = "Gated") : Sprite(std::move(name), {40, 40}) {}

  [[nodiscard]] Engine::Raster Rasterise(float scale) const override {
    std::unique_lock lock(mutex_);
    opened_.wait_for(lock, std::chrono::seconds(5), [this] { return isOpen_; });
    isMade_ = true;
    const int side = CeilToInt(40 * scale);
    // Inked, so that the frame that first has its pixels shows otherwise than the one before.
    Engine::Bitmap bitmap(side, side);
    std::ranges::fill(bitmap.pixels, 0xff336699u);
    return {std::move(bitmap), {0, 0, 40, 40}};
  }
  [[nodiscard]] bool CanRasteriseAside() const override { return true; }

  void Open() {
    const std::scoped_lock lock(mutex_);
    isOpen_ = true;
    opened_.notify_all();
  }
  [[nodiscard]] bool IsMade() const {
    const std::scoped_lock lock(mutex_);
    return isMade_;
  }

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable opened_;
  bool isOpen_ = false;
  mutable bool isMade_ = false;
};

}  // namespace Vorlan::Testing
