#include "Presentation/Menu/GadgetMenu/Presenter/GadgetMenuPresenters.h"

namespace Vorlan::Presentation::Menu::GadgetMenu::Presenter {

GadgetStatus::GadgetStatus(View::GadgetStatus& view, const Domain::Gadget::UseCase::IGadgetService& service,
                           Model::IGadgetSubSkillReplace& pick)
    : view_(view), service_(service), pick_(pick) {
  view.OnTab().Subscribe(lifetime_, [&view](int index) { view.ChangeView(index); });
  view.ChangeView(0);
}

void GadgetStatus::Show(int gadgetId, int index) {
  const auto gadget = service_.RequestGetGadget(gadgetId);
  if (!gadget) return Log::Warning("The gadget {} is not the player's.", gadgetId);
  pick_.SetSelectGadget(gadget);
  view_.Show(gadget, index);
}

GadgetSelect::GadgetSelect(View::GadgetSelect& view, View::GadgetStatus& status, View::GadgetSelectSortGroup& sortGroup,
                           Model::IGadgetSelect& listed, Domain::Gadget::Model::GadgetSort& sort,
                           Domain::User::Model::IUserGadgets& seen, UseCase::IGadgetStatusRenderable& statusScreen,
                           UseCase::ICheckSubSkillTabLock& checkLock, UseCase::ICheckViewdSubSkillTabUnlock& checkViewed,
                           App::PopupTextSystem::IPopupTextSystem& popups, const Domain::Quest::UseCase::IQuestService& quests)
    : view_(view), listed_(listed), sort_(sort), seen_(seen) {
  sortGroup.OnSort().Subscribe(lifetime_, [this](Domain::Gadget::Model::SortType type) {
    sort_.SetSortType(type);
    Resort();
  });
  sortGroup.OnOrderButton().Subscribe(lifetime_, [this](Domain::OrderType type) {
    sort_.SetOrderType(type);
    Resort();
  });
  view.OnClick().Subscribe(lifetime_, [this, &status, &statusScreen, &checkLock, &checkViewed](const auto& gadget) {
    status.ResetTab();
    statusScreen.Show(gadget->Id(), 0);
    Hide();
    if (checkLock.Do())
      status.SetLockSubSkillTab(true);
    else if (checkViewed.Do())
      status.SetLockSubSkillTab(false);
    else
      status.UnlockSubSkillTab();
  });
  status.OnBack().Subscribe(lifetime_, [this, &status] {
    Show();
    status.Hide();
  });
  status.OnTappedSubSkillLock().Subscribe(lifetime_, [&status, &popups, &quests] {
    if (const auto quest = quests.GetQuest(Domain::Master::Model::QuestType::SubSkill, 1, 1))
      popups.Show(status.Transform(), "この強化項目は" + quest->QuestFullName() + "をクリアする事で解放されます");
  });
}

void GadgetSelect::Show() {
  view_.Show(sort_.Sort(listed_.Gadgets()));
  for (const auto& gadget : listed_.Gadgets()) seen_.RegisterUserGadget(gadget->Id());
}

void GadgetSelect::Resort() {
  listed_.SetGadgets(sort_.Sort(listed_.Gadgets()));
  Show();
}

}  // namespace Vorlan::Presentation::Menu::GadgetMenu::Presenter
