#pragma once

#include <string>
#include <vector>

#include "Domain/Menu/SubSkillMixedMenu/Model/SubSkillMixed.h"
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

/// The count of the pick, and the reset, automatic, mix and information buttons.
class SubSkillMixedTop final : public Engine::Component {
 public:
  void SetInteractiveResetButton(bool isActive) { resetButton_->SetInteractable(isActive); }
  /// The mix button always answers, so that a pick that does not fit is explained.
  void SetInteractiveMixButton(bool isActive) { disableMixButtonImage_->SetActive(!isActive); }
  void SetInteractiveAutoButton(bool isActive) { autoButton_->SetInteractable(isActive); }
  void SetSelectedCountText(int count);
  [[nodiscard]] Stream<> OnClickInfoButton() const { return infoButton_->OnClick(); }
  [[nodiscard]] Stream<> OnClickResetButton() const { return resetButton_->OnClick(); }
  [[nodiscard]] Stream<> OnClickMixButton() const { return mixButton_->OnClick(); }
  [[nodiscard]] Stream<> OnClickAutoButton() const { return autoButton_->OnClick(); }

 private:
  Engine::Ref<Engine::Button> infoButton_{this, "infoButton"};
  Engine::Ref<Engine::Button> resetButton_{this, "resetButton"};
  Engine::Ref<Engine::Button> mixButton_{this, "mixButton"};
  Engine::Ref<Engine::SceneObject> disableMixButtonImage_{this, "disableMixButtonImage"};
  Engine::Ref<Engine::Button> autoButton_{this, "autoButton"};
  Engine::Ref<Engine::Label> selectedCountText_{this, "selectedCountText"};
};
using ISubSkillMixedTopRenderer = SubSkillMixedTop;
using ISubSkillMixedTopObservable = SubSkillMixedTop;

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

/// The rarity of the sub-skills to mix, chosen from a pull-down.
class RaritySelect final : public Engine::Component {
 public:
  void OpenPulldown() { pullDown_->SetActive(true); }
  void ClosePulldown() { pullDown_->SetActive(false); }
  /// Tells of the rarity first, then shows it.
  void ChangeRarity(GadgetSubSkillRank rarity);
  [[nodiscard]] Stream<> OnClickPulldownButton() const { return pullDownButton_->OnClick(); }
  [[nodiscard]] Stream<GadgetSubSkillRank> OnSelectRarity() const { return selected_; }

 private:
  void Awake() override;

  Engine::Ref<Engine::Button> pullDownButton_{this, "pullDownButton"};
  Engine::Ref<Engine::SceneObject> pullDown_{this, "pullDown"};
  Engine::RefList<RaritySelectButton> rarityButtons_{this, "rarityButtons"};
  Engine::Ref<Engine::Label> currentRarityText_{this, "currentRarityText"};
  Subject<GadgetSubSkillRank> selected_;
};
using IRaritySelectRenderer = RaritySelect;
using IRaritySelectObservable = RaritySelect;

/// A sub-skill with its count and its plus and minus buttons, which repeat while held.
/// A plus or minus button of a sub-skill's count: a tap, and each repeat while it is held and still answers.
class SubSkillCountButton final : public Engine::Component {
 public:
  [[nodiscard]] Stream<> OnClickButton() const;
  void SetInteractable(bool isInteractable) { Button().SetInteractable(isInteractable); }

 private:
  [[nodiscard]] Engine::Button& Button() const { return Object().Require<Engine::Button>(); }
};

class SubSkillPanel final : public Engine::Component {
 public:
  [[nodiscard]] const GadgetSubSkillPtr& Data() const { return data_; }
  void Show(const GadgetSubSkillPtr& subSkill);
  void SetCountText(int count, bool isMax);
  [[nodiscard]] Stream<GadgetSubSkillPtr> OnClickAddButton() const { return added_; }
  [[nodiscard]] Stream<GadgetSubSkillPtr> OnClickRemoveButton() const { return removed_; }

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
using ISubSkillPanelRenderer = SubSkillPanel;
using ISubSkillPanelObservable = SubSkillPanel;

/// The owned sub-skills of the chosen rarity.
class SubSkillList final : public Engine::Component {
 public:
  void Show(const Model::GadgetSubSkillList& subSkills);
  void Hide();
  void SetPanelSelectedCount(const Model::SubSkillCounts& counts, bool isMax);
  [[nodiscard]] Stream<GadgetSubSkillPtr> OnClickAddButton() const { return added_; }
  [[nodiscard]] Stream<GadgetSubSkillPtr> OnClickRemoveButton() const { return removed_; }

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
using ISubSkillListRenderer = SubSkillList;
using ISubSkillListObservable = SubSkillList;

class ModalSubSkillMixConfirm final : public Modal::View::ModalView<Model::ModalSubSkillMixConfirmParameters> {
 public:
  [[nodiscard]] Stream<> OnClickMixButton() const { return mixButton_->OnClick(); }

 private:
  void OnInitialize(Model::ModalSubSkillMixConfirmParameters&) override {}

  Engine::Ref<Engine::Button> mixButton_{this, "mixButton"};
};
using IModalSubSkillMixConfirmRenderer = ModalSubSkillMixConfirm;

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
  /// The results come in with the reward animation, from its first frame.
  void OnPlayOpenAnimation() override;
  /// It goes at once.
  void OnPlayCloseAnimation(bool /*isConfirm*/) override { FinishCloseAnimation(); }

  Engine::RefList<Engine::SceneObject> panels_{this, "panels"};
  Engine::RefList<Gadget::View::SubSkillItem> subSkillItems_{this, "subSkillItems"};
};

class ModalSubSkillMixShortage final : public Modal::View::ModalView<Model::ModalSubSkillMixShortageParameters> {
 private:
  void OnInitialize(Model::ModalSubSkillMixShortageParameters& parameters) override;

  Engine::Ref<Engine::Label> selectedCountText_{this, "selectedCountText"};
  Engine::Ref<Engine::Label> shortageText_{this, "shortageText"};
};
using IModalSubSkillMixShortageRenderer = ModalSubSkillMixShortage;

/// The notes on mixing; the template holds them.
class ModalSubSkillMixedPrecautions final : public Modal::View::ModalView<Model::ModalSubSkillMixedPrecautionsParameters> {
 private:
  void OnInitialize(Model::ModalSubSkillMixedPrecautionsParameters&) override {}
};

}  // namespace Vorlan::Presentation::Menu::SubSkillMixedMenu::View
