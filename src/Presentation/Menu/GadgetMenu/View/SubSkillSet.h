#pragma once

#include "Presentation/Menu/GadgetMenu/View/GadgetSelect.h"

/// Setting a sub-skill in a gadget's slot: the owned sub-skills by rank, and the two questions before it is set.
namespace Vorlan::Presentation::Menu::GadgetMenu::View {

/// The mark of a sub-skill rank, with a line under the group in the rank's colour.
class GadgetSubSkillRarityIcon final : public Engine::Component {
 public:
  static constexpr const char* URColor = "#60340B";
  static constexpr const char* HRColor = "#3D5671";
  static constexpr const char* RColor = "#5C3D2A";
  static constexpr const char* CommonColor = "#222622";

  void SetIcon(Domain::Gadget::Model::GadgetSubSkillRank rank);

 private:
  Engine::Field<std::vector<Engine::SpritePtr>> sprites_{this, "sprites"};
  Engine::Ref<Engine::Image> icon_{this, "icon"};
  Engine::Ref<Engine::Graphic> line_{this, "line"};
};

/// The heading of one rank's group, over the rows of the group.
class GadgetSubSkillScrollSubject final : public Engine::Component {
 public:
  /// An empty text hides the heading.
  void SetText(const std::string& text);
  void SetRarityIcon(Domain::Gadget::Model::GadgetSubSkillRank rank) { rarityIcon_->SetIcon(rank); }
  Engine::SceneObject& AddItem(const Engine::Template& row) { return row.Instantiate(*container_); }
  void UpdateLayout() { Engine::Layout::Rebuild(Object()); }

 private:
  Engine::Ref<Engine::SceneObject> subjectRoot_{this, "subjectRoot"};
  Engine::Ref<GadgetSubSkillRarityIcon> rarityIcon_{this, "rarityIcon"};
  Engine::Ref<Engine::Label> text_{this, "text"};
  Engine::Ref<Engine::SceneObject> container_{this, "container"};
};

/// The owned sub-skills by rank groups, which tells of the one tapped.
class GadgetSubSkillScrollView final : public Engine::Component {
 public:
  void Show(const std::vector<Domain::Gadget::Model::SortedGadgetSubSkill>& groups);
  void Hide();
  [[nodiscard]] Stream<Domain::Gadget::Model::GadgetSubSkillPtr> OnClick() const { return clicked_; }

 private:
  Engine::TemplateRef row_{this, "row"};
  Engine::TemplateRef subject_{this, "subject"};
  Engine::Ref<Engine::SceneObject> content_{this, "content"};
  Engine::OptionalRef<Engine::SceneObject> emptyText_{this, "emptyText"};
  Subject<Domain::Gadget::Model::GadgetSubSkillPtr> clicked_;
};

/// The sub-skill list, seen from its presenter.
class IModalSubSkillSetRenderer : public Modal::View::IModalRenderer {
 public:
  [[nodiscard]] virtual Stream<Domain::Gadget::Model::GadgetSubSkillPtr> OnClick() const = 0;

 protected:
  ~IModalSubSkillSetRenderer() = default;
};

/// The owned sub-skills, grouped by rank, to choose one for a slot.
class ModalSubSkillSet final
    : public Modal::View::ModalViewFor<Domain::Menu::GadgetMenu::Model::ModalSubSkillSetParameters, IModalSubSkillSetRenderer> {
 public:
  [[nodiscard]] Stream<Domain::Gadget::Model::GadgetSubSkillPtr> OnClick() const override { return clicked_; }

 private:
  void OnInitialize(Domain::Menu::GadgetMenu::Model::ModalSubSkillSetParameters& parameters) override;
  void ShowList();

  Engine::Ref<Common::View::SortGroup> sortGroup_{this, "sortGroup"};
  Engine::Ref<Common::View::Order> order_{this, "order"};
  Engine::Ref<Common::View::FilterGroup> filterGroup_{this, "filterGroup"};
  Engine::Ref<GadgetSubSkillScrollView> scrollView_{this, "scrollView"};
  std::shared_ptr<Domain::Gadget::Model::IGadgetSubSkillSort> sort_;
  Domain::Gadget::Model::GadgetSubSkillList subSkills_;
  Subject<Domain::Gadget::Model::GadgetSubSkillPtr> clicked_;
};

/// The comparison before a sub-skill is set, seen from its presenter.
class IModalSubSkillSetConfirmRenderer : public Modal::View::IModalRenderer {
 public:
  [[nodiscard]] virtual Stream<> OnSetSubSkill() const = 0;
  /// Closes it with the confirming animation.
  virtual void Confirm() = 0;

 protected:
  ~IModalSubSkillSetConfirmRenderer() = default;
};

/// The slot's sub-skill, or its emptiness, beside the chosen one; its set button leaves it open.
class ModalSubSkillSetConfirm final
    : public Modal::View::ModalViewFor<Domain::Menu::GadgetMenu::Model::ModalSubSkillSetConfirmParameters,
                                       IModalSubSkillSetConfirmRenderer> {
 public:
  [[nodiscard]] Stream<> OnSetSubSkill() const override { return setButton_->OnClick(); }
  void Confirm() override { App::Modal::AbstractModal::Confirm(); }

 private:
  void OnInitialize(Domain::Menu::GadgetMenu::Model::ModalSubSkillSetConfirmParameters& parameters) override;

  Engine::Ref<GadgetSelectItem> gadgetSelectItem_{this, "gadgetSelectItem"};
  Engine::Ref<Engine::SceneObject> beforeEmpty_{this, "beforeEmpty"};
  Engine::Ref<Gadget::View::GadgetSubSkillScrollItem> beforeSkillItem_{this, "beforeSkillItem"};
  Engine::Ref<Gadget::View::GadgetSubSkillScrollItem> afterSkillItem_{this, "afterSkillItem"};
  Engine::Ref<Engine::Button> setButton_{this, "setButton"};
};

/// The last question before a sub-skill is set, seen from its presenter.
class IModalSubSkillFinalConfirmRenderer : public Modal::View::IModalRenderer {
 public:
  [[nodiscard]] virtual Stream<> OnSetSubSkill() const = 0;

 protected:
  ~IModalSubSkillFinalConfirmRenderer() = default;
};

/// The last question; its set button closes it as confirmed before it tells.
class ModalSubSkillFinalConfirm final
    : public Modal::View::ModalViewFor<Domain::Menu::GadgetMenu::Model::ModalSubSkillFinalConfirmParameters,
                                       IModalSubSkillFinalConfirmRenderer> {
 public:
  [[nodiscard]] Stream<> OnSetSubSkill() const override { return set_; }

 private:
  void OnStart() override;
  void OnInitialize(Domain::Menu::GadgetMenu::Model::ModalSubSkillFinalConfirmParameters&) override {}

  Engine::Ref<Engine::Button> setButton_{this, "setButton"};
  Subject<> set_;
};

}  // namespace Vorlan::Presentation::Menu::GadgetMenu::View
