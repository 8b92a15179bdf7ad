#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <set>
#include <string>

#include "Engine/Graphics/Sprite.h"

namespace Vorlan::Testing {

/// A drawing of 40 units square whose pixels are made only once the test lets them, whatever the time: the clock that a loaded
/// machine's frames run on never lets them by itself. One still shut as its test ends is let then, so that the thread making it
/// is free for the next test. Its name may make it another size of a drawing of the game's, "Ring#larger".
class GatedSprite final : public Engine::Sprite {
 public:
  explicit GatedSprite(std::string name = "Gated") : Sprite(std::move(name), {40, 40}) {
    static const bool listening = [] {
      testing::UnitTest::GetInstance()->listeners().Append(new OpensAtTheEnd);
      return true;
    }();
    (void)listening;
    const std::scoped_lock lock(Gates().mutex);
    Gates().living.insert(this);
  }
  GatedSprite(const GatedSprite&) = delete;
  GatedSprite& operator=(const GatedSprite&) = delete;
  ~GatedSprite() override {
    const std::scoped_lock lock(Gates().mutex);
    Gates().living.erase(this);
  }

  [[nodiscard]] Engine::Raster Rasterise(float scale) const override {
    std::unique_lock lock(mutex_);
    opened_.wait(lock, [this] { return isOpen_; });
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
  /// Every gate that lives, so that those its test left shut are let as it ends.
  struct Registry {
    std::mutex mutex;
    std::set<GatedSprite*> living;
  };
  static Registry& Gates() {
    static Registry gates;
    return gates;
  }
  class OpensAtTheEnd final : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
      const std::scoped_lock lock(Gates().mutex);
      for (GatedSprite* gate : Gates().living) gate->Open();
    }
  };

  mutable std::mutex mutex_;
  mutable std::condition_variable opened_;
  bool isOpen_ = false;
  mutable bool isMade_ = false;
};

}  // namespace Vorlan::Testing
