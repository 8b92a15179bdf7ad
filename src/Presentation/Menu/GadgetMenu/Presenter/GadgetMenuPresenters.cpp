/*
 * Connects the gadget menu's views to its services and shared state. A tapped gadget goes from the
 * list to the status pages, which store it in the pick; a tapped slot adds its index and opens the
 * sub-skill list, and a picked sub-skill completes the pick and opens the comparison. From there
 * the final question's answer travels back through the parameters objects, and only then is the
 * replacement run. Sort key and order live in one sorter that the list and its two buttons share.
 */
#include "Presentation/Menu/GadgetMenu/Presenter/GadgetMenuPresenters.h"

namespace Vorlan::Presentation::Menu::GadgetMenu::Presenter {

GadgetStatus::GadgetStatus(View::IGadgetStatusRenderer& view, View::IGadgetStatusTabGroup& tabGroup,
                           const View::IGadgetStatusTabGroupObservable& tabs, Gadget::View::IGadgetMainSkillRenderer& mainSkill,
                           Gadget::View::IGadgetSubSkillRenderer& subSkill, Gadget::View::IGadgetDetailRenderer& detail,
                           const Domain::Gadget::UseCase::IGadgetService& service, Model::IGadgetSubSkillReplace& pick)
    : view_(view), mainSkill_(mainSkill), subSkill_(subSkill), detail_(detail), service_(service), pick_(pick) {
  tabs.OnClick().Subscribe(lifetime_, [&view](int index) { view.ChangeView(index); });
  tabGroup.Initialize();
  view.ChangeView(0);
}

// A gadget the service does not return leaves the pick and the pages as they were. Otherwise the
// pick is set along with the pages, since the comparison later takes its gadget from there and not
// from the view.
void GadgetStatus::Show(int gadgetId, int index) {
  const auto gadget = service_.RequestGetGadget(gadgetId);
  if (!gadget) return Log::Warning("The gadget {} is not the player's.", gadgetId);
  pick_.SetSelectGadget(gadget);
  mainSkill_.SetGadget(gadget);
  subSkill_.SetGadget(gadget);
  detail_.SetGadget(gadget);
  view_.SetRank(gadget->Rank());
  view_.Show(gadget, index);
}

GadgetSelect::GadgetSelect(View::IGadgetSelectRenderer& view, const View::IGadgetSelectObservable& taps,
                           View::IGadgetStatusRenderer& status, const View::IGadgetStatusObservable& back,
                           View::IGadgetStatusTabGroup& tabs, const View::IGadgetStatusTabGroupObservable& tabTaps,
                           Model::IGadgetSelect& listed, Domain::Gadget::Model::GadgetSort& sort,
                           Domain::User::Model::IUserGadgets& seen, UseCase::IGadgetStatusRenderable& statusScreen,
                           UseCase::ICheckSubSkillTabLock& checkLock, UseCase::ICheckViewdSubSkillTabUnlock& checkViewed,
                           App::PopupTextSystem::IPopupTextSystem& popups, const Domain::Quest::UseCase::IQuestService& quests)
    : view_(view), listed_(listed), sort_(sort), seen_(seen) {
  taps.OnClick().Subscribe(lifetime_, [this, &tabs, &statusScreen, &checkLock, &checkViewed](const auto& gadget) {
    tabs.ResetTab();
    statusScreen.Show(gadget->Id(), 0);
    Hide();
    // The lock is tested first, so checkViewed matters only once the tab is no longer locked.
    // UnlockSubSkillTab is left for the case where both checks say no.
    if (checkLock.Do())
      tabs.SetLockSubSkillTab(true);
    else if (checkViewed.Do())
      tabs.SetLockSubSkillTab(false);
    else
      tabs.UnlockSubSkillTab();
  });
  back.OnBack().Subscribe(lifetime_, [this, &status] {
    Show();
    status.Hide();
  });
  tabTaps.OnTappedSubSkillLock().Subscribe(lifetime_, [&status, &popups, &quests] {
    // The quest is needed for its name in the message, so without it the tap shows nothing.
    if (const auto quest = quests.GetQuest(Domain::Master::Model::QuestType::SubSkill, 1, 1))
      popups.Show(status.Transform(), "この強化項目は" + quest->QuestFullName() + "をクリアする事で解放されます");
  });
}

void GadgetSelect::Show() {
  // The view gets the list before the gadgets are registered as seen; the other way round, none
  // would still be unregistered when the list is drawn.
  view_.Show(sort_.Sort(listed_.Gadgets()));
  for (const auto& gadget : listed_.Gadgets()) seen_.RegisterUserGadget(gadget->Id());
}

GadgetSelectSortGroup::GadgetSelectSortGroup(const View::IGadgetSelectSortGroupObservable& view,
                                             Domain::Gadget::Model::GadgetSort& sort, Model::IGadgetSelect& listed,
                                             UseCase::IGadgetSelectRenderable& list) {
  view.OnSort().Subscribe(lifetime_, [&sort, &listed, &list](Domain::Gadget::Model::SortType type) {
    // The key has to be set before Sort, which works by it. The sorted list is stored back, so the
    // shared model holds the same order as the screen.
    sort.SetSortType(type);
    listed.SetGadgets(sort.Sort(listed.Gadgets()));
    list.Show();
  });
}

OrderButton::OrderButton(const View::IOrderButtonObservable& view, Domain::Gadget::Model::GadgetSort& sort,
                         Model::IGadgetSelect& listed, UseCase::IGadgetSelectRenderable& list) {
  view.OnOrderButton().Subscribe(lifetime_, [&sort, &listed, &list](Domain::OrderType type) {
    // Follows the same steps as a new sort key: set the order, store the sorted list, show it.
    sort.SetOrderType(type);
    listed.SetGadgets(sort.Sort(listed.Gadgets()));
    list.Show();
  });
}

ModalSubSkillSet::ModalSubSkillSet(Gadget::View::IGadgetSubSkillObservable& slots, Model::IGadgetSubSkillReplace& pick,
                                   const Domain::Gadget::UseCase::IGadgetService& service,
                                   Domain::Gadget::Model::GadgetSubSkillSort& sort, Domain::User::Model::IUserSubSkills& seen,
                                   const Domain::Tutorial::Model::IReadTutorialFlags& tutorials,
                                   UseCase::IModalSubSkillSetConfirmRenderable& compare, App::Modal::IModalSystem& modals)
    : pick_(pick), service_(service), sort_(sort), seen_(seen), tutorials_(tutorials), compare_(compare), modals_(modals) {
  slots.OnClickSlot().Subscribe(lifetime_, [this](int index) { Open(index); });
}

void ModalSubSkillSet::Open(int slotIndex) {
  // Compare reads this index back when a sub-skill is picked, so it is stored before the list can
  // be tapped.
  pick_.SetSelectSlotIndex(slotIndex);
  auto parameters = std::make_shared<Model::ModalSubSkillSetParameters>(service_.RequestGetGadgetSubSkills(), sort_);
  // A tutorial points at the commonest sub-skill, so it comes first then.
  sort_.SetOrderType(tutorials_.IsRunningAdditionalTutorial() ? Domain::OrderType::Ascending : Domain::OrderType::Descending);
  Render(std::move(parameters));
}

void ModalSubSkillSet::Render(std::shared_ptr<Model::ModalSubSkillSetParameters> parameters) {
  auto* modal = modals_.Open(parameters);
  // The cast of a null pointer is null too, so the one test below covers both a modal that did not
  // open and one of another kind.
  auto* view = dynamic_cast<View::IModalSubSkillSetRenderer*>(modal);
  if (!view) return;
  // Kept for Close, which runs later from the comparison's callback.
  list_ = Engine::Handle<App::Modal::AbstractModal>(*modal);
  // The list and its questions can outlive the presenters, which go with their scene: then they answer only their close.
  view->OnClick().Subscribe(modal->GetLifetime(), lifetime_.Guard([this](const auto& subSkill) { Compare(subSkill); }));
  // The list drew its new marks as it opened; from now on they count as seen.
  for (const auto& subSkill : parameters->GadgetSubSkills) {
    seen_.RegisterUserSubSkill(subSkill->GadgetSubSkillId);
    subSkill->UpdateRegisterUserSubSkill();
  }
}

void ModalSubSkillSet::Close() {
  // A list that is already gone gives a null handle result, and the cast keeps it null, so closing
  // twice does no harm.
  if (auto* view = dynamic_cast<View::IModalSubSkillSetRenderer*>(list_.Get())) view->Close();
}

void ModalSubSkillSet::Compare(const Domain::Gadget::Model::GadgetSubSkillPtr& after) {
  pick_.SetAfterSubSkill(after);
  const auto& gadget = pick_.SelectGadget();
  if (!gadget) return;
  const auto& slots = gadget->SubSkillSlots();
  // A negative index turns into a huge unsigned number, so one bound check is enough: with 2
  // slots, both 2 and -1 give no earlier sub-skill, and the comparison shows the slot as empty.
  const auto index = static_cast<std::size_t>(pick_.SelectSlotIndex());
  const auto before = index < slots.size() ? slots[index].SubSkill : nullptr;
  compare_.Render(
      std::make_shared<Model::ModalSubSkillSetConfirmParameters>(gadget, before, after, lifetime_.Guard([this] { Close(); })));
}

void ModalSubSkillSetConfirm::Render(std::shared_ptr<Model::ModalSubSkillSetConfirmParameters> parameters) {
  auto* modal = modals_.Open(parameters);
  auto* view = dynamic_cast<View::IModalSubSkillSetConfirmRenderer*>(modal);
  if (!view) return;
  const Engine::Handle<App::Modal::AbstractModal> confirm(*modal);
  // The set button changes nothing yet; it makes new parameters for the final question and waits
  // for their answer. The inner subscription is tied to the comparison's lifetime, so an answer
  // counts only while the comparison exists.
  view->OnSetSubSkill().Subscribe(modal->GetLifetime(), lifetime_.Guard([this, confirm, parameters] {
    auto question = std::make_shared<Model::ModalSubSkillFinalConfirmParameters>();
    question->OnSetSubSkill().Subscribe(confirm->GetLifetime(), lifetime_.Guard([this, confirm, parameters] {
      // The replacement is started first, then the modals close from front to back: the
      // comparison, and the list through OnClose. The handle is looked up again because the
      // comparison may have gone in the meantime.
      replace_.Do();
      if (auto* open = dynamic_cast<View::IModalSubSkillSetConfirmRenderer*>(confirm.Get())) open->Close();
      if (parameters->OnClose) parameters->OnClose();
    }));
    question_.Render(question);
  }));
  view->OnClosed().Subscribe(modal->GetLifetime(), [parameters] { parameters->Close(); });
}

void ModalSubSkillFinalConfirm::Render(std::shared_ptr<Model::ModalSubSkillFinalConfirmParameters> parameters) {
  auto* modal = modals_.Open(parameters);
  auto* view = dynamic_cast<View::IModalSubSkillFinalConfirmRenderer*>(modal);
  if (!view) return;
  // Both callbacks hold only the shared parameters, which keeps these alive for the modal's
  // lifetime. They never touch the presenter, so they need no guard.
  view->OnSetSubSkill().Subscribe(modal->GetLifetime(), [parameters] { parameters->SetSubSkill(); });
  view->OnClosed().Subscribe(modal->GetLifetime(), [parameters] { parameters->Close(); });
}

}  // namespace Vorlan::Presentation::Menu::GadgetMenu::Presenter
