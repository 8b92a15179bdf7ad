#pragma once

#include <string>
#include <vector>

#include "Domain/Menu/SubSkillMixedMenu/Model/SubSkillMixed.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Button.h"
#include "Presentation/Gadget/View/GadgetStatusViews.h"
#include "Presentation/Gadget/View/SubSkillItem.h"
#include "Presentation/Modal/View/ModalBase.h"

/// The menu that mixes ten sub-skills of one rarity into one new one, and its modals.
namespace Vorlan::Presentation::Menu::SubSkillMixedMenu::View {

namespace Model = Domain::Menu::SubSkillMixedMenu::Model;
using Domain::Gadget::Model::GadgetSubSkillPtr;
using Domain::Gadget::Model::GadgetSubSkillRank;

/// The count of the pick and the state of the buttons over it, seen from the presenters.
class ISubSkillMixedTopRenderer {
 public:
  virtual void SetInteractiveResetButton(bool isActive) = 0;
  virtual void SetInteractiveMixButton(bool isActive) = 0;
  virtual void SetInteractiveAutoButton(bool isActive) = 0;
  virtual void SetSelectedCountText(int count) = 0;

 protected:
  ~ISubSkillMixedTopRenderer() = default;
};
class ISubSkillMixedTopObservable {
 public:
  [[nodiscard]] virtual Stream<> OnClickInfoButton() const = 0;
  [[nodiscard]] virtual Stream<> OnClickResetButton() const = 0;
  [[nodiscard]] virtual Stream<> OnClickMixButton() const = 0;
  [[nodiscard]] virtual Stream<> OnClickAutoButton() const = 0;

 protected:
  ~ISubSkillMixedTopObservable() = default;
};

/// The count of the pick, and the reset, automatic, mix and information buttons.
class SubSkillMixedTop final : public Engine::Component, public ISubSkillMixedTopRenderer, public ISubSkillMixedTopObservable {
 public:
  void SetInteractiveResetButton(bool isActive) override { resetButton_->SetInteractable(isActive); }
  /// The mix button always answers, so that a pick that does not fit is explained.
  void SetInteractiveMixButton(bool isActive) override { disableMixButtonImage_->SetActive(!isActive); }
  void SetInteractiveAutoButton(bool isActive) override { autoButton_->SetInteractable(isActive); }
  void SetSelectedCountText(int count) override;
  [[nodiscard]] Stream<> OnClickInfoButton() const override { return infoButton_->OnClick(); }
  [[nodiscard]] Stream<> OnClickResetButton() const override { return resetButton_->OnClick(); }
  [[nodiscard]] Stream<> OnClickMixButton() const override { return mixButton_->OnClick(); }
  [[nodiscard]] Stream<> OnClickAutoButton() const override { return autoButton_->OnClick(); }

 private:
  Engine::Ref<Engine::Button> infoButton_{this, "infoButton"};
  Engine::Ref<Engine::Button> resetButton_{this, "resetButton"};
  Engine::Ref<Engine::Button> mixButton_{this, "mixButton"};
  Engine::Ref<Engine::SceneObject> disableMixButtonImage_{this, "disableMixButtonImage"};
  Engine::Ref<Engine::Button> autoButton_{this, "autoButton"};
  Engine::Ref<Engine::Label> selectedCountText_{this, "selectedCountText"};
};

/// One choice of the rarity pull-down.
class RaritySelectButton final : public Engine::Component {
 public:
  [[nodiscard]] GadgetSubSkillRank Rank() const { return *rank_; }
  [[nodiscard]] Stream<GadgetSubSkillRank> OnClick() const {
    return Object().Require<Engine::Button>().OnClick().Select([this] { return *rank_; });
  }

 private:
  Engine::Field<GadgetSubSkillRank> rank_{this, "rank", GadgetSubSkillRank::Common};
};

/// The rarity pull-down, seen from its presenters.
class IRaritySelectRenderer {
 public:
  virtual void OpenPulldown() = 0;
  virtual void ClosePulldown() = 0;
  /// Tells of the rarity first, then shows it.
  virtual void ChangeRarity(GadgetSubSkillRank rarity) = 0;

 protected:
  ~IRaritySelectRenderer() = default;
};
class IRaritySelectObservable {
 public:
  [[nodiscard]] virtual Stream<> OnClickPulldownButton() const = 0;
  [[nodiscard]] virtual Stream<GadgetSubSkillRank> OnSelectRarity() const = 0;

 protected:
  ~IRaritySelectObservable() = default;
};

/// The rarity of the sub-skills to mix, chosen from a pull-down.
class RaritySelect final : public Engine::Component, public IRaritySelectRenderer, public IRaritySelectObservable {
 public:
  void OpenPulldown() override;
  void ClosePulldown() override { pullDownAnimator_->SetBool("CloseMenu", true); }
  void ChangeRarity(GadgetSubSkillRank rarity) override;
  [[nodiscard]] Stream<> OnClickPulldownButton() const override { return pullDownButton_->OnClick(); }
  [[nodiscard]] Stream<GadgetSubSkillRank> OnSelectRarity() const override { return selected_; }

 private:
  void Awake() override;

  Engine::Ref<Engine::Button> pullDownButton_{this, "pullDownButton"};
  /// Its states show and hide the list of rarities: one at the trigger "Open", one at the flag "CloseMenu".
  Engine::Ref<Engine::Animator> pullDownAnimator_{this, "pullDownAnimator"};
  Engine::RefList<RaritySelectButton> rarityButtons_{this, "rarityButtons"};
  Engine::Ref<Engine::Image> currentRarityIcon_{this, "currentRarityIcon"};
  Engine::Ref<Engine::Label> currentRarityText_{this, "currentRarityText"};
  /// Of the ranks from Common.
  Engine::Field<std::vector<Engine::SpritePtr>> raritySprites_{this, "raritySprites"};
  Subject<GadgetSubSkillRank> selected_;
};

/// A plus or minus button of a sub-skill's count: a tap, and each repeat while it is held and still answers.
class SubSkillCountButton final : public Engine::Component {
 public:
  [[nodiscard]] Stream<> OnClickButton() const;
  void SetInteractable(bool isInteractable) { Button().SetInteractable(isInteractable); }

 private:
  [[nodiscard]] Engine::Button& Button() const { return Object().Require<Engine::Button>(); }
};

/// One sub-skill of the list and the count picked of it, seen from the list.
class ISubSkillPanelRenderer {
 public:
  [[nodiscard]] virtual const GadgetSubSkillPtr& Data() const = 0;
  virtual void Show(const GadgetSubSkillPtr& subSkill) = 0;
  virtual void SetCountText(int count, bool isMax) = 0;

 protected:
  ~ISubSkillPanelRenderer() = default;
};
/// The plus and minus of a sub-skill's count, or of any in the list, as the sub-skill.
class ISubSkillPanelObservable {
 public:
  [[nodiscard]] virtual Stream<GadgetSubSkillPtr> OnClickAddButton() const = 0;
  [[nodiscard]] virtual Stream<GadgetSubSkillPtr> OnClickRemoveButton() const = 0;

 protected:
  ~ISubSkillPanelObservable() = default;
};
using ISubSkillListObservable = ISubSkillPanelObservable;

/// A sub-skill with its count and its plus and minus buttons, which repeat while held.
class SubSkillPanel final : public Engine::Component, public ISubSkillPanelRenderer, public ISubSkillPanelObservable {
 public:
  [[nodiscard]] const GadgetSubSkillPtr& Data() const override { return data_; }
  void Show(const GadgetSubSkillPtr& subSkill) override;
  void SetCountText(int count, bool isMax) override;
  [[nodiscard]] Stream<GadgetSubSkillPtr> OnClickAddButton() const override { return added_; }
  [[nodiscard]] Stream<GadgetSubSkillPtr> OnClickRemoveButton() const override { return removed_; }

 private:
  void Awake() override;

  Engine::Ref<Gadget::View::GadgetSubSkillScrollItem> subSkillView_{this, "subSkillView"};
  Engine::Ref<SubSkillCountButton> addButton_{this, "addButton"};
  Engine::Ref<SubSkillCountButton> removeButton_{this, "removeButton"};
  Engine::Ref<Engine::Label> countText_{this, "countText"};
  GadgetSubSkillPtr data_;
  Subject<GadgetSubSkillPtr> added_;
  Subject<GadgetSubSkillPtr> removed_;
};

/// The sub-skills offered for the mix, seen from the presenters.
class ISubSkillListRenderer {
 public:
  virtual void Show(const Model::GadgetSubSkillList& subSkills) = 0;
  /// No panels, and the empty text.
  virtual void Hide() = 0;
  virtual void SetPanelSelectedCount(const Model::SubSkillCounts& counts, bool isMax) = 0;

 protected:
  ~ISubSkillListRenderer() = default;
};

/// The owned sub-skills of the chosen rarity.
class SubSkillList final : public Engine::Component, public ISubSkillListRenderer, public ISubSkillListObservable {
 public:
  void Show(const Model::GadgetSubSkillList& subSkills) override;
  void Hide() override;
  void SetPanelSelectedCount(const Model::SubSkillCounts& counts, bool isMax) override;
  [[nodiscard]] Stream<GadgetSubSkillPtr> OnClickAddButton() const override { return added_; }
  [[nodiscard]] Stream<GadgetSubSkillPtr> OnClickRemoveButton() const override { return removed_; }

 private:
  Engine::Ref<Engine::SceneObject> rootObject_{this, "rootObject"};
  Engine::Ref<Engine::SceneObject> emptyTextObject_{this, "emptyTextObject"};
  Engine::Ref<Engine::SceneObject> rootContent_{this, "rootContent"};
  Engine::TemplateRef panel_{this, "panel"};
  std::vector<Engine::Handle<SubSkillPanel>> panels_;
  Lifetime panelLifetime_;
  Subject<GadgetSubSkillPtr> added_;
  Subject<GadgetSubSkillPtr> removed_;
};

/// The question whether to mix, seen from its presenter.
class IModalSubSkillMixConfirmRenderer : public Modal::View::IModalRenderer {
 public:
  [[nodiscard]] virtual Stream<> OnClickMixButton() const = 0;
  virtual void Confirm() = 0;

 protected:
  ~IModalSubSkillMixConfirmRenderer() = default;
};

/// Asks whether to mix the pick; the mix button leaves it open until the mix has come back.
class ModalSubSkillMixConfirm final
    : public Modal::View::ModalViewFor<Model::ModalSubSkillMixConfirmParameters, IModalSubSkillMixConfirmRenderer> {
 public:
  [[nodiscard]] Stream<> OnClickMixButton() const override { return mixButton_->OnClick(); }
  void Confirm() override { App::Modal::AbstractModal::Confirm(); }

 private:
  void OnInitialize(Model::ModalSubSkillMixConfirmParameters&) override {}
  /// The mix's modals take other parameters silently, and stay as their templates have them.
  void OnWrongParameters() override {}

  Engine::Ref<Engine::Button> mixButton_{this, "mixButton"};
};

/// What a mix drew, two sub-skills to a panel.
class IModalSubSkillMixResultRenderer {
 public:
  virtual void SetMixedSubSkills(const std::vector<GadgetSubSkillPtr>& subSkills) = 0;

 protected:
  ~IModalSubSkillMixResultRenderer() = default;
};

/// What a mix drew, two sub-skills to a panel; those beyond the last panel are not shown.
class ModalSubSkillMixResult final : public Modal::View::ModalView<Model::ModalSubSkillMixResultParameters>,
                                     public IModalSubSkillMixResultRenderer {
 public:
  static constexpr const char* OpenStateName = "Result_RewardGet_Animation_L";

  void SetMixedSubSkills(const std::vector<GadgetSubSkillPtr>& subSkills) override;

 private:
  void OnInitialize(Model::ModalSubSkillMixResultParameters& parameters) override {
    SetOpenStateName(OpenStateName);
    SetMixedSubSkills(parameters.ResultSubSkills);
  }
  void OnWrongParameters() override {}
  /// The results come in with the reward animation, from its first frame.
  void OnPlayOpenAnimation() override;
  /// It goes at once.
  void OnPlayCloseAnimation(bool /*isConfirm*/) override { FinishCloseAnimation(); }

  Engine::RefList<Engine::SceneObject> panels_{this, "panels"};
  Engine::RefList<Gadget::View::GadgetSubSkillScrollItem> subSkillItems_{this, "subSkillItems"};
};

/// The note of a pick that cannot be mixed, seen from its presenter.
using IModalSubSkillMixShortageRenderer = Modal::View::IModalRenderer;

/// Tells how many more sub-skills a pick needs to be mixed.
class ModalSubSkillMixShortage final
    : public Modal::View::ModalViewFor<Model::ModalSubSkillMixShortageParameters, IModalSubSkillMixShortageRenderer> {
 private:
  void OnInitialize(Model::ModalSubSkillMixShortageParameters& parameters) override;
  void OnWrongParameters() override {}

  Engine::Ref<Engine::Label> selectedCountText_{this, "selectedCountText"};
  Engine::Ref<Engine::Label> shortageText_{this, "shortageText"};
};

/// The notes on mixing; the template holds them.
class ModalSubSkillMixedPrecautions final : public Modal::View::ModalView<Model::ModalSubSkillMixedPrecautionsParameters> {
 private:
  void OnInitialize(Model::ModalSubSkillMixedPrecautionsParameters&) override {}
};

}  // namespace Vorlan::Presentation::Menu::SubSkillMixedMenu::View
