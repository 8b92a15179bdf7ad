#pragma once

#include <cstdint>
#include <span>

#include "Engine/Graphics/RasterStore.h"
#include "Engine/Graphics/RasterUpkeep.h"
#include "Engine/Scene/Stage.h"

/// What a test of a screen sees of the pictures made for the window of the stage that runs now: whether they are being made,
/// and how many frames made on the spot. The test has drawn a frame or taken a shot first, so that there is a window.
namespace Vorlan::Testing::Pictures {

/// How many frames pixels that no frame draws are kept.
inline constexpr std::uint64_t KeptUndrawnFrames = Engine::RasterStore::IdleFrames;

[[nodiscard]] inline Engine::RasterStore& Made() {
  Engine::RasterStore* pictures = Engine::Stage::Current().Pictures();
  if (!pictures) Fail("No window shows the stage yet: draw a frame first.");
  return *pictures;
}

/// Whether pixels of the picture are being made aside.
[[nodiscard]] inline bool IsMaking(const Engine::Picture& picture) { return Made().IsRasterising(picture); }
/// Whether any pixels are being made aside, but for those begun for a later screen.
[[nodiscard]] inline bool IsMakingAny() { return Made().IsRasterising(); }
/// Likewise, leaving out those of `held`.
[[nodiscard]] inline bool IsMakingAnyBut(std::span<const Engine::Picture* const> held) { return Made().IsRasterisingBut(held); }
/// Begins the pixels of a picture aside, as a screen that readies it would.
inline void Begin(const Engine::Picture& picture, float scale) { Made().Prefetch(picture, scale); }
/// Lets go of the picture's pixels at the end of the frame.
inline void LetGo(const Engine::Picture& picture) { Engine::RasterUpkeep::LetGo(Made(), picture); }
/// How many rasters frames, and rehearsals ahead of them, have made on the game's thread.
[[nodiscard]] inline std::uint64_t MadeByFrames() { return Made().MadeByFrames(); }
[[nodiscard]] inline std::uint64_t MadeAhead() { return Made().MadeAhead(); }

}  // namespace Vorlan::Testing::Pictures
