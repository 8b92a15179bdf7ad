#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Engine/Graphics/AtlasPages.h"
#include "Engine/Graphics/Picture.h"
#include "Engine/Graphics/RasterJobs.h"

namespace Vorlan::Engine {

/// The rasters of pictures, by picture, scale and tile: what a frame draws from. Each picture is made once for each scale it
/// rests at, by `RasterJobs` aside where it can be and in the frame where it must, and goes up into `AtlasPages`. One policy,
/// applied at `EndFrame`, says what is kept and what is let go: a raster goes when its picture is gone, when it has not been
/// drawn for `IdleFrames`, when the picture has since been drawn at another scale, or when it is let go, unless what readied it
/// holds it still. A raster of more pixels than a page holds is made in tiles, and only those that show are made and kept: a
/// scenery seen close up needs a fraction of itself. A region stays valid until `EndFrame`. The window owns the one it draws
/// with and hands it to the stage that it shows. Screens reach it only through `PicturesAhead`, whose terms the scopes below
/// carry out; the engine's drawing code has a say of its own through `RasterUpkeep`.
class RasterStore {
 public:
  static constexpr std::uint64_t IdleFrames = 600;
  /// How long a raster is kept once the picture has been drawn from another one: long enough for a scale that goes back and
  /// forth, such as a button that swells while pressed. One drawn in motion goes at once when a larger one has taken its
  /// place, as the larger serves it too until the picture shrinks by a fifth: a glow that swells leaves no trail of rasters.
  static constexpr std::uint64_t SupersededFrames = 60;
  /// The side of a tile, without the pixel round it that filtering reads.
  static constexpr int TileSide = 512;
  /// Larger rasters are made in tiles.
  static constexpr std::size_t MostWholePixels = std::size_t{AtlasPages::PageSide} * AtlasPages::PageSide;
  /// A raster of at most this many pixels, such as an icon or a tap's ring at its first sizes, is made in the frame that first
  /// draws it, rather than aside, while no worker draws from the same drawing (any picture but a sprite is taken to share
  /// one): it takes a fraction of a millisecond, a kept frame sixteen. What is readied ahead of a frame is made aside as before.
  static constexpr std::size_t MostPixelsMadeInFrame = 64 * 64;
  /// How long a frame spends at most on those; the rest are made aside.
  static constexpr std::chrono::microseconds InFrameBudget{2000};
  /// What the frame's share of time is measured by.
  using Clock = std::chrono::steady_clock::time_point (*)();

  explicit RasterStore(ITextureFactory& factory, Clock clock = &std::chrono::steady_clock::now)
      : pages_(factory), clock_(clock) {}

  /// With `exact`, a scale that was asked for in two frames running gets a raster of its own. Until then, and always without
  /// `exact`, one of about that scale serves, so that zooming does not rasterise in every frame.
  TextureRegion Get(const Picture& picture, float scale, bool exact);

  /// How the raster that `Get` would serve the picture from is tiled, or none where it is made whole. A tiled picture is drawn
  /// with `GetTile` instead, tile by tile.
  std::optional<TileGrid> Tiling(const Picture& picture, float scale, bool exact);
  /// One tile of a tiled picture's raster, made as any raster is, aside in a rehearsal. Its `ink` is in shares of the tile.
  TextureRegion GetTile(const Picture& picture, const TileGrid& grid, int column, int row);

  /// The picture's raster as the cut says it is drawn, filtered as the graphics device would, and each pixel faded as cutting
  /// the picture along the cut's sides would fade it: for a picture that rests inside a rounded clip, which drawn whole is two
  /// triangles, where cut along the clip it is a hundred slivers. Only a cut asked for in two frames running is made, aside where
  /// the picture can be, so that a picture gliding across its clip makes none; one asked for in a rehearsal ahead that asks for
  /// cuts is begun at once. Until its pixels are there, there is none, and the caller cuts the picture itself. The cut is kept as
  /// the picture's tiles are.
  std::optional<TextureRegion> GetCut(const Picture& picture, const RasterCut& cut);

  /// Has a picture that will soon be drawn moving at about `scale` rasterised on a worker thread in the meantime, so that its
  /// first frame does not wait for it. Only pictures that can be rasterised aside are; a frame that asks for the picture
  /// before its pixels are ready waits for them, so what is drawn is the same either way. Of a tiled one only the tiles that
  /// hold `shown` are, in shares of the picture from its bottom left.
  void Prefetch(const Picture& picture, float scale, const Rect& shown = {0, 0, 1, 1});

  /// While one lasts, the pixels that rehearsals ahead and `Prefetch` begin, or find begun, wait for a frame to take them for as
  /// long as `until` lives, rather than only for `IdleFrames`: for what a screen makes ahead for a moment that may come late,
  /// such as a battle's figures, which show once a hero is placed or an enemy comes; pixels that several ask for, for as long as
  /// any of theirs lives. They still go with their picture, once nothing else holds it. Without a cache, nothing is held.
  /// It holds at most `mostBytes` of pixels, in the order they are asked for, and stops at the first that would take it past
  /// them: that one and all after it are not held, and neither `Prefetch` nor a rehearsal ahead begins them, so that each is
  /// made when it first shows, as it would be without.
  class Holding {
   public:
    static constexpr std::size_t Unbounded = std::numeric_limits<std::size_t>::max();
    /// How long what it holds stays: until a frame first takes it, or `Throughout`, also the rasters that frames make of it, or
    /// that serve it already, however long they then go undrawn and whatever sizes the picture is drawn at meanwhile, for as
    /// long as `until` lives. The latter is for what shows again and again, such as the aura of a hero at each of its skills,
    /// which would otherwise go some seconds after each and be waited for at the next.
    enum class Keeps { UntilDrawn, Throughout };

    Holding(RasterStore* cache, std::weak_ptr<const void> until, std::size_t mostBytes = Unbounded,
            Keeps keeps = Keeps::UntilDrawn);
    Holding(const Holding&) = delete;
    Holding& operator=(const Holding&) = delete;
    ~Holding();

    /// The pixels it holds, in bytes, as the graphics device's memory will take them.
    [[nodiscard]] std::size_t HeldBytes() const { return heldBytes_; }
    /// Those that it left out, from the first that would have taken it past its budget: a picture's at each scale once, however
    /// often they are asked for.
    [[nodiscard]] std::size_t RefusedBytes() const { return refusedBytes_; }

   private:
    friend class RasterStore;
    /// Whether pixels of `bytes` more keep it within its budget, as all before them did.
    [[nodiscard]] bool Fits(std::size_t bytes);

    RasterStore* cache_;
    std::weak_ptr<const void> until_;
    std::size_t mostBytes_;
    Keeps keeps_;
    std::size_t heldBytes_ = 0;
    std::size_t refusedBytes_ = 0;
    std::vector<std::pair<const Picture*, float>> refused_;
    bool full_ = false;
    Holding* before_;
  };

  /// Gives one of the cache's own settings a value for as long as it lasts, and gives back the one from before as it ends, so
  /// that those set up inside it come undone in turn: what `Noting` is made of. Without a cache, nothing is set.
  template <class Value>
  class Setting {
   public:
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;

   protected:
    Setting(RasterStore* cache, Value RasterStore::* member, Value value)
        : cache_(cache), member_(member), before_(cache ? std::exchange(cache->*member, value) : Value{}) {}
    ~Setting() {
      if (cache_) cache_->*member_ = before_;
    }

   private:
    RasterStore* cache_;
    Value RasterStore::* member_;
    Value before_;
  };

  /// While one lasts, the pictures that a rehearsal lacks, those whose pixels it begins or finds being made, are added to
  /// `lacked`: for a wait on the pixels that one view began, which would otherwise wait as long on those being made for any
  /// other. A later one set up while it lasts takes over until it ends. Without a cache, nothing is noted.
  class Noting : Setting<std::vector<std::weak_ptr<const Picture>>*> {
   public:
    Noting(RasterStore* cache, std::vector<std::weak_ptr<const Picture>>& lacked)
        : Setting(cache, &RasterStore::noting_, &lacked) {}
  };

  /// While one lasts, the pixels that rehearsals ahead and `Prefetch` begin are made as soon as `urgency` says. `Now`: before
  /// those begun further ahead, as those of a frame's own rehearsal are, for what a touch under way shows a frame or two on,
  /// such as the range of a hero about to be dragged out, which would otherwise queue behind all that a battle makes ahead as it
  /// loads. `Later`: for a screen after the coming one, as its pixels being made are told once it ends (see `ForLater`).
  /// `Ahead` changes nothing. Without a cache, nothing changes.
  class Urgent {
   public:
    Urgent(RasterStore* store, Urgency urgency);
    Urgent(const Urgent&) = delete;
    Urgent& operator=(const Urgent&) = delete;
    ~Urgent();

   private:
    RasterStore* store_;
    Urgency urgency_;
    bool soonBefore_ = false;
    std::vector<const Picture*> readied_;
    std::vector<const Picture*>* readiedBefore_ = nullptr;
  };

  /// Adds to `lacked`, for as long as it lives, the pictures that every rehearsal lacks, the frames' own and those ahead, as a
  /// `Noting` does within its scope: for a wait over frames on what one screen draws and readies, such as a new scene behind its
  /// curtain, which would otherwise wait as long on what is being made for any other.
  void NoteFromNowOn(std::weak_ptr<std::vector<std::weak_ptr<const Picture>>> lacked) { notingOn_.push_back(std::move(lacked)); }

  /// How many rasters frames have made on the spot as they were drawn, on the game thread: of pictures that cannot be made
  /// aside, such as letters and panels, and of small ones made in the frame that first draws them. Those made ahead of a frame
  /// are not counted.
  [[nodiscard]] std::uint64_t MadeByFrames() const { return madeByFrames_; }
  /// How many rasters rehearsals ahead of the frames that draw them have made on the spot, on the game thread, as above.
  [[nodiscard]] std::uint64_t MadeAhead() const { return madeAhead_; }

  /// Whether pixels of the picture are being made aside.
  [[nodiscard]] bool IsRasterising(const Picture& picture) const;
  /// Whether pixels of any of the pictures are being made aside, but for those begun for a later screen, as for the next frames
  /// that draw them; one that has gone is not.
  [[nodiscard]] bool IsRasterising(std::span<const std::weak_ptr<const Picture>> pictures) const;
  /// Whether any pixels are being made aside, but for those begun for a later screen.
  [[nodiscard]] bool IsRasterising() const;
  /// Likewise, leaving out those of `held` too: for frames on a clock of their own that wait for all but pictures held back.
  [[nodiscard]] bool IsRasterisingBut(std::span<const Picture* const> held) const;
  /// Whether pixels begun for a later screen are still being made: the change into it waits for them before it brings it in.
  [[nodiscard]] bool IsRasterisingForLater() const;

  /// A plain white spot: in `preferred` if that is an atlas page, so that the batch goes on.
  TextureRegion White(const Texture* preferred) { return pages_.White(preferred); }

  /// Where pixels have been uploaded since the last `EndFrame`.
  [[nodiscard]] std::span<const TextureChange> Changes() const { return pages_.Changes(); }
  void EndFrame();

  /// Forgets every texture, for when the device has lost them.
  void Clear();

 private:
  // The engine's own say in what is kept and let go, beyond the terms of a screen's `PicturesAhead`: the passes in which the
  // window draws and its views rehearse, and the hints of views and renderers about what they will not show again soon. The
  // engine's drawing code reaches them through `RasterUpkeep`, which says what each is for.
  friend class RasterUpkeep;

  // What `RasterUpkeep` says of each.
  bool Rehearse(const std::function<void()>& draw, bool ahead = false, bool cuts = false);
  void Complete(const std::function<void()>& draw);
  void Covered() { begunAside_ = false; }
  void KeepBegun(const Picture& picture);
  void Keep(const Picture& picture, float scale);
  void LetGo(const Picture& picture);
  void LetGo(const std::function<void()>& draw);
  void LetUndrawnGo() { lettingUndrawnGo_ = true; }
  void LetAbandonedGo();

  /// Tells that the pixels begun aside for a picture are for a screen after the one coming, such as the title's backdrop that
  /// the splash has made while it plays: `IsRasterising()` leaves them out until a frame asks for the picture again, and
  /// `IsRasterisingForLater()` tells of them instead. `IsRasterising(picture)` counts them still.
  void ForLater(const Picture& picture);

  struct Stored {
    TextureRegion region;
    AtlasPages::Slot slot;
    std::uint64_t lastDrawn = 0;
    bool drawnMoving = false;  ///< Whether it was last drawn for a picture in motion, which takes the largest that serves.
    bool kept = false;         ///< By `Keep`, until it is drawn.
    /// What each `Holding` that keeps it `Throughout` holds it for: while any of them lives, it stays.
    std::vector<std::weak_ptr<const void>> heldFor;

    [[nodiscard]] bool IsHeld() const;
  };

  /// Pixels being made aside, kept apart until a frame asks for them so that rasters drawn meanwhile do not supersede them.
  /// The worker holds the picture until it is done, so the pixels may be dropped at any time. A picture may be made at a few
  /// scales at once, as one shown in two places is.
  struct Prefetched {
    float scale = 0;
    std::uint64_t since = 0;
    std::future<Prepared> pixels;
    bool kept = false;
    bool forLater = false;  ///< By `ForLater`, until a frame asks for the picture.
    /// What each `Holding` that asked for them holds them for: no idle rule while any of them lives, so that a screen's part
    /// that goes, such as a hero's menu, does not take them from another that still waits for them, such as a lesson.
    std::vector<std::weak_ptr<const void>> heldFor;
    /// Those of them that keep them `Throughout`, which the raster made of them is held for in turn.
    std::vector<std::weak_ptr<const void>> keptFor;

    [[nodiscard]] bool IsHeld() const;
  };

  /// A tile of a picture's raster, itself a picture with an entry of its own, which goes once the picture's entry lets go.
  struct TileUse {
    std::shared_ptr<const Picture> tile;
    std::uint64_t lastUsed = 0;
    bool drawn = false;  ///< Until then it was only prefetched, and waits as long as a prefetch does.
  };
  using TileKey = std::tuple<float, int, int>;  ///< The scale, the column and the row.

  /// A cut of a picture's raster, itself a picture with an entry of its own once it is made.
  struct CutUse {
    RasterCut cut;
    std::shared_ptr<const Picture> picture;
    std::uint64_t firstAsked = 0;
    std::uint64_t lastUsed = 0;
    bool drawn = false;  ///< Until then it was only rehearsed ahead, and waits as long as a prefetch does.
  };

  struct Entry {
    std::shared_ptr<const Picture> picture;
    std::vector<Stored> rasters;
    std::map<TileKey, TileUse> tiles;
    std::vector<CutUse> cuts;
    std::vector<float> askedNow;
    std::vector<float> askedBefore;
    std::vector<Prefetched> prefetched;
    bool lettingGo = false;  ///< Until the end of the frame, after `LetGo`.
  };

  /// The raster of an entry that is to serve a scale, or else the scale of the one to make.
  struct Choice {
    Stored* stored = nullptr;
    float scale = 0;
  };

  /// Whether pixels of the picture are being made aside, with or without those begun for a later screen.
  [[nodiscard]] bool IsRasterising(const Picture& picture, bool forLater) const;
  /// The entry of a tile, made with it when it is first asked for.
  Entry& TileEntry(Entry& entry, const TileGrid& grid, int column, int row);
  void Begin(Entry& entry, float scale);
  /// `withTiles` for a picture that may be drawn by tiles, which then serve as a raster would.
  Choice Choose(Entry& entry, float scale, bool exact, bool withTiles = false);
  Stored& Store(Entry& entry, float scale);
  Stored& Place(Entry& entry, Prepared prepared);
  /// Takes in pixels made aside that serve `scale` once they are ready, or at once when `wait`.
  void TakePrefetched(Entry& entry, float scale, bool wait);
  /// Whether the pixels of the picture at `scale` may be begun: without a `Holding` under way always, with one where they fit in
  /// its budget; those that do not are counted among those it left out.
  bool HasRoomFor(const Picture& picture, float scale) const;
  /// Holds pixels being made for what the `Holding` under way holds them for, if any and if it has room for them; answers
  /// whether they are held.
  bool Hold(const Picture& picture, Prefetched& made) const;
  /// Holds a raster that serves what the `Holding` under way asks for, if it keeps what it holds `Throughout` and has room.
  void Hold(const Picture& picture, Stored& stored) const;
  /// Takes pixels made aside in as a raster, held for what they were kept for.
  Stored& Place(Entry& entry, std::vector<Prefetched>::iterator made);
  /// Counts the pixels of the picture at `scale` among those that the `Holding` under way left out, unless it has already.
  void Refuse(const Picture& picture, float scale, std::size_t bytes) const;
  /// A raster near enough in scale to be drawn from while the right one is made, among those stored or made aside and ready.
  Stored* StandIn(Entry& entry, float scale);
  /// Whether a raster that a frame lacks is made in it rather than aside.
  bool MakesInFrame(const Picture& picture, float scale) const;

  AtlasPages pages_;
  std::unordered_map<const Picture*, Entry> entries_;
  std::uint64_t frame_ = 0;
  enum class Pass { Direct, Rehearsal, Completion, LettingGo };
  Pass pass_ = Pass::Direct;
  bool ahead_ = false;
  bool begunAside_ = false;
  bool cutsAhead_ = false;
  bool lettingUndrawnGo_ = false;                                                   ///< Until the end of the frame.
  Holding* holding_ = nullptr;                                                      ///< The one under way, the latest begun.
  bool soon_ = false;                                                               ///< While an `Urgent` one lasts.
  std::vector<const Picture*>* readiedForLater_ = nullptr;                          ///< Of the latest for `Later`.
  std::vector<std::weak_ptr<const Picture>>* noting_ = nullptr;                     ///< Of the latest `Noting` under way.
  std::vector<std::weak_ptr<std::vector<std::weak_ptr<const Picture>>>> notingOn_;  ///< By `NoteFromNowOn`.
  Clock clock_;
  std::chrono::steady_clock::duration madeInFrame_{};
  std::uint64_t madeByFrames_ = 0;
  std::uint64_t madeAhead_ = 0;
};

}  // namespace Vorlan::Engine
