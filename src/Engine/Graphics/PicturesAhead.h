#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "Core/Routine.h"
#include "Engine/Graphics/RasterJobs.h"

namespace Vorlan::Engine {

class Stage;

/// A screen's hold on the pictures that it will draw, which it readies ahead so that their first frame does not wait for their
/// pixels: what the renderers, images and views that it prefetches inside `Ready` begin is made as soon as its `urgency` says,
/// and kept as its `keeps` says, for as long as the handle lives or until `Release`. A screen owns it beside what it draws, made
/// with the stage that shows it. Without a window nothing is made, kept or noted, and `Ready` only runs what it is given.
class PicturesAhead {
 public:
  /// How long what it readies waits for the frame that draws it.
  enum class Keeps {
    AsAnyAhead,  ///< As long as any pixels made ahead: some seconds.
    UntilDrawn,  ///< While the handle holds them, until a frame first draws them.
    /// While the handle holds them, and the pixels that frames make of its pictures too, however long they go undrawn: for
    /// what shows again and again, such as the aura of a hero at each of its skills.
    Throughout,
  };

  struct Terms {
    Urgency urgency = Urgency::Ahead;
    Keeps keeps = Keeps::AsAnyAhead;
    /// The most bytes of pixels that one `Ready` holds, in the order they are asked for: it stops at the first that would take it
    /// past them, and those are made when they first show, as they would be without.
    std::size_t mostBytes = std::numeric_limits<std::size_t>::max();
    /// Whether the pictures that its rehearsals lack, those whose pixels it begins or finds being made, are noted in `Lacked`,
    /// for a wait on them alone rather than on all that is being made for any other screen.
    bool notes = false;
  };

  /// How many frames pixels that no frame draws are kept, unless held.
  static constexpr std::uint64_t KeptUndrawnFrames = 600;

  explicit PicturesAhead(const Stage& stage) : stage_(stage) {}
  PicturesAhead(const Stage& stage, Terms terms) : stage_(stage), terms_(terms) {}
  PicturesAhead(const PicturesAhead&) = delete;
  PicturesAhead& operator=(const PicturesAhead&) = delete;
  ~PicturesAhead() = default;

  /// The stage whose window it readies pictures for.
  [[nodiscard]] const Stage& GetStage() const { return stage_; }
  /// Runs `ready`, which prefetches what the screen will draw, on its terms.
  void Ready(const std::function<void()>& ready);
  /// Readies a picture that will soon be drawn moving at about `scale`; of one drawn in tiles, only the tiles that hold `shown`,
  /// in shares of the picture from its bottom left.
  void Prefetch(const Picture& picture, float scale, const Rect& shown = {0, 0, 1, 1});
  /// Lets go of what it holds; the next `Ready` holds anew.
  void Release();
  /// Whether it holds what it has readied.
  [[nodiscard]] bool Holds() const { return held_ != nullptr; }
  /// The bytes of pixels that the last `Ready` held, and those it left out past its budget, as they stand during it too.
  [[nodiscard]] std::size_t HeldBytes() const;
  [[nodiscard]] std::size_t RefusedBytes() const;

  /// Notes, for as long as it lives, the pictures that every rehearsal lacks, the frames' own and those ahead: for a wait over
  /// frames on what one screen draws and readies, such as a new scene behind its curtain.
  void NoteFromNowOn();
  /// The pictures noted as lacked, of which `AwaitMade` takes off those made.
  [[nodiscard]] std::vector<std::weak_ptr<const Picture>>& Lacked() { return *lacked_; }
  /// Whether any of the pictures noted are still being made, but for those readied for a later screen.
  [[nodiscard]] bool IsMaking() const;
  /// Waits a frame at a time while any of the pictures noted are being made, for `mostSeconds` of unscaled time at most.
  Routine AwaitMade(double mostSeconds);

  /// Whether pictures are made for a window at all on `stage`.
  [[nodiscard]] static bool HasWindow(const Stage& stage);
  /// Whether pixels of the picture are being made for the window of `stage`.
  [[nodiscard]] static bool IsMaking(const Stage& stage, const Picture& picture);
  /// Whether pixels readied for a later screen are still being made: the change into it waits for them.
  [[nodiscard]] static bool IsMakingForLater(const Stage& stage);
  /// Lets go, at the end of the next frame, of the pixels of every picture that `stage` does not draw: for the first frame of a
  /// new scene, where what the scene that went looked up by name would otherwise stay beside all that the new one makes. What
  /// is held for a screen stays, and so do pixels being made.
  static void LetUndrawnGo(const Stage& stage);
  /// Runs work on the threads that make pixels, after what they were given: for letting go of what the drawings of a screen
  /// that has gone kept to make them.
  static void RunAside(std::function<void()> job);

 private:
  struct Counting;

  const Stage& stage_;
  Terms terms_;
  std::shared_ptr<const bool> held_;
  const Counting* counting_ = nullptr;  ///< During a `Ready` that holds.
  std::size_t heldBytes_ = 0;           ///< Of the last `Ready`.
  std::size_t refusedBytes_ = 0;
  std::shared_ptr<std::vector<std::weak_ptr<const Picture>>> lacked_ =
      std::make_shared<std::vector<std::weak_ptr<const Picture>>>();
};

}  // namespace Vorlan::Engine
