#pragma once

#include "App/Modal/IModalSystem.h"
#include "App/PopupTextSystem/IPopupTextSystem.h"
#include "Domain/Menu/GadgetMenu/UseCase/GadgetMenu.h"
#include "Domain/Quest/UseCase/IQuestService.h"
#include "Domain/Tutorial/Model/TutorialFlags.h"
#include "Domain/User/Model/UserCollections.h"
#include "Presentation/Menu/GadgetMenu/View/GadgetPages.h"
#include "Presentation/Menu/GadgetMenu/View/GadgetSelect.h"
#include "Presentation/Menu/GadgetMenu/View/SubSkillSet.h"

/// The presenters of the gadget menu: the sorted list, and one gadget's pages with the sub-skill tab's lock.
namespace Vorlan::Presentation::Menu::GadgetMenu::Presenter {

namespace Model = Domain::Menu::GadgetMenu::Model;
namespace UseCase = Domain::Menu::GadgetMenu::UseCase;

/// One gadget, fetched anew each time it is shown.
class GadgetStatus final : public UseCase::IGadgetStatusRenderable, public Subscriber {
 public:
  GadgetStatus(View::IGadgetStatusRenderer& view, View::IGadgetStatusTabGroup& tabGroup,
               const View::IGadgetStatusTabGroupObservable& tabs, Gadget::View::IGadgetMainSkillRenderer& mainSkill,
               Gadget::View::IGadgetSubSkillRenderer& subSkill, Gadget::View::IGadgetDetailRenderer& detail,
               const Domain::Gadget::UseCase::IGadgetService& service, Model::IGadgetSubSkillReplace& pick);

  void Show(int gadgetId, int index) override;
  void Hide() override { view_.Hide(); }

 private:
  View::IGadgetStatusRenderer& view_;
  Gadget::View::IGadgetMainSkillRenderer& mainSkill_;
  Gadget::View::IGadgetSubSkillRenderer& subSkill_;
  Gadget::View::IGadgetDetailRenderer& detail_;
  const Domain::Gadget::UseCase::IGadgetService& service_;
  Model::IGadgetSubSkillReplace& pick_;
};

/// The list in the chosen order. A tapped gadget opens its pages, with the sub-skill tab locked until its quest is cleared.
class GadgetSelect final : public UseCase::IGadgetSelectRenderable, public Subscriber {
 public:
  GadgetSelect(View::IGadgetSelectRenderer& view, const View::IGadgetSelectObservable& taps, View::IGadgetStatusRenderer& status,
               const View::IGadgetStatusObservable& back, View::IGadgetStatusTabGroup& tabs,
               const View::IGadgetStatusTabGroupObservable& tabTaps, Model::IGadgetSelect& listed,
               Domain::Gadget::Model::GadgetSort& sort, Domain::User::Model::IUserGadgets& seen,
               UseCase::IGadgetStatusRenderable& statusScreen, UseCase::ICheckSubSkillTabLock& checkLock,
               UseCase::ICheckViewdSubSkillTabUnlock& checkViewed, App::PopupTextSystem::IPopupTextSystem& popups,
               const Domain::Quest::UseCase::IQuestService& quests);

  void Show() override;
  void Ready() override { view_.Ready(sort_.Sort(listed_.Gadgets())); }
  void Hide() override { view_.Hide(); }

 private:
  View::IGadgetSelectRenderer& view_;
  Model::IGadgetSelect& listed_;
  Domain::Gadget::Model::GadgetSort& sort_;
  Domain::User::Model::IUserGadgets& seen_;
};

/// A new sort key: the list is sorted by it and shown again.
class GadgetSelectSortGroup final : public Subscriber {
 public:
  GadgetSelectSortGroup(const View::IGadgetSelectSortGroupObservable& view, Domain::Gadget::Model::GadgetSort& sort,
                        Model::IGadgetSelect& listed, UseCase::IGadgetSelectRenderable& list);
};

/// A new order: the list is sorted in it and shown again.
class OrderButton final : public Subscriber {
 public:
  OrderButton(const View::IOrderButtonObservable& view, Domain::Gadget::Model::GadgetSort& sort, Model::IGadgetSelect& listed,
              UseCase::IGadgetSelectRenderable& list);
};

/// The last question before a sub-skill is set; its answer goes back through the parameters.
class ModalSubSkillFinalConfirm final : public UseCase::IModalSubSkillFinalConfirmRenderable {
 public:
  explicit ModalSubSkillFinalConfirm(App::Modal::IModalSystem& modals) : modals_(modals) {}

  void Render(std::shared_ptr<Model::ModalSubSkillFinalConfirmParameters> parameters) override;

 private:
  App::Modal::IModalSystem& modals_;
};

/// The slot's sub-skill beside the picked one. Its set button asks the last question, and a yes has the server set the
/// sub-skill, then closes this comparison and the list behind it.
class ModalSubSkillSetConfirm final : public UseCase::IModalSubSkillSetConfirmRenderable, public Subscriber {
 public:
  ModalSubSkillSetConfirm(App::Modal::IModalSystem& modals, UseCase::IModalSubSkillFinalConfirmRenderable& question,
                          UseCase::IGadgetSubSkillReplace& replace)
      : modals_(modals), question_(question), replace_(replace) {}

  void Render(std::shared_ptr<Model::ModalSubSkillSetConfirmParameters> parameters) override;

 private:
  App::Modal::IModalSystem& modals_;
  UseCase::IModalSubSkillFinalConfirmRenderable& question_;
  UseCase::IGadgetSubSkillReplace& replace_;
};

/// The owned sub-skills to pick from for the slot tapped, which then go down as seen; a pick opens the comparison.
class ModalSubSkillSet final : public UseCase::IModalSubSkillSetRenderable, public Subscriber {
 public:
  ModalSubSkillSet(Gadget::View::IGadgetSubSkillObservable& slots, Model::IGadgetSubSkillReplace& pick,
                   const Domain::Gadget::UseCase::IGadgetService& service, Domain::Gadget::Model::GadgetSubSkillSort& sort,
                   Domain::User::Model::IUserSubSkills& seen, const Domain::Tutorial::Model::IReadTutorialFlags& tutorials,
                   UseCase::IModalSubSkillSetConfirmRenderable& compare, App::Modal::IModalSystem& modals);

  void Render(std::shared_ptr<Model::ModalSubSkillSetParameters> parameters) override;
  void Close() override;

 private:
  void Open(int slotIndex);
  void Compare(const Domain::Gadget::Model::GadgetSubSkillPtr& after);

  Model::IGadgetSubSkillReplace& pick_;
  const Domain::Gadget::UseCase::IGadgetService& service_;
  Domain::Gadget::Model::GadgetSubSkillSort& sort_;
  Domain::User::Model::IUserSubSkills& seen_;
  const Domain::Tutorial::Model::IReadTutorialFlags& tutorials_;
  UseCase::IModalSubSkillSetConfirmRenderable& compare_;
  App::Modal::IModalSystem& modals_;
  Engine::Handle<App::Modal::AbstractModal> list_;
};

}  // namespace Vorlan::Presentation::Menu::GadgetMenu::Presenter
