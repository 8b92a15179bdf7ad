#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <utility>

#include "Engine/Graphics/RasterJobs.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Image.h"
#include "Support/Screen/GatedSprite.h"
#include "Support/Screen/Pictures.h"

namespace Vorlan::Testing {

/// A picture being made aside while a view waits for its own, whose pixels come only once it is let: one of the view's, drawn
/// under `own`, where given, or else one of another view's. The other view's is made in turns, as a screen that readies much
/// ahead makes its pictures: each `Step` begins a new one and lets the one before come. So one is always being made, yet none
/// holds a thread that makes pixels for longer than a frame, where a single one would, on a machine of one such thread, keep
/// the view's own from being made at all.
class GatedMeanwhile {
 public:
  explicit GatedMeanwhile(Engine::SceneObject* own) : own_(own != nullptr) {
    if (own) {
      auto& image = Engine::SceneObject::Create("Gated", *own);
      image.SetSize({40, 40});
      image.AddComponent<Engine::Image>().SetSprite(gated_);
    } else {
      Testing::Pictures::Begin(*gated_, 1);
    }
  }
  GatedMeanwhile(const GatedMeanwhile&) = delete;
  GatedMeanwhile& operator=(const GatedMeanwhile&) = delete;
  ~GatedMeanwhile() { gated_->Open(); }

  [[nodiscard]] bool IsOwn() const { return own_; }
  /// Once a frame, after it: the next of another view's is begun behind what the frame began, before the last one comes.
  void Step() {
    if (own_) return;
    auto next = std::make_shared<GatedSprite>("Elsewhere");
    Testing::Pictures::Begin(*next, 1);
    std::exchange(gated_, std::move(next))->Open();
  }
  [[nodiscard]] bool IsRasterising() const { return Testing::Pictures::IsMaking(*gated_); }
  void Open() { gated_->Open(); }
  /// Waits, ten seconds of the wall at most, until every picture being made aside has come but this one: for frames stepped
  /// on the game's own clock, which would otherwise outrun the threads that make them on a slow or busy machine.
  void AwaitOthers() const {
    const Engine::Picture* held[] = {gated_.get()};
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Testing::Pictures::IsMakingAnyBut(held) && std::chrono::steady_clock::now() < giveUp)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

 private:
  bool own_;
  std::shared_ptr<GatedSprite> gated_ = std::make_shared<GatedSprite>();
};

/// Steps until the view has `shown`, four times `mostWait` frames at most, while `gated` is still being made: the view waits
/// out its `mostWait` frames where the picture is its own, and does not wait where it is another view's. Lets it come after.
inline void ExpectItWaitsForItsOwnAlone(GatedMeanwhile& gated, int mostWait, const std::function<bool()>& shown,
                                        const std::function<void()>& step) {
  int frames = 0;
  for (; frames < 4 * mostWait && !shown(); ++frames) {
    step();
    gated.Step();
  }
  EXPECT_TRUE(shown()) << "it waited for ever";
  EXPECT_TRUE(gated.IsRasterising());
  if (gated.IsOwn()) {
    EXPECT_GE(frames, mostWait) << "it showed before its own pictures were made";
  } else {
    EXPECT_LT(frames, mostWait) << "it waited for a picture of another view";
  }
  gated.Open();
  Engine::RasterJobs::WaitUntilIdle();
}

}  // namespace Vorlan::Testing
