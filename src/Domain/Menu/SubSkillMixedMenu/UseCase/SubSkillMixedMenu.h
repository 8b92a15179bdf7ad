#pragma once

#include "App/MenuManager/IMenuSystem.h"
#include "Core/Callback.h"
#include "Domain/Menu/SubSkillMixedMenu/Model/SubSkillMixed.h"

namespace Vorlan::Domain::Menu::SubSkillMixedMenu::UseCase {

class ISubSkillMixedService {
 public:
  virtual ~ISubSkillMixedService() = default;
  [[nodiscard]] virtual Model::GadgetSubSkillList GetUserSubSkills() const = 0;
  /// Succeeds with what the server drew.
  virtual void RequestSubSkillMix(Lifetime& lifetime, Model::GadgetSubSkillRank rarity,
                                  const Model::SubSkillCounts& useSubSkillMap, Completion<Model::GadgetSubSkillList> succeeded,
                                  Completion<> failed) = 0;
};

class ISubSkillMixedTopRenderable {
 public:
  virtual ~ISubSkillMixedTopRenderable() = default;
  /// With `isInitSelectedValue` the sub-skills of the last pick stay listed, at 0.
  virtual void Show(Model::GadgetSubSkillRank rarity, bool isInitSelectedValue) = 0;
};

/// The question whether to mix the pick. `Close` closes the one that it opened, if it is still open.
class IModalSubSkillMixConfirmRenderable {
 public:
  virtual ~IModalSubSkillMixConfirmRenderable() = default;
  virtual void Render(const std::shared_ptr<Model::ModalSubSkillMixConfirmParameters>& parameters) = 0;
  virtual void Close() = 0;
};

/// The note that the pick is too small to mix. `Close` closes the one that it opened, if it is still open.
class IModalSubSkillMixShortageRendererable {
 public:
  virtual ~IModalSubSkillMixShortageRendererable() = default;
  virtual void Render(const std::shared_ptr<Model::ModalSubSkillMixShortageParameters>& parameters) = 0;
  virtual void Close() = 0;
};

/// Opens the mixing menu on the highest rarity, with nothing picked.
class SubSkillMixedTransition final : public Subscriber {
 public:
  SubSkillMixedTransition(const App::MenuManager::IMenuSystemObservable& menus, ISubSkillMixedTopRenderable& top) {
    menus.OnShowStarted(App::Menu::SubSkillMixed).Subscribe(lifetime_, [&top] {
      top.Show(Model::GadgetSubSkillRank::UR, false);
    });
  }
};
using ISubSkillMixedTransition = SubSkillMixedTransition;

}  // namespace Vorlan::Domain::Menu::SubSkillMixedMenu::UseCase
