#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Animation/Clip.h"
#include "Engine/Graphics/Affine.h"

namespace Vorlan::Engine {

/// How far one bone is from its rest, in art pixels and degrees around its joint.
struct BonePose {
  Vector2 offset;
  float rotation = 0;
  Vector2 scale{1, 1};
  Color color = Color::White();
  bool active = true;
};

/// One entry for each bone of a rig.
using Pose = std::vector<BonePose>;

/// A bone's place in a posed figure: what carries its parts there from where they are drawn.
struct BonePlacement {
  Affine transform;
  Color color;
};

/// The bones and animations that figures of one build share. Immutable. Figures are drawn facing right; see docs/animation.md.
class Rig {
 public:
  struct Bone {
    std::string name;
    int parent;     ///< The first bone stands for the whole figure and has none.
    Vector2 joint;  ///< In art pixels from the figure's feet, y up.
    BonePose rest;
  };

  /// An element of the drawings, and the bone that carries it.
  struct Part {
    std::string id;
    int bone;
  };

  struct Motion {
    Clip clip;
    std::vector<int> bones;  ///< For each track.
  };

  /// A motion under the name that code plays it by.
  struct Animation {
    std::string name;
    std::shared_ptr<const Motion> motion;
    bool mirrored = false;

    [[nodiscard]] float Duration() const { return motion->clip.duration; }
  };

  /// Reads a `<rig>`. Any fault is an error that names the file and line.
  static std::shared_ptr<const Rig> Read(const Element& element);

  /// From back to front.
  [[nodiscard]] const std::vector<Part>& Parts() const { return parts_; }
  [[nodiscard]] const std::vector<Animation>& Animations() const { return animations_; }
  [[nodiscard]] const Animation* FindAnimation(std::string_view name) const;

  /// The rest pose, for no animation.
  [[nodiscard]] Pose PoseAt(const Animation* animation, float time) const;
  /// Whether the bone, and so what it carries, shows nothing in the rest pose, as the flash of a strike.
  [[nodiscard]] bool IsHiddenAtRest(int bone) const { return bones_[static_cast<std::size_t>(bone)].rest.color.a <= 0; }
  /// Each bone hidden at rest that the animation shows, such as the flash of a strike, with the moment at which it first does:
  /// the first key of its track of the bone's alpha that makes it show.
  [[nodiscard]] std::vector<std::pair<int, float>> Reveals(const Animation& animation) const;
  [[nodiscard]] std::vector<BonePlacement> Place(const Pose& pose, bool mirrored) const;

 private:
  void Extend(const Element& element, int depth);
  void AddBone(const Element& element, int parent);
  void AddAnimation(const Element& element);
  void SortParts(const Element& element);
  [[nodiscard]] int BoneIndex(std::string_view name, const SourceLine& where) const;

  std::vector<Bone> bones_{{"", -1}};  ///< Parents come before their children.
  std::vector<Part> parts_;
  std::vector<Animation> animations_;
};

using RigPtr = std::shared_ptr<const Rig>;

/// A rig by the address of its file.
void ParseValue(std::string_view text, RigPtr& rig);

}  // namespace Vorlan::Engine
