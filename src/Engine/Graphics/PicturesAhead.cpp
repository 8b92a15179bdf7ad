/*
 * Runs a screen's prefetching with the raster store set to the handle's terms, and answers from
 * the store what became of it. `Ready` puts the holding, the noting and the urgency round its
 * callback as scoped objects, and `Prefetch` goes through it, so a single picture is readied on
 * the same terms. `held_` is the token that the holding is made with; `lacked_` is the list that
 * noting is given and that the waits read.
 */
#include "Engine/Graphics/PicturesAhead.h"

#include <optional>
#include <span>
#include <utility>

#include "Engine/Graphics/RasterStore.h"
#include "Engine/Graphics/RasterUpkeep.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Ui/Canvas.h"

namespace Vorlan::Engine {

// The header states the number itself and so needs no `RasterStore.h`; the build stops here if the
// two ever differ.
static_assert(PicturesAhead::KeptUndrawnFrames == RasterStore::IdleFrames);

// Wraps the holding because a nested class such as `RasterStore::Holding` cannot be declared ahead
// in the header.
struct PicturesAhead::Counting {
  const RasterStore::Holding& holding;
};

void PicturesAhead::Ready(const std::function<void()>& ready) {
  // Later calls reuse the token until `Release`. It is made before the store is looked for, so
  // `Holds` is true after this even without a window.
  if (terms_.keeps != Keeps::AsAnyAhead && !held_) held_ = std::make_shared<const bool>();
  RasterStore* const store = stage_.Pictures();
  if (!store) {
    ready();
    return;
  }
  // Declared before `counting` and `during`, and so destroyed after them: `counting_` is null
  // again before the holding that it leads to ends.
  std::optional<RasterStore::Holding> holding;
  if (held_) {
    const auto keeps =
        terms_.keeps == Keeps::Throughout ? RasterStore::Holding::Keeps::Throughout : RasterStore::Holding::Keeps::UntilDrawn;
    holding.emplace(store, held_, terms_.mostBytes, keeps);
  }
  std::optional<RasterStore::Noting> noting;
  if (terms_.notes) noting.emplace(store, *lacked_);
  const RasterStore::Urgent urgent(store, terms_.urgency);
  std::optional<Counting> counting;
  if (holding) counting.emplace(*holding);
  // Cleared even where `ready` fails, as the settings above are.
  struct During {
    const Counting*& counting;
    ~During() { counting = nullptr; }
  } during{counting_ = counting ? &*counting : nullptr};
  ready();
  if (!holding) return;
  // Reached only when `ready` returns; if it throws, both totals stay those of an earlier call.
  heldBytes_ = holding->HeldBytes();
  refusedBytes_ = holding->RefusedBytes();
}

void PicturesAhead::Prefetch(const Picture& picture, float scale, const Rect& shown) {
  Ready([&] {
    if (RasterStore* store = stage_.Pictures()) store->Prefetch(picture, scale, shown);
  });
}

// The notes in `lacked_` stay, so a wait on them can outlast the hold.
void PicturesAhead::Release() {
  held_.reset();
  heldBytes_ = 0;
  refusedBytes_ = 0;
}

std::size_t PicturesAhead::HeldBytes() const { return counting_ ? counting_->holding.HeldBytes() : heldBytes_; }

std::size_t PicturesAhead::RefusedBytes() const { return counting_ ? counting_->holding.RefusedBytes() : refusedBytes_; }

// Hands over the shared pointer itself, where `Ready` lends the list only for the length of its
// scope.
void PicturesAhead::NoteFromNowOn() {
  if (RasterStore* store = stage_.Pictures()) store->NoteFromNowOn(lacked_);
}

bool PicturesAhead::IsMaking() const {
  const RasterStore* store = stage_.Pictures();
  return store && store->IsRasterising(std::span<const std::weak_ptr<const Picture>>(*lacked_));
}

Routine PicturesAhead::AwaitMade(double mostSeconds) { return AwaitPictures(stage_, *lacked_, mostSeconds); }

bool PicturesAhead::HasWindow(const Stage& stage) { return stage.Pictures() != nullptr; }

bool PicturesAhead::IsMaking(const Stage& stage, const Picture& picture) {
  const RasterStore* store = stage.Pictures();
  return store && store->IsRasterising(picture);
}

bool PicturesAhead::IsMakingForLater(const Stage& stage) {
  const RasterStore* store = stage.Pictures();
  return store && store->IsRasterisingForLater();
}

void PicturesAhead::LetUndrawnGo(const Stage& stage) {
  if (RasterStore* store = stage.Pictures()) RasterUpkeep::LetUndrawnGo(*store);
}

void PicturesAhead::RunAside(std::function<void()> job) { RasterJobs::RunAside(std::move(job)); }

}  // namespace Vorlan::Engine
