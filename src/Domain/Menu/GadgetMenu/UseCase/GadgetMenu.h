#pragma once

#include "App/MenuManager/IMenuSystem.h"
#include "Domain/Gadget/UseCase/IGadgetService.h"
#include "Domain/Menu/GadgetMenu/Model/GadgetMenu.h"

namespace Vorlan::Engine {
class Preferences;
}

namespace Vorlan::Domain::Quest::UseCase {
class IQuestService;
}

namespace Vorlan::Domain::Menu::GadgetMenu::UseCase {

/// The list of the player's gadgets.
class IGadgetSelectRenderable {
 public:
  virtual ~IGadgetSelectRenderable() = default;
  virtual void Show() = 0;
  /// Makes the list behind the screen, for a `Show` soon after.
  virtual void Ready() = 0;
  virtual void Hide() = 0;
};

/// The pages about one gadget.
class IGadgetStatusRenderable {
 public:
  static constexpr int SubSkillPage = 1;

  virtual ~IGadgetStatusRenderable() = default;
  /// Loads the gadget anew and opens the page at `index`.
  virtual void Show(int gadgetId, int index) = 0;
  virtual void Hide() = 0;
};

class IModalSubSkillSetRenderable : public App::Modal::IRenderable<Model::ModalSubSkillSetParameters> {
 public:
  virtual void Close() = 0;
};
using IModalSubSkillSetConfirmRenderable = App::Modal::IRenderable<Model::ModalSubSkillSetConfirmParameters>;
using IModalSubSkillFinalConfirmRenderable = App::Modal::IRenderable<Model::ModalSubSkillFinalConfirmParameters>;

/// Lists the player's gadgets anew each time the gadget menu opens: readied as it begins to come in, and shown once it is in.
class GadgetMenuTransition final : public Subscriber {
 public:
  GadgetMenuTransition(const App::MenuManager::IMenuSystemObservable& menus, const Gadget::UseCase::IGadgetService& service,
                       Model::IGadgetSelect& listed, IGadgetSelectRenderable& list, IGadgetStatusRenderable& status);
};

/// Has the server set the picked sub-skill into the picked slot, and shows the gadget again.
class GadgetSubSkillReplace final : public Subscriber {
 public:
  GadgetSubSkillReplace(const Model::IGadgetSubSkillReplace& pick, IGadgetStatusRenderable& status,
                        Gadget::UseCase::IGadgetService& service)
      : pick_(pick), status_(status), service_(service) {}

  /// Throws unless a gadget, one of its slots and a sub-skill have been picked.
  void Do();

 private:
  const Model::IGadgetSubSkillReplace& pick_;
  IGadgetStatusRenderable& status_;
  Gadget::UseCase::IGadgetService& service_;
};

/// Tells whether sub-skills are still locked, which they are until the first sub-skill quest is cleared.
class CheckSubSkillTabLock {
 public:
  explicit CheckSubSkillTabLock(const Quest::UseCase::IQuestService& quests) : quests_(quests) {}

  [[nodiscard]] bool Do() const;

 private:
  const Quest::UseCase::IQuestService& quests_;
};

/// Tells whether the unlocking of sub-skills has been shown: false once, and true ever after.
class CheckViewdSubSkillTabUnlock {
 public:
  explicit CheckViewdSubSkillTabUnlock(Engine::Preferences& store) : store_(store) {}

  bool Do();

 private:
  Engine::Preferences& store_;
};

using IGadgetMenuTransition = GadgetMenuTransition;
using IGadgetSubSkillReplace = GadgetSubSkillReplace;
using ICheckSubSkillTabLock = CheckSubSkillTabLock;
using ICheckViewdSubSkillTabUnlock = CheckViewdSubSkillTabUnlock;

}  // namespace Vorlan::Domain::Menu::GadgetMenu::UseCase
