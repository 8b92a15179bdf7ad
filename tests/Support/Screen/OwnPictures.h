#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Engine/Graphics/TextureCache.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Image.h"
#include "Support/Screen/GatedSprite.h"

namespace Vorlan::Testing {

/// A picture whose pixels come only once it is let, for a view that waits for its own pictures alone: drawn under `own`, as
/// one of the view's, where given, or else begun for another view.
inline std::shared_ptr<GatedSprite> GatedPictureOf(Engine::SceneObject* own) {
  auto gated = std::make_shared<GatedSprite>();
  if (own) {
    auto& image = Engine::SceneObject::Create("Gated", own);
    image.SetSize({40, 40});
    image.AddComponent<Engine::Image>().SetSprite(gated);
  } else {
    Engine::TextureCache::Shown()->Prefetch(*gated, 1);
  }
  return gated;
}

/// Steps until the view has `shown`, four times `mostWait` frames at most, while `gated` is still being made: the view waits
/// out its `mostWait` frames where the picture is its own (`own`), and does not wait where it is another view's. Lets the
/// picture come after.
inline void ExpectItWaitsForItsOwnAlone(GatedSprite& gated, bool own, int mostWait, const std::function<bool()>& shown,
                                        const std::function<void()>& step) {
  int frames = 0;
  for (; frames < 4 * mostWait && !shown(); ++frames) step();
  EXPECT_TRUE(shown()) << "it waited for ever";
  EXPECT_TRUE(Engine::TextureCache::Shown()->IsRasterising(gated));
  if (own) {
    EXPECT_GE(frames, mostWait) << "it showed before its own pictures were made";
  } else {
    EXPECT_LT(frames, mostWait) << "it waited for a picture of another view";
  }
  gated.Open();
  Engine::TextureCache::WaitForRasters();
}

}  // namespace Vorlan::Testing
