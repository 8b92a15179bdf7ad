#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Core/Reactive/Stream.h"
#include "Engine/Animation/Poser.h"
#include "Engine/Animation/Rig.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Template/Assets.h"

namespace Vorlan::Engine {

/// A figure: the parts of some drawings, moved by a rig, with its feet on the object. It plays one animation at a time, and its
/// events and completions do not depend on its being drawn. A `SkeletonRenderer` on the same object shows it in the world, a
/// `SkeletonGraphic` on a canvas.
class Skeleton final : public Component, public ICueTarget {
 public:
  /// Replaces the present animation, which then reports nothing more. An unknown name is logged as an error and changes nothing.
  void SetAnimation(std::string_view name, bool loop);
  /// Stops, and holds the pose.
  void ClearAnimation();
  /// Starts the animation that it is made with anew, without fading from the pose that it had: for a figure that shows again from
  /// its beginning, such as a close-up's, whose first frames would otherwise show it as its last showing left it.
  void Rewind();
  /// Empty for none. A finished animation stays the current one.
  [[nodiscard]] std::string_view CurrentAnimation() const;
  [[nodiscard]] const std::vector<Rig::Animation>& Animations() const { return GetRig().Animations(); }
  [[nodiscard]] bool HasAnimation(std::string_view name) const { return GetRig().FindAnimation(name) != nullptr; }

  [[nodiscard]] float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale; }
  /// Moves time on by hand, the time scale aside.
  void Advance(float seconds);

  /// The name of each event that the animation passes.
  [[nodiscard]] Stream<std::string> OnEvent() const { return events_; }
  /// The animation's name, at its end and at the end of every loop.
  [[nodiscard]] Stream<std::string> OnComplete() const { return completed_; }

  /// The rectangle around the visible parts in the present pose, in art pixels from the feet.
  [[nodiscard]] Rect Bounds() const { return BoundsOf(Placements()); }
  /// The same for a moment of any animation.
  [[nodiscard]] Rect BoundsAt(const Rig::Animation& animation, float time) const;

  /// `paint` places the feet and gives the size of an art pixel.
  void DrawParts(DrawList& list, const Paint& paint) const;

  /// Which parts a posed skeleton draws: all, or only those that the rest pose hides.
  enum class PosedParts { All, HiddenAtRest };
  /// Where a `PosedAt` poses every skeleton.
  struct Posing {
    float seconds = 0;
    std::string animation;
    PosedParts parts = PosedParts::All;
  };
  /// While it lasts, every skeleton is posed at this time of its animation, whatever its own clock says: for pictures made ahead
  /// of a moment that a figure has not yet reached, such as a cut-in's first frame, in which parts that are hidden at rest have
  /// begun to show. With `animation`, a skeleton whose rig has one of that name is posed in it instead; with `parts`, it may
  /// draw only what its rest pose hides, whose pixels the rest pose does not make. Nothing of a skeleton's own state changes.
  class PosedAt {
   public:
    explicit PosedAt(float seconds, std::string animation = {}, PosedParts parts = PosedParts::All)
        : before_(std::exchange(posedAt_, Posing{seconds, std::move(animation), parts})) {}
    PosedAt(const PosedAt&) = delete;
    PosedAt& operator=(const PosedAt&) = delete;
    ~PosedAt() { posedAt_ = std::move(before_); }

   private:
    std::optional<Posing> before_;
  };

  /// The drawings of its parts, once they have been cut out of its skin to be drawn or measured, or aside; none before.
  [[nodiscard]] std::vector<SpritePtr> PartsCut() const;

  /// Where its parts hidden at rest show, each once: the animation that first shows it, of those of its rig in their order, and
  /// the moment at which it does, as `Rig::Reveals` finds them. Pixels made for a part there serve it wherever it shows at
  /// about that size, and stand in where it grows or shrinks further.
  [[nodiscard]] std::vector<std::pair<std::string, float>> Reveals() const;

  /// Begins cutting its parts out of its skin on the threads that make pixels aside, for a figure that stands hidden to be
  /// shown or readied soon, so that the frame that first draws or measures it finds them cut. Should that frame come first, it
  /// cuts what the workers have not begun itself. Nothing happens without a window, or once the parts are cut.
  void CutPartsAside() const;

 private:
  struct Attachment {
    SpritePtr sprite;
    int bone;
  };

  void Awake() override;
  void Update() override;
  void PlayCue(std::string_view name, bool loop) override { SetAnimation(name, loop); }
  void SetCueSpeed(float speed) override { SetTimeScale(speed); }

  [[nodiscard]] const Rig& GetRig() const;
  [[nodiscard]] const std::vector<Attachment>& Attachments() const;
  /// The animation that it is posed in: its own, or while a `PosedAt` lasts, the one that that names if it has one.
  [[nodiscard]] const Rig::Animation* PosedAnimation() const;
  [[nodiscard]] Pose CurrentPose() const;
  [[nodiscard]] std::vector<BonePlacement> Placements() const;
  [[nodiscard]] Rect BoundsOf(const std::vector<BonePlacement>& placements) const;

  Field<RigPtr> rig_{this, "rig"};
  Field<std::vector<SpritePtr>> skin_{this, "skin"};
  Field<std::string> initial_{this, "animation"};
  Field<float> timeScale_{this, "timeScale", 1};

  const Rig::Animation* animation_ = nullptr;
  Playhead playhead_;
  bool cleared_ = true;
  Pose previousPose_;  ///< Fades out during the first moments of an animation.
  std::uint64_t plays_ = 0;
  /// Parts cut aside, handed over once they are all cut.
  struct CutAside {
    std::mutex mutex;
    std::optional<std::vector<Attachment>> attachments;
  };

  /// Those cut aside, if they are ready.
  [[nodiscard]] bool TakeCutAside() const;
  [[nodiscard]] static std::vector<Attachment> Cut(const Rig& rig, const std::vector<SpritePtr>& skin);

  mutable std::optional<std::vector<Attachment>> attachments_;
  mutable std::shared_ptr<CutAside> cutAside_;
  static inline std::optional<Posing> posedAt_;
  Subject<std::string> events_;
  Subject<std::string> completed_;
};

/// Begins cutting aside the parts of every figure at or below `root`, switched on or not, as `Skeleton::CutPartsAside` does.
void CutFiguresAside(SceneObject& root);

/// Shows the `Skeleton` of its object in the world. Disabling it hides the figure and leaves the animation running.
class SkeletonRenderer final : public Renderer {
 public:
  /// Those of the parts cut so far, at the size it last showed them.
  void KeepPictures() const override;

 private:
  void Render(DrawList& list, const Paint& paint) override;

  float shownScale_ = 0;
};

}  // namespace Vorlan::Engine
