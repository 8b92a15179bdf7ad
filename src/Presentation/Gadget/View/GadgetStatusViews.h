#pragma once

#include <string>
#include <vector>

#include "Domain/Gadget/Model/Gadget.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Presentation/Common/View/ContentImage.h"
#include "Presentation/Gadget/View/GadgetWidgets.h"
#include "Presentation/Unit/View/SeriesImages.h"

/// One gadget as its status shows it: the large picture, the sub-skill rows and slots, and the pages of profile, main skill,
/// sub-skills and series. The gadget menu, its sub-skill modals and the gadget detail modal share them.
namespace Vorlan::Presentation::Gadget::View {

using Domain::Gadget::Model::GadgetSubSkillPtr;

/// A gadget's large picture.
class GadgetLargeIcon final : public Engine::Component {
 public:
  static constexpr const char* IconPathFormat = "Sprites/06_item/01_Attachment/{0}";
  static constexpr const char* IconNameFormat = "{0}";

  void LoadImage(const std::string& imageName);

 private:
  Engine::Ref<Common::View::ContentImage> icon_{this, "icon"};
};

/// A sub-skill on the plate of its rank, with the number owned and a new mark. It names its object after the rank.
class GadgetSubSkillScrollItem final : public Engine::Component {
 public:
  void SetSubSkill(const GadgetSubSkillPtr& subSkill);
  void Show() { Object().SetActive(true); }
  void Hide() { Object().SetActive(false); }
  void HideAmount() { amount_->Object().SetActive(false); }
  void HideNewIcon() { newIconObject_->SetActive(false); }
  [[nodiscard]] const GadgetSubSkillPtr& SubSkill() const { return subSkill_; }
  [[nodiscard]] Stream<GadgetSubSkillPtr> OnClick() const { return clicked_; }

 private:
  void Awake() override;

  /// Theme styles of the plate, for the ranks from Common.
  Engine::Field<std::vector<std::string>> baseRarityMaterials_{this, "baseRarityMaterials"};
  Engine::Ref<Engine::Graphic> baseImage_{this, "baseImage"};
  /// Its own object's button when absent.
  Engine::OptionalRef<Engine::Button> button_{this, "button"};
  Engine::Ref<Engine::Label> skillName_{this, "skillName"};
  Engine::Ref<Engine::Label> skillDetail_{this, "skillDetail"};
  Engine::Ref<Engine::Label> amount_{this, "amount"};
  Engine::Ref<Engine::SceneObject> newIconObject_{this, "newIconObject"};
  GadgetSubSkillPtr subSkill_;
  Subject<GadgetSubSkillPtr> clicked_;
};

/// One of a gadget's sub-skill slots: locked with the level that opens it, empty, or holding a sub-skill. Only an open slot
/// can be tapped.
class GadgetSubSkillSlot final : public Engine::Component {
 public:
  void SetSlot(const Domain::Gadget::Model::Slot& slot);
  /// A slot that the gadget lacks: locked, with no condition.
  void SetMissing();
  [[nodiscard]] Stream<> OnClick() const { return button_->OnClick(); }

 private:
  Engine::Ref<Engine::Button> button_{this, "button"};
  Engine::Ref<Engine::Label> releaseCondition_{this, "releaseCondition"};
  Engine::Ref<GadgetSubSkillScrollItem> subSkill_{this, "subSkill"};
  Engine::Ref<Engine::SceneObject> emptyRoot_{this, "emptyRoot"};
  Engine::Ref<Engine::SceneObject> setRoot_{this, "setRoot"};
  Engine::Ref<Engine::SceneObject> lockRoot_{this, "lockRoot"};
};

/// A page of a gadget's status, which the status shows one at a time.
class GadgetStatusSubViewBase : public Engine::Component {
 public:
  virtual void Show() { Object().SetActive(true); }
  virtual void Hide() { Object().SetActive(false); }
};

/// A page that takes a gadget. The gadget menu and its sub-skill setting drive the pages through these ports; `Page` only
/// gives each page a port of its own.
template <class Page>
class IGadgetPageRenderer {
 public:
  virtual ~IGadgetPageRenderer() = default;
  virtual void SetGadget(const GadgetPtr& gadget) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

class GadgetMainSkill;
class GadgetDetail;
using IGadgetMainSkillRenderer = IGadgetPageRenderer<GadgetMainSkill>;
using IGadgetDetailRenderer = IGadgetPageRenderer<GadgetDetail>;

class IGadgetSubSkillRenderer : public IGadgetPageRenderer<IGadgetSubSkillRenderer> {
 public:
  /// Draws the slots again from the gadget last set.
  virtual void UpdateSlot() = 0;
};

class IGadgetSubSkillObservable {
 public:
  virtual ~IGadgetSubSkillObservable() = default;
  /// The slot tapped, from 0.
  [[nodiscard]] virtual Stream<int> OnClickSlot() const = 0;
};

/// A gadget's name and awakening level.
class GadgetProfile final : public GadgetStatusSubViewBase {
 public:
  void SetGadget(const GadgetPtr& gadget);

 private:
  Engine::Ref<Engine::Label> gadgetName_{this, "gadgetName"};
  Engine::Ref<ArousalLevel> arousalLevel_{this, "arousalLevel"};
};

/// What the main skill does, and for whom.
class GadgetMainSkill final : public GadgetStatusSubViewBase, public IGadgetMainSkillRenderer {
 public:
  void SetGadget(const GadgetPtr& gadget) override;
  void Show() override { GadgetStatusSubViewBase::Show(); }
  void Hide() override { GadgetStatusSubViewBase::Hide(); }

 private:
  Engine::Ref<Engine::Label> effectDetail_{this, "effectDetail"};
  Engine::Ref<Engine::Label> condition_{this, "condition"};
};

/// The gadget's series: its logo, its period and its story.
class GadgetDetail final : public GadgetStatusSubViewBase, public IGadgetDetailRenderer {
 public:
  void SetGadget(const GadgetPtr& gadget) override;
  void Show() override { GadgetStatusSubViewBase::Show(); }
  void Hide() override { GadgetStatusSubViewBase::Hide(); }

 private:
  Engine::Ref<Unit::View::SeriesImage> seriesImage_{this, "seriesImage"};
  Engine::Ref<Engine::Label> seriesPeriod_{this, "seriesPeriod"};
  Engine::Ref<Engine::Label> seriesDetail_{this, "seriesDetail"};
};

/// The gadget's three sub-skill slots, which tell of the one tapped.
class GadgetSubSkill final : public GadgetStatusSubViewBase, public IGadgetSubSkillRenderer, public IGadgetSubSkillObservable {
 public:
  void SetGadget(const GadgetPtr& gadget) override;
  void UpdateSlot() override;
  void Show() override;
  void Hide() override { GadgetStatusSubViewBase::Hide(); }
  [[nodiscard]] Stream<int> OnClickSlot() const override { return slotClicked_; }

 private:
  Engine::RefList<GadgetSubSkillSlot> slots_{this, "slots"};
  GadgetPtr gadget_;
  Lifetime slotLifetime_;
  Subject<int> slotClicked_;
};

}  // namespace Vorlan::Presentation::Gadget::View
