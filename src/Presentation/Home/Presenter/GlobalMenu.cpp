/*
 * Decides which buttons of the menu bar are locked and tells the view. GetUnlockCondition gives
 * the answer in every case: for all buttons when the bar starts to show, for the message on a
 * tapped lock, and for the mask over a badge. The answer is not stored, so the quest is looked up
 * afresh each time.
 */
#include "Presentation/Home/Presenter/GlobalMenu.h"

namespace Vorlan::Presentation::Home::Presenter {

namespace {

using Type = View::GlobalButtonType;

constexpr Domain::Master::Model::QuestType AttachmentUnclockConditionQuestType = Domain::Master::Model::QuestType::Main;
constexpr int AttachmentUnlockConditionChapterId = 1;
constexpr int AttachmentUnlockConditionQuestId = 10;

}  // namespace

GlobalMenu::GlobalMenu(View::GlobalMenu& view, const Domain::Quest::UseCase::IQuestService& quests,
                       App::PopupTextSystem::IPopupTextSystem& popups)
    : view_(view), quests_(quests) {
  view.OnShowStart().Subscribe(lifetime_, [this] { SetMenuLocks(); });
  view.OnTouchedLockButton().Subscribe(lifetime_, [this, &popups](const View::GlobalMenu::LockedTap& tap) {
    popups.Show(*tap.Position, GetUnlockCondition(tap.Type).Message);
  });
}

void GlobalMenu::SetBadgeNotification(Type button, bool isActive, int counter) {
  // The mask holds for this call only: a badge turned off by a lock needs another call after the
  // unlock.
  view_.SetBadgeNotification(button, isActive && !GetUnlockCondition(button).IsLock, counter);
}

GlobalMenu::UnlockCondition GlobalMenu::GetUnlockCondition(Type button) const {
  if (button != Type::Attachments && button != Type::AttachmentReinforce && button != Type::AttachmentMixed) return {};
  const auto quest =
      quests_.GetQuest(AttachmentUnclockConditionQuestType, AttachmentUnlockConditionChapterId, AttachmentUnlockConditionQuestId);
  // A quest that is not found leaves the button unlocked.
  if (!quest) return {};
  return {!quest->IsCleared, quest->QuestFullName() + "をクリアすると解放されます"};
}

void GlobalMenu::SetMenuLocks() {
  for (const Type button : EnumValues<Type>()) view_.SetMenuLock(button, GetUnlockCondition(button).IsLock);
}

}  // namespace Vorlan::Presentation::Home::Presenter
