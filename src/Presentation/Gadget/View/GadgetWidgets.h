#pragma once

#include <string>

#include "Domain/Gadget/Model/Gadget.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Presentation/Common/View/ContentImage.h"
#include "Presentation/Unit/View/UnitMarks.h"
#include "ZqLibrary/Utilities/AnimationHelper.h"

/// The small pictures of gadgets and their sub-skills that the team, gadget and quest screens share.
namespace Vorlan::Presentation::Gadget::View {

using Domain::Gadget::Model::GadgetPtr;

/// A gadget's picture on its background, or an empty place.
class GadgetIcon final : public Engine::Component {
 public:
  static constexpr const char* IconPathFormat = "Sprites/06_item/02_Item/{0}";

  void LoadImage(const std::string& imageName);
  /// The highlighted background marks a gadget whose main skill suits the unit.
  void SetHighlight(bool isHighlight);
  void SetEmpty();

 private:
  Engine::Ref<Common::View::ContentImage> icon_{this, "icon"};
  Engine::OptionalRef<Engine::SceneObject> blankObject_{this, "blankObject"};
  Engine::OptionalRef<Engine::SceneObject> bgObject_{this, "bgObject"};
  Engine::OptionalRef<Engine::SceneObject> bgHighlightObject_{this, "bgHighlightObject"};
};

/// A gadget's awakening level: sprite i stands for level i + 1, and levels beyond the sprites show the nearest.
class ArousalLevel final : public Unit::View::NumberedMark {
 public:
  void SetArousalLevel(int level) { ShowNearest(level); }
  void SetActive(bool isActive) { Object().Require<Engine::Image>().SetEnabled(isActive); }
};

/// The rank of a sub-skill in a gadget slot, or nothing.
class SubSkillSmallIcon final : public Unit::View::NumberedMark {
 public:
  void SetSubSkill(const Domain::Gadget::Model::GadgetSubSkillPtr& subSkill);
};

/// A gadget as a team slot shows it: picture, awakening level and main-skill mark.
class UserGadgetIconSimple final : public Engine::Component {
 public:
  void SetGadget(const GadgetPtr& gadget);
  void SetActiveMainSkill(bool isActive);
  void SetEmpty();

 private:
  Engine::Ref<GadgetIcon> gadgetIcon_{this, "gadgetIcon"};
  Engine::OptionalRef<Engine::SceneObject> mainSkillObject_{this, "mainSkillObject"};
  Engine::OptionalRef<ArousalLevel> arousalLevel_{this, "arousalLevel"};
};

/// A gadget with its sub-skills, which flashes when a reload puts another gadget in its place.
class UserGadgetIcon final : public Engine::Component {
 public:
  static constexpr const char* AnimationStateName = "UnitIcon_Flash";

  void SetGadget(const GadgetPtr& gadget, bool isReload);
  void SetActiveMainSkill(bool isActive);
  void SetEmpty();
  void PlayAnimation();
  [[nodiscard]] const GadgetPtr& Gadget() const { return gadget_; }
  [[nodiscard]] Stream<> OnTap() const { return button_->OnClick(); }

 private:
  Engine::Ref<Engine::Button> button_{this, "button"};
  Engine::Ref<GadgetIcon> gadgetIcon_{this, "gadgetIcon"};
  Engine::OptionalRef<Engine::SceneObject> mainSkillObject_{this, "mainSkillObject"};
  Engine::OptionalRef<Engine::SceneObject> arousalLevelParent_{this, "arousalLevelParent"};
  Engine::OptionalRef<ArousalLevel> arousalLevel_{this, "arousalLevel"};
  Engine::RefList<SubSkillSmallIcon> subSkillSmallIcons_{this, "subSkillSmallIcons"};
  Engine::OptionalRef<ZqLibrary::Utilities::AnimatorHelper> animatorHelper_{this, "animatorHelper"};
  GadgetPtr gadget_;
};

/// The place of a sub-skill that holds none, with the awakening level that opens it while it is locked.
class SubSkillItemBlank final : public Engine::Component {
 public:
  void SetBlank(int releaseRank, bool isLock);
  [[nodiscard]] Stream<> OnClick() const { return Object().Require<Engine::Button>().OnClick(); }

 private:
  Engine::OptionalRef<Engine::SceneObject> lockObject_{this, "lockObject"};
  /// Shown instead of the lock while the place is open.
  Engine::OptionalRef<Engine::SceneObject> openObject_{this, "openObject"};
  Engine::OptionalRef<Engine::Label> lockText_{this, "lockText"};
};

}  // namespace Vorlan::Presentation::Gadget::View
