#pragma once

#include "App/Modal/IModalSystem.h"
#include "Domain/Menu/SubSkillMixedMenu/UseCase/SubSkillMixedMenu.h"
#include "Presentation/Menu/SubSkillMixedMenu/View/SubSkillMixedViews.h"

/// The presenters of the mixing menu: the pick and its buttons, the rarity, the list, and the modals of a mix.
namespace Vorlan::Presentation::Menu::SubSkillMixedMenu::Presenter {

namespace Model = Domain::Menu::SubSkillMixedMenu::Model;
namespace UseCase = Domain::Menu::SubSkillMixedMenu::UseCase;
using Domain::Gadget::Model::GadgetSubSkillRank;

/// The largest pick from the start of the list, trimmed from its end, that is whole tens and at most the most allowed.
[[nodiscard]] Model::SubSkillCounts AutoSelection(const Model::GadgetSubSkillList& offered);

/// Starts the menu over, and answers reset, automatic pick and the notes.
class SubSkillMixedTop final : public UseCase::ISubSkillMixedTopRenderable, public Subscriber {
 public:
  SubSkillMixedTop(Model::ISubSkillMixed& model, const UseCase::ISubSkillMixedService& service,
                   View::ISubSkillMixedTopRenderer& top, const View::ISubSkillMixedTopObservable& taps,
                   View::IRaritySelectRenderer& rarity, View::ISubSkillListRenderer& list, App::Modal::IModalSystem& modals);

  void Show(GadgetSubSkillRank rarity, bool isInitSelectedValue) override;

 private:
  Model::ISubSkillMixed& model_;
  const UseCase::ISubSkillMixedService& service_;
  View::ISubSkillMixedTopRenderer& top_;
  View::IRaritySelectRenderer& rarity_;
  View::ISubSkillListRenderer& list_;
};

class RaritySelect final : public Subscriber {
 public:
  RaritySelect(Model::ISubSkillMixed& model, View::ISubSkillMixedTopRenderer& top, View::IRaritySelectRenderer& rarity,
               const View::IRaritySelectObservable& taps, View::ISubSkillListRenderer& list);

 private:
  bool isOpenedPulldown_ = false;
};

class SubSkillList final : public Subscriber {
 public:
  SubSkillList(Model::ISubSkillMixed& model, View::ISubSkillMixedTopRenderer& top, View::ISubSkillListRenderer& list,
               const View::ISubSkillListObservable& taps);
};

/// A pick of a whole number of tens asks whether to mix, sends the mix and shows what it drew.
class ModalSubSkillMixConfirm final : public UseCase::IModalSubSkillMixConfirmRenderable, public Subscriber {
 public:
  ModalSubSkillMixConfirm(Model::ISubSkillMixed& model, UseCase::ISubSkillMixedService& service,
                          const View::ISubSkillMixedTopObservable& top, UseCase::ISubSkillMixedTopRenderable& menu,
                          App::Modal::IModalSystem& modals);

  void Render(const std::shared_ptr<Model::ModalSubSkillMixConfirmParameters>& parameters) override;
  void Close() override;

 private:
  UseCase::ISubSkillMixedService& service_;
  UseCase::ISubSkillMixedTopRenderable& menu_;
  App::Modal::IModalSystem& modals_;
  Engine::Handle<App::Modal::AbstractModal> opened_;
};

/// Any other pick is told how many more it needs.
class ModalSubSkillMixShortage final : public UseCase::IModalSubSkillMixShortageRendererable, public Subscriber {
 public:
  ModalSubSkillMixShortage(const Model::ISubSkillMixed& model, const View::ISubSkillMixedTopObservable& top,
                           App::Modal::IModalSystem& modals);

  void Render(const std::shared_ptr<Model::ModalSubSkillMixShortageParameters>& parameters) override;
  void Close() override;

 private:
  App::Modal::IModalSystem& modals_;
  Engine::Handle<App::Modal::AbstractModal> opened_;
};

}  // namespace Vorlan::Presentation::Menu::SubSkillMixedMenu::Presenter
