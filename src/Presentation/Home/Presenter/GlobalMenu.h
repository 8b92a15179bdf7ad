/*
 * Stands between the callers of IGlobalMenuRenderable and the menu bar's view, masking badges by
 * lock and passing the footer image on unchanged.
 */
#pragma once

#include "App/PopupTextSystem/IPopupTextSystem.h"
#include "Domain/Quest/UseCase/IQuestService.h"
#include "Presentation/Home/View/GlobalMenu.h"

namespace Vorlan::Presentation::Home::Presenter {

/// Locks the menu bar's gadget buttons until their quest is cleared, and keeps badges off them meanwhile.
class GlobalMenu final : public Domain::Home::UseCase::IGlobalMenuRenderable, public Subscriber {
 public:
  // The view, the quest service and the pop-ups are kept by reference, the last inside a
  // subscription, so they must outlive the presenter.
  GlobalMenu(View::GlobalMenu& view, const Domain::Quest::UseCase::IQuestService& quests,
             App::PopupTextSystem::IPopupTextSystem& popups);

  void SetQuestButtonEventView(const std::string& footerImageName) override { view_.SetQuestButtonEventView(footerImageName); }
  void SetBadgeNotification(View::GlobalButtonType button, bool isActive, int counter) override;

 private:
  // The default value means unlocked.
  struct UnlockCondition {
    bool IsLock = false;
    std::string Message;
  };

  [[nodiscard]] UnlockCondition GetUnlockCondition(View::GlobalButtonType button) const;
  void SetMenuLocks();

  View::GlobalMenu& view_;
  const Domain::Quest::UseCase::IQuestService& quests_;
};

}  // namespace Vorlan::Presentation::Home::Presenter
