/*
 * Keeps the back key's actions in step with the open menu. The question about the title is
 * registered from the start, while the actions that lead home or to the previous menu are there
 * only away from the home menu. Each action has its own `Lifetime`, so that it can be withdrawn
 * without the others.
 */
#include "Domain/BackKey/UseCase/MenuBackKey.h"

#include "Domain/BackKey/Model/TitleBackParameters.h"

namespace Vorlan::Domain::BackKey::UseCase {

using App::BackKey::BackKeyActionType;

MenuBackKey::MenuBackKey(App::BackKey::IBackKeyManager& backKey, App::SceneManager::ISceneSystem& scenes,
                         App::Modal::IModalSystem& modals, const App::MenuManager::IMenuSystemObservable& menuEvents,
                         App::MenuManager::IMenuSystem& menus, Home::UseCase::IMenuTransition& menuTransition,
                         const App::TouchSystem::ITouchEnableStatus& touch)
    : backKey_(backKey), scenes_(scenes), modals_(modals), touch_(touch) {
  for (Lifetime* action : {&titleAction_, &showMenuAction_, &closeMenuAction_}) action->EndWith(lifetime_);
  RegisterTitleAction();
  menuEvents.OnMenuChanged().Subscribe(lifetime_, [&, this](const App::MenuManager::TransitionMenu& change) {
    if (menuEvents.IsMatchMenu(App::Menu::Home, change.NextMenu)) {
      showMenuAction_.Clear();
      closeMenuAction_.Clear();
      return;
    }
    // Registered only on a change that has no previous menu. Later changes leave it in place until
    // the home menu clears it or it is used.
    if (!change.PrevMenu)
      RegisterOnce(showMenuAction_, BackKeyActionType::ShowMenu,
                   [&menuTransition] { menuTransition.Transition(App::Menu::Home); });
    RegisterOnce(closeMenuAction_, BackKeyActionType::CloseMenu,
                 [this, &menus] { menus.ReturnToPreviousMenu().Subscribe(lifetime_, [] {}); });
  });
}

void MenuBackKey::RegisterTitleAction() {
  backKey_.RegisterAction(titleAction_, BackKeyActionType::LoadScene, [this](const auto&) {
    modals_.Open(std::make_shared<Model::TitleBackParameters>(lifetime_.Guard([this] { ToTitle(); })));
  });
}

void MenuBackKey::ToTitle() {
  // Withdrawn before the scene loads, so that another press cannot ask the question again.
  titleAction_.Clear();
  scenes_.LoadScene(App::Scene::Title);
}

// `Renew` replaces the earlier registration, so a run of menu changes does not pile up actions of
// one type.
void MenuBackKey::RegisterOnce(Lifetime& registration, BackKeyActionType type, std::function<void()> action) {
  backKey_.RegisterAction(registration.Renew(), type, [this, &registration, action = std::move(action)](const auto&) {
    // While touch is disabled the press only shows the toast, and the action stays registered for
    // the next one.
    if (!touch_.IsEnabled()) return backKey_.ShowToast();
    // Cleared before the action runs: the menu change that it sets off may register anew, and
    // clearing afterwards would remove that registration.
    registration.Clear();
    action();
  });
}

}  // namespace Vorlan::Domain::BackKey::UseCase
