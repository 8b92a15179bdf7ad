#include "Engine/Graphics/RasterStore.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

namespace Vorlan::Engine {
namespace {

/// A raster may stand in for scales between these multiples of its own.
constexpr float MaxMagnification = 1.12f;
constexpr float MaxMinification = 0.55f;

/// Whether the pixels of one cut serve the other: the same but for rounding, as where one place on the screen is reached by two
/// chains of transforms, which a rehearsal ahead and the frame that shows it are. What they differ by fades a pixel by less than
/// a thousandth.
bool IsSameCut(const RasterCut& one, const RasterCut& other) {
  constexpr float Share = 1e-4f;
  constexpr float Pixels = 1e-3f;
  const auto near = [](float a, float b, float most) { return std::abs(a - b) <= most; };
  const auto nearSides = [&](const HalfPlane& a, const HalfPlane& b) {
    return near(a.normal.x, b.normal.x, Share) && near(a.normal.y, b.normal.y, Share) && near(a.offset, b.offset, Pixels);
  };
  return one.width == other.width && one.height == other.height && near(one.scale, other.scale, other.scale * Share) &&
         near(one.origin.x, other.origin.x, Pixels) && near(one.origin.y, other.origin.y, Pixels) &&
         near(one.stretch.x, other.stretch.x, other.stretch.x * Share) &&
         near(one.stretch.y, other.stretch.y, other.stretch.y * Share) && std::ranges::equal(one.sides, other.sides, nearSides);
}

/// How far a raster may be zoomed to stand in for a few frames while the right one is made aside.
constexpr float MaxStandInZoom = 2;
/// Scales of one picture that may be made aside at once, besides those held for a screen; a new one beyond them takes the place
/// of the oldest.
constexpr std::size_t MaxPrefetched = 3;

float RoundUpToHalfOctave(float scale) { return std::exp2(std::ceil(2 * std::log2(scale) - 0.01f) / 2); }

/// Whether a raster of scale `made` may stand in for one of scale `wanted`.
bool Serves(float made, float wanted) {
  const float zoom = wanted / made;
  return IsSameScale(made, wanted) || (zoom >= MaxMinification && zoom <= MaxMagnification);
}

std::size_t PixelsOf(const PixelRect& rect) {
  return static_cast<std::size_t>(rect.width) * static_cast<std::size_t>(rect.height);
}

}  // namespace

TextureRegion RasterStore::Get(const Picture& picture, float scale, bool exact) {
  if (pass_ == Pass::LettingGo) {
    LetGo(picture);
    TextureRegion nothing = White(nullptr);
    nothing.opaque = false;
    nothing.scale = scale;
    return nothing;
  }
  Entry& entry = entries_[&picture];
  if (!entry.picture) entry.picture = picture.shared_from_this();
  for (Prefetched& made : entry.prefetched) made.forLater = false;
  if (readiedForLater_ && ahead_) readiedForLater_->push_back(&picture);
  const float wanted = picture.IsScalable() ? std::min(scale, picture.MostScale()) : 1;
  const bool aside = pass_ != Pass::Direct && picture.CanRasteriseAside();
  // Pixels made ahead stay apart until a frame draws them, lest those drawn meanwhile at other scales supersede them: not in a
  // rehearsal ahead, nor where the picture is drawn at a scale that it has pixels of.
  const bool hasOwn =
      std::ranges::any_of(entry.rasters, [wanted](const Stored& stored) { return stored.region.HasScale(wanted); });
  if (!ahead_ && !hasOwn) TakePrefetched(entry, wanted, !aside);
  Choice choice = Choose(entry, wanted, exact);
  // At rest only pixels of the scale chosen serve.
  const auto serving = [&](const Prefetched& made) {
    return exact ? IsSameScale(made.scale, choice.scale) : Serves(made.scale, wanted);
  };
  const bool begun = std::ranges::any_of(entry.prefetched, serving);
  if (ahead_) {
    for (Prefetched& made : entry.prefetched) {
      if (serving(made)) Hold(*entry.picture, made);
    }
    if (choice.stored) Hold(*entry.picture, *choice.stored);
  }
  const bool inFrame = !choice.stored && aside && !ahead_ && !begun && MakesInFrame(picture, choice.scale);
  if (!choice.stored && aside && !inFrame) {
    if (!begun && (!ahead_ || HasRoomFor(picture, choice.scale))) Begin(entry, choice.scale);
    Stored* const standIn = StandIn(entry, wanted);
    if (standIn && !ahead_) {
      choice.stored = standIn;
    } else if (pass_ == Pass::Rehearsal) {
      // Ahead of the frame that draws them, pixels made and waiting for it lack nothing.
      const bool waiting = ahead_ && std::ranges::any_of(entry.prefetched, [&](const Prefetched& made) {
                             return serving(made) && IsReady(made.pixels);
                           });
      begunAside_ = begunAside_ || !(standIn || waiting);
      if (!(standIn || waiting)) {
        // Once a list: a list noted from now on lives through a whole load, whose every frame rehearses what it lacks again.
        const auto note = [&](std::vector<std::weak_ptr<const Picture>>& lacked) {
          const auto same = [&](const std::weak_ptr<const Picture>& noted) { return noted.lock() == entry.picture; };
          if (std::ranges::none_of(lacked, same)) lacked.push_back(entry.picture);
        };
        if (noting_) note(*noting_);
        for (const auto& noting : notingOn_) {
          if (const auto lacked = noting.lock()) note(*lacked);
        }
      }
      // Of the scale the pixels are being made at, so that a rehearsal asks for all that they will be drawn with; ahead of the
      // frame that draws it, so even where another raster would stand in meanwhile.
      TextureRegion nothing = White(nullptr);
      nothing.opaque = false;
      nothing.scale = choice.scale;
      return nothing;
    } else {
      TakePrefetched(entry, wanted, true);
      choice = Choose(entry, wanted, false);
    }
  }
  const auto start = clock_();
  if (!choice.stored) ++(ahead_ ? madeAhead_ : madeByFrames_);
  Stored& stored = choice.stored ? *choice.stored : Store(entry, choice.scale);
  if (inFrame) madeInFrame_ += clock_() - start;
  stored.lastDrawn = frame_;
  stored.drawnMoving = !exact;
  stored.kept = false;
  return stored.region;
}

RasterStore::Choice RasterStore::Choose(Entry& entry, float scale, bool exact, bool withTiles) {
  std::optional<Choice> nearest;
  for (Stored& stored : entry.rasters) {
    if (stored.region.HasScale(scale)) return {&stored, stored.region.scale};
    // One kept for a hidden picture serves only where one of its scale would be made anew, below.
    if (stored.kept || !Serves(stored.region.scale, scale)) continue;
    if (!nearest || stored.region.scale > nearest->scale) nearest = Choice{&stored, stored.region.scale};
  }
  // The tiles of a scale serve as its raster would, to one that draws by tiles.
  for (const auto& [key, use] : entry.tiles) {
    if (!withTiles) break;
    const float made = std::get<0>(key);
    if (IsSameScale(made, scale)) return {.scale = made};
    if (Serves(made, scale) && (!nearest || made > nearest->scale)) nearest = Choice{.scale = made};
  }
  if (exact) {
    const bool resting =
        std::ranges::any_of(entry.askedBefore, [scale](float asked) { return std::abs(asked - scale) <= scale * 1e-5f; });
    const bool none = std::ranges::all_of(entry.rasters, &Stored::kept) && (!withTiles || entry.tiles.empty());
    if (resting || none) return {.scale = scale};
    entry.askedNow.push_back(scale);
  }
  if (nearest) return *nearest;
  const float made = std::min(RoundUpToHalfOctave(scale), entry.picture->MostScale());
  const auto kept = std::ranges::find_if(entry.rasters, [made](const Stored& stored) { return stored.region.HasScale(made); });
  return {.stored = kept == entry.rasters.end() ? nullptr : &*kept, .scale = made};
}

std::optional<TileGrid> RasterStore::Tiling(const Picture& picture, float asked, bool exact) {
  // Cheap for every picture that could never be tiled: no raster that may serve this scale is large enough.
  if (!picture.IsScalable()) return std::nullopt;
  // Drawn whole, it is let go with its tiles.
  if (pass_ == Pass::LettingGo) return std::nullopt;
  const float scale = std::min(asked, picture.MostScale());
  const auto largest = picture.RasterBounds(scale / MaxMinification);
  if (!largest || PixelsOf(*largest) <= MostWholePixels) return std::nullopt;
  Entry& entry = entries_[&picture];
  if (!entry.picture) entry.picture = picture.shared_from_this();
  const Choice choice = Choose(entry, scale, exact, true);
  if (choice.stored) return std::nullopt;
  const auto bounds = picture.RasterBounds(choice.scale);
  if (!bounds || PixelsOf(*bounds) <= MostWholePixels) return std::nullopt;
  return TileGrid{.scale = choice.scale, .bounds = *bounds, .side = TileSide};
}

RasterStore::Entry& RasterStore::TileEntry(Entry& entry, const TileGrid& grid, int column, int row) {
  TileUse& use = entry.tiles[{grid.scale, column, row}];
  if (!use.tile) use.tile = MakeTile(entry.picture, grid, column, row);
  use.lastUsed = frame_;
  Entry& tile = entries_[use.tile.get()];
  if (!tile.picture) tile.picture = use.tile;
  return tile;
}

TextureRegion RasterStore::GetTile(const Picture& picture, const TileGrid& grid, int column, int row) {
  Entry& entry = entries_[&picture];
  if (!entry.picture) entry.picture = picture.shared_from_this();
  const Entry& tile = TileEntry(entry, grid, column, row);
  entry.tiles[{grid.scale, column, row}].drawn = true;
  // Exact, so that the tile's one raster is made at the grid's scale at once.
  return Get(*tile.picture, grid.scale, true);
}

std::optional<TextureRegion> RasterStore::GetCut(const Picture& picture, const RasterCut& cut) {
  // Cut by the caller, it is let go with its cuts.
  if (!picture.RasterBounds(cut.scale) || pass_ == Pass::LettingGo) return std::nullopt;
  Entry& entry = entries_[&picture];
  if (!entry.picture) entry.picture = picture.shared_from_this();
  auto use = std::ranges::find_if(entry.cuts, [&cut](const CutUse& made) { return IsSameCut(made.cut, cut); });
  if (use == entry.cuts.end()) use = entry.cuts.insert(entry.cuts.end(), {.cut = cut, .firstAsked = frame_});
  use->lastUsed = frame_;
  use->drawn = use->drawn || !ahead_;
  // What is rehearsed ahead of the frame that shows it, with its cuts, rests where it will show, so its cut is begun at once.
  if (use->firstAsked == frame_ && !cutsAhead_ && !use->picture) return std::nullopt;
  if (!use->picture) use->picture = MakeCut(entry.picture, cut);
  Entry& made = entries_[use->picture.get()];
  if (!made.picture) made.picture = use->picture;
  if (made.rasters.empty() && use->picture->CanRasteriseAside()) {
    if (made.prefetched.empty()) Begin(made, 1);
    if (!IsReady(made.prefetched.front().pixels)) return std::nullopt;
  }
  return Get(*use->picture, 1, true);
}

void RasterStore::Prefetch(const Picture& picture, float scale, const Rect& shown) {
  if (!picture.CanRasteriseAside() || !picture.IsScalable()) return;
  Entry& entry = entries_[&picture];
  if (!entry.picture) entry.picture = picture.shared_from_this();
  if (readiedForLater_) readiedForLater_->push_back(&picture);
  const float most = picture.MostScale();
  const float wanted = std::min(RoundUpToHalfOctave(scale), most);
  if (const auto bounds = picture.RasterBounds(wanted); bounds && PixelsOf(*bounds) > MostWholePixels) {
    const TileGrid grid{.scale = wanted, .bounds = *bounds, .side = TileSide};
    const auto [firstColumn, firstRow, pastColumn, pastRow] = grid.Covering(shown);
    for (int row = firstRow; row < pastRow; ++row) {
      for (int column = firstColumn; column < pastColumn; ++column) {
        Entry& tile = TileEntry(entry, grid, column, row);
        if (tile.rasters.empty() && tile.prefetched.empty() && HasRoomFor(*tile.picture, wanted)) Begin(tile, wanted);
      }
    }
    return;
  }
  const auto served = std::ranges::find_if(entry.rasters, [asked = std::min(scale, most)](const Stored& stored) {
    return stored.kept ? stored.region.HasScale(asked) : Serves(stored.region.scale, asked);
  });
  if (served != entry.rasters.end()) Hold(picture, *served);
  const auto begun =
      std::ranges::find_if(entry.prefetched, [wanted](const Prefetched& made) { return IsSameScale(made.scale, wanted); });
  if (begun != entry.prefetched.end()) {
    Hold(picture, *begun);
  } else if (served == entry.rasters.end() && HasRoomFor(picture, wanted)) {
    Begin(entry, wanted);
  }
}

namespace {

/// Whether any of what pixels are held for is still there.
bool AnyLives(const std::vector<std::weak_ptr<const void>>& held) {
  return std::ranges::any_of(held, [](const std::weak_ptr<const void>& each) { return !each.expired(); });
}

/// Whether they are held for `until` already.
bool IsAmong(const std::vector<std::weak_ptr<const void>>& held, const std::weak_ptr<const void>& until) {
  return std::ranges::any_of(
      held, [&until](const std::weak_ptr<const void>& each) { return !each.owner_before(until) && !until.owner_before(each); });
}

}  // namespace

bool RasterStore::HasRoomFor(const Picture& picture, float scale) const {
  if (!holding_ || holding_->until_.expired()) return true;
  const std::size_t bytes = PixelBytesOf(picture, scale);
  if (holding_->Fits(bytes)) return true;
  Refuse(picture, scale, bytes);
  return false;
}

bool RasterStore::Hold(const Picture& picture, Prefetched& made) const {
  if (!holding_ || holding_->until_.expired()) return false;
  const std::weak_ptr<const void>& until = holding_->until_;
  if (!IsAmong(made.heldFor, until)) {
    const std::size_t bytes = PixelBytesOf(picture, made.scale);
    if (!holding_->Fits(bytes)) {
      Refuse(picture, made.scale, bytes);
      return false;
    }
    holding_->heldBytes_ += bytes;
    std::erase_if(made.heldFor, [](const std::weak_ptr<const void>& held) { return held.expired(); });
    made.heldFor.push_back(until);
  }
  if (holding_->keeps_ == Holding::Keeps::Throughout && !IsAmong(made.keptFor, until)) made.keptFor.push_back(until);
  return true;
}

void RasterStore::Hold(const Picture& picture, Stored& stored) const {
  if (!holding_ || holding_->until_.expired() || holding_->keeps_ != Holding::Keeps::Throughout) return;
  const std::weak_ptr<const void>& until = holding_->until_;
  if (IsAmong(stored.heldFor, until)) return;
  const std::size_t bytes = PixelBytesOf(picture, stored.region.scale);
  if (!holding_->Fits(bytes)) {
    Refuse(picture, stored.region.scale, bytes);
    return;
  }
  holding_->heldBytes_ += bytes;
  std::erase_if(stored.heldFor, [](const std::weak_ptr<const void>& held) { return held.expired(); });
  stored.heldFor.push_back(until);
}

void RasterStore::Refuse(const Picture& picture, float scale, std::size_t bytes) const {
  const std::pair<const Picture*, float> refused{&picture, scale};
  if (std::ranges::find(holding_->refused_, refused) != holding_->refused_.end()) return;
  holding_->refused_.push_back(refused);
  holding_->refusedBytes_ += bytes;
}

bool RasterStore::Prefetched::IsHeld() const { return AnyLives(heldFor); }

bool RasterStore::Stored::IsHeld() const { return AnyLives(heldFor); }

RasterStore::Holding::Holding(RasterStore* cache, std::weak_ptr<const void> until, std::size_t mostBytes, Keeps keeps)
    : cache_(cache),
      until_(std::move(until)),
      mostBytes_(mostBytes),
      keeps_(keeps),
      before_(cache ? std::exchange(cache->holding_, this) : nullptr) {}

RasterStore::Holding::~Holding() {
  if (cache_) cache_->holding_ = before_;
}

bool RasterStore::Holding::Fits(std::size_t bytes) {
  full_ = full_ || bytes > mostBytes_ - heldBytes_;
  return !full_;
}

void RasterStore::Begin(Entry& entry, float scale) {
  // One made beyond the most is left to finish unread. Those held for a screen are not counted: a picture that many things
  // show at sizes of their own, such as a glow, is made ahead at each.
  const auto unheld = [](const Prefetched& made) { return !made.IsHeld(); };
  if (std::ranges::count_if(entry.prefetched, unheld) >= static_cast<std::ptrdiff_t>(MaxPrefetched))
    entry.prefetched.erase(std::ranges::find_if(entry.prefetched, unheld));
  const Urgency urgency = (pass_ == Pass::Rehearsal && !ahead_) || soon_ ? Urgency::Now : Urgency::Ahead;
  entry.prefetched.push_back({.scale = scale, .since = frame_, .pixels = RasterJobs::Make(entry.picture, scale, urgency)});
  Hold(*entry.picture, entry.prefetched.back());
}

namespace {

/// Sets a pass of the cache, or a flag of it, for as long as it lasts.
template <class Pass>
class During {
 public:
  During(Pass& pass, Pass now) : pass_(pass), before_(std::exchange(pass, now)) {}
  During(const During&) = delete;
  During& operator=(const During&) = delete;
  ~During() { pass_ = before_; }

 private:
  Pass& pass_;
  Pass before_;
};

}  // namespace

bool RasterStore::Rehearse(const std::function<void()>& draw, bool ahead, bool cuts) {
  begunAside_ = false;
  {
    const During rehearsal(pass_, Pass::Rehearsal);
    const During early(ahead_, ahead);
    const During cutting(cutsAhead_, ahead && cuts);
    draw();
  }
  return std::exchange(begunAside_, false);
}

void RasterStore::Complete(const std::function<void()>& draw) {
  const During completion(pass_, Pass::Completion);
  draw();
}

void RasterStore::KeepBegun(const Picture& picture) {
  if (const Picture* wider = picture.Wider()) KeepBegun(*wider);
  const auto found = entries_.find(&picture);
  if (found == entries_.end()) return;
  for (Prefetched& made : found->second.prefetched) made.kept = true;
}

void RasterStore::ForLater(const Picture& picture) {
  if (const Picture* wider = picture.Wider()) ForLater(*wider);
  const auto found = entries_.find(&picture);
  if (found == entries_.end()) return;
  for (Prefetched& made : found->second.prefetched) made.forLater = true;
  for (const auto& [key, use] : found->second.tiles) {
    if (const auto tile = entries_.find(use.tile.get()); tile != entries_.end()) {
      for (Prefetched& made : tile->second.prefetched) made.forLater = true;
    }
  }
}

RasterStore::Urgent::Urgent(RasterStore* store, Urgency urgency) : store_(store), urgency_(urgency) {
  if (!store_) return;
  if (urgency_ == Urgency::Now) soonBefore_ = std::exchange(store_->soon_, true);
  if (urgency_ == Urgency::Later) readiedBefore_ = std::exchange(store_->readiedForLater_, &readied_);
}

RasterStore::Urgent::~Urgent() {
  if (!store_) return;
  if (urgency_ == Urgency::Now) store_->soon_ = soonBefore_;
  if (urgency_ != Urgency::Later) return;
  store_->readiedForLater_ = readiedBefore_;
  // Each has an entry, which holds it, until the frame ends.
  for (const Picture* picture : readied_) store_->ForLater(*picture);
}

void RasterStore::LetGo(const Picture& picture) {
  if (const Picture* wider = picture.Wider()) LetGo(*wider);
  const auto found = entries_.find(&picture);
  if (found == entries_.end()) return;
  found->second.lettingGo = true;
}

void RasterStore::LetGo(const std::function<void()>& draw) {
  const During lettingGo(pass_, Pass::LettingGo);
  draw();
}

void RasterStore::Keep(const Picture& picture, float scale) {
  const auto found = entries_.find(&picture);
  if (found == entries_.end()) return;
  const float wanted = picture.IsScalable() ? std::min(scale, picture.MostScale()) : 1;
  for (Stored& stored : found->second.rasters) {
    if (Serves(stored.region.scale, wanted)) stored.kept = true;
  }
}

bool RasterStore::IsRasterising(const Picture& picture) const { return IsRasterising(picture, true); }

bool RasterStore::IsRasterising(const Picture& picture, bool forLater) const {
  if (const Picture* wider = picture.Wider(); wider && IsRasterising(*wider, forLater)) return true;
  const auto found = entries_.find(&picture);
  return found != entries_.end() && std::ranges::any_of(found->second.prefetched, [forLater](const Prefetched& made) {
           return (forLater || !made.forLater) && !IsReady(made.pixels);
         });
}

bool RasterStore::IsRasterising(std::span<const std::weak_ptr<const Picture>> pictures) const {
  return std::ranges::any_of(pictures, [this](const std::weak_ptr<const Picture>& picture) {
    const auto held = picture.lock();
    return held && IsRasterising(*held, false);
  });
}

bool RasterStore::IsRasterising() const {
  return std::ranges::any_of(entries_, [](const auto& item) {
    return std::ranges::any_of(item.second.prefetched,
                               [](const Prefetched& made) { return !made.forLater && !IsReady(made.pixels); });
  });
}

bool RasterStore::IsRasterisingBut(std::span<const Picture* const> held) const {
  return std::ranges::any_of(entries_, [held](const auto& item) {
    return std::ranges::find(held, item.first) == held.end() &&
           std::ranges::any_of(item.second.prefetched,
                               [](const Prefetched& made) { return !made.forLater && !IsReady(made.pixels); });
  });
}

bool RasterStore::IsRasterisingForLater() const {
  return std::ranges::any_of(entries_, [](const auto& item) {
    return std::ranges::any_of(item.second.prefetched,
                               [](const Prefetched& made) { return made.forLater && !IsReady(made.pixels); });
  });
}

void RasterStore::TakePrefetched(Entry& entry, float scale, bool wait) {
  const auto serving = [scale](const Prefetched& made) { return Serves(made.scale, scale); };
  auto made =
      std::ranges::find_if(entry.prefetched, [&](const Prefetched& made) { return serving(made) && IsReady(made.pixels); });
  if (made == entry.prefetched.end() && wait) made = std::ranges::find_if(entry.prefetched, serving);
  if (made == entry.prefetched.end()) return;
  Place(entry, made).lastDrawn = frame_;
}

RasterStore::Stored* RasterStore::StandIn(Entry& entry, float scale) {
  const auto distance = [scale](float made) { return std::abs(std::log(made / scale)); };
  const auto near = [&distance](float made) { return distance(made) <= std::log(MaxStandInZoom); };
  // One kept for a hidden picture as well, such as a figure's slash kept through a close-up: drawn from it, a frame does not
  // wait.
  Stored* nearest = nullptr;
  for (Stored& stored : entry.rasters) {
    if (near(stored.region.scale) && (!nearest || distance(stored.region.scale) < distance(nearest->region.scale)))
      nearest = &stored;
  }
  // Pixels made aside in an earlier frame for a scale that the picture has since grown or shrunk past, as a tap's ring does,
  // serve a frame meanwhile: only where they are nearer than any raster there is, so that what is taken in is what the frame
  // draws, and not pixels made for another moment that it passes, such as a figure's aura made for the field, which the close-up
  // of its special skill zooms past.
  const auto ready = std::ranges::find_if(entry.prefetched, [&](const Prefetched& made) {
    return made.since < frame_ && near(made.scale) && IsReady(made.pixels) &&
           (!nearest || distance(made.scale) < distance(nearest->region.scale));
  });
  if (ahead_ || ready == entry.prefetched.end()) return nearest;
  Stored& placed = Place(entry, ready);
  placed.lastDrawn = frame_;
  return &placed;
}

bool RasterStore::MakesInFrame(const Picture& picture, float scale) const {
  const auto bounds = picture.RasterBounds(scale);
  if (!bounds || PixelsOf(*bounds) > MostPixelsMadeInFrame || madeInFrame_ >= InFrameBudget) return false;
  // A worker may be drawing from the same drawing, which the frame would wait for: of a sprite, those of its own drawing alone
  // count, as a tap's ring comes while the workers make a screen's other pictures.
  const auto drawing = DrawingOf(picture);
  return std::ranges::none_of(entries_, [&drawing](const auto& item) {
    const auto& [other, entry] = item;
    const bool busy = std::ranges::any_of(entry.prefetched, [](const Prefetched& made) { return !IsReady(made.pixels); });
    if (!busy) return false;
    const auto otherDrawing = DrawingOf(*other);
    return !drawing || !otherDrawing || *drawing == *otherDrawing;
  });
}

RasterStore::Stored& RasterStore::Store(Entry& entry, float scale) { return Place(entry, MakePixels(*entry.picture, scale)); }

RasterStore::Stored& RasterStore::Place(Entry& entry, std::vector<Prefetched>::iterator made) {
  Prepared prepared = made->pixels.get();
  std::vector<std::weak_ptr<const void>> keptFor = std::move(made->keptFor);
  entry.prefetched.erase(made);
  Stored& placed = Place(entry, std::move(prepared));
  placed.heldFor = std::move(keptFor);
  return placed;
}

RasterStore::Stored& RasterStore::Place(Entry& entry, Prepared prepared) {
  Stored stored{.region = prepared.region};
  stored.slot = pages_.Put(prepared.raster.bitmap, prepared.bordered, stored.region);
  return entry.rasters.emplace_back(std::move(stored));
}

void RasterStore::EndFrame() {
  std::erase_if(notingOn_, [](const auto& noting) { return noting.expired(); });
  const auto ready = [](const Prefetched& made) { return IsReady(made.pixels); };
  Entry* waiting = nullptr;
  const bool undrawnGo = std::exchange(lettingUndrawnGo_, false);
  for (auto at = entries_.begin(); at != entries_.end();) {
    Entry& entry = at->second;
    const bool abandoned = entry.picture.use_count() == 1;
    std::erase_if(entry.prefetched, [&](const Prefetched& made) {
      return (abandoned && !made.kept) || (frame_ - made.since > IdleFrames && !made.IsHeld());
    });
    const auto latest = std::ranges::max_element(entry.rasters, {}, &Stored::lastDrawn);
    std::uint64_t lastDrawn = latest == entry.rasters.end() ? 0 : latest->lastDrawn;
    for (const auto& [key, use] : entry.tiles) {
      if (use.drawn) lastDrawn = std::max(lastDrawn, use.lastUsed);
    }
    float largestNow = 0;
    for (const Stored& stored : entry.rasters) {
      if (stored.lastDrawn == frame_) largestNow = std::max(largestNow, stored.region.scale);
    }
    const auto outgrown = [&](const Stored& stored) {
      return stored.drawnMoving && stored.lastDrawn < frame_ && largestNow > stored.region.scale;
    };
    const bool lettingGo = std::exchange(entry.lettingGo, false) || undrawnGo;
    const auto expired = [&](const Stored& stored) {
      const std::uint64_t idle = frame_ - stored.lastDrawn;
      if (abandoned) return true;
      if (stored.IsHeld()) return false;
      if (idle > IdleFrames) return true;
      return !stored.kept &&
             ((stored.lastDrawn < lastDrawn && idle > SupersededFrames) || outgrown(stored) || (lettingGo && idle > 0));
    };
    // A tile that went out of sight goes as a raster of another scale does; its entry follows.
    std::erase_if(entry.tiles, [&](const auto& item) {
      const TileUse& use = item.second;
      const std::uint64_t idle = frame_ - use.lastUsed;
      return abandoned || idle > IdleFrames || (use.drawn && use.lastUsed < lastDrawn && idle > SupersededFrames) ||
             (lettingGo && use.drawn && idle > 0);
    });
    // A cut goes as a tile does, and one asked for in a single frame at once.
    const auto newestCut = std::ranges::max_element(entry.cuts, {}, &CutUse::lastUsed);
    const std::uint64_t lastCut = newestCut == entry.cuts.end() ? 0 : newestCut->lastUsed;
    std::erase_if(entry.cuts, [&](const CutUse& use) {
      const std::uint64_t idle = frame_ - use.lastUsed;
      return abandoned || idle > IdleFrames || (!use.picture && idle > 0) ||
             (use.drawn && use.lastUsed < lastCut && idle > SupersededFrames) || (lettingGo && use.drawn && idle > 0);
    });
    // Their room on the pages goes with them.
    std::erase_if(entry.rasters, expired);
    entry.askedBefore.swap(entry.askedNow);
    entry.askedNow.clear();
    if (!waiting && entry.rasters.empty() && IsTile(*entry.picture) && std::ranges::any_of(entry.prefetched, ready))
      waiting = &entry;
    at = entry.rasters.empty() && entry.prefetched.empty() && entry.tiles.empty() && entry.cuts.empty() ? entries_.erase(at)
                                                                                                        : std::next(at);
  }
  pages_.DropEmpty();
  ++frame_;
  pages_.ForgetChanges();
  madeInFrame_ = {};
  // A tile's pixels made ahead go up a frame at a time while they wait, rather than all in the frame that first draws them, as
  // the field's tiles do after a close-up's film. Of a tile only its own scale is ever drawn, so it is drawn the same either
  // way. Not once its picture has gone, as it has where nothing but its own entry holds it.
  if (waiting && waiting->picture.use_count() > 1)
    Place(*waiting, std::ranges::find_if(waiting->prefetched, ready)).lastDrawn = frame_;
}

void RasterStore::LetAbandonedGo() {
  const auto askedNow = [this](const Entry& entry) {
    return !entry.askedNow.empty() ||
           std::ranges::any_of(entry.rasters, [this](const Stored& stored) { return stored.lastDrawn == frame_; }) ||
           std::ranges::any_of(entry.prefetched, [this](const Prefetched& made) { return made.kept || made.since == frame_; }) ||
           std::ranges::any_of(entry.tiles, [this](const auto& item) { return item.second.lastUsed == frame_; }) ||
           std::ranges::any_of(entry.cuts, [this](const CutUse& use) { return use.lastUsed == frame_; });
  };
  // The tiles and cuts of a picture are pictures with entries of their own, held by its entry: they are abandoned once it goes.
  bool letGo = false;
  for (bool more = true; more;) {
    more = false;
    for (auto at = entries_.begin(); at != entries_.end();) {
      const Entry& entry = at->second;
      if (entry.picture.use_count() > 1 || askedNow(entry)) {
        ++at;
        continue;
      }
      more = more || !entry.tiles.empty() || !entry.cuts.empty();
      at = entries_.erase(at);
      letGo = true;
    }
  }
  if (letGo) pages_.DropEmpty();
}

void RasterStore::Clear() {
  entries_.clear();
  pages_.Clear();
}

}  // namespace Vorlan::Engine
