/*
 * Runs the home scene from two presenters, one for the whole stay and one for the arrival. Home
 * answers taps and menu changes, and HomeGreeting leads through the login bonus to the pop-ups or
 * back to the title. Neither has a public method besides its constructor, so building them is all
 * that a caller does. Their services come in as references and must outlive them.
 */
#pragma once

#include "App/Modal/IModalSystem.h"
#include "App/SceneManager/ISceneSystem.h"
#include "App/Sound/ISoundPlayer.h"
#include "Domain/Home/UseCase/RecoverStamina.h"
#include "Domain/Menu/GachaMenu/UseCase/GachaTransitions.h"
#include "Domain/Menu/HomeMenu/UseCase/HomeNotices.h"
#include "Domain/Menu/HomeMenu/UseCase/MissionTransitions.h"
#include "Domain/Menu/HomeMenu/UseCase/SceneMarker.h"
#include "Domain/Menu/LoginBonusMenu/UseCase/LoginBonusPorts.h"
#include "Domain/Menu/ShopMenu/UseCase/TransitionShopMenu.h"
#include "Domain/Title/UseCase/TitleServices.h"
#include "Domain/Tutorial/Model/TutorialFlags.h"
#include "Domain/UsefulPass/UseCase/UsefulPassPorts.h"
#include "Engine/Scene/Stage.h"
#include "Presentation/Home/View/ComingSoon.h"
#include "Presentation/Home/View/GlobalMenu.h"
#include "Presentation/Home/View/Header.h"

namespace Vorlan::inline Core {
class FrameLoop;
}

namespace Vorlan::Presentation::Home::Presenter {

/// The home scene's centre: plays its music, follows the taps on the menu bar and the header, and shows the bar by menu.
class Home final : public Subscriber {
 public:
  // The places a tap can lead to. Home copies the struct, but its members are references, so the
  // services themselves are shared.
  struct Routes {
    Domain::Home::UseCase::IMenuTransition& menus;
    Domain::Menu::GachaMenu::UseCase::ITransitionGacheMenu& gacha;
    Domain::Menu::ShopMenu::UseCase::ITransitionShopMenu& shop;
    Domain::Menu::HomeMenu::UseCase::ITransitionNormalMissionMenu& missions;
    Domain::Home::UseCase::IRecoverStaminaDisplayer& stamina;
    // A gate rather than a destination: Open and OpenShop go on only if it admits the menu.
    View::ComingSoon& comingSoon;
  };

  // The sound player is used during construction only and is not kept.
  Home(const Routes& routes, const App::MenuManager::IMenuSystemObservable& menuEvents, View::GlobalMenu& bar,
       View::IHeaderObservable& headerButtons, Domain::Home::UseCase::IHeaderRenderable& header,
       Domain::Home::UseCase::IHomeService& home, App::Sound::ISoundPlayer& sound);

 private:
  void Open(App::Menu menu);
  void OpenShop(const Domain::AppLinker::Model::ShopArgument& argument);
  // Renders the bar for Home and Quest, and requests the badges if the scene began in the quest
  // menu.
  void OnMenuChanged(const App::MenuManager::TransitionMenu& change);
  // Looks only at the menu being entered; the one being left plays no part.
  [[nodiscard]] bool Enters(App::Menu menu, const App::MenuManager::TransitionMenu& change) const;

  Routes routes_;
  const App::MenuManager::IMenuSystemObservable& menuEvents_;
  // This is the view, not the presenter that masks badges by lock, so badges sent through it are
  // shown on locked buttons too.
  View::GlobalMenu& bar_;
  Domain::Home::UseCase::IHeaderRenderable& header_;
  Domain::Home::UseCase::IHomeService& home_;
};

/// What meets the player in a new home scene: first the login bonus if one is due, and then either the way back to a changed
/// title screen, or the pop-ups and the marker that the tutorials wait for.
class HomeGreeting final : public Subscriber {
 public:
  struct Popups {
    App::Modal::IModalSystem& modals;
    Domain::Menu::HomeMenu::UseCase::IModalPromotionalShopItemRenderable& promotion;
    Domain::UsefulPass::UseCase::IModalUsefulPassRenderable& passes;
  };

  HomeGreeting(Domain::Home::UseCase::IMenuTransition& menus, const App::MenuManager::IMenuSystemObservable& menuEvents,
               const Domain::Menu::LoginBonusMenu::UseCase::ILoginBonusService& loginBonus,
               const Domain::Tutorial::Model::IReadTutorialFlags& tutorial, Domain::Title::UseCase::ITitleSettingsService& title,
               App::SceneManager::ISceneSystem& scenes, const Popups& popups, Engine::Stage& stage);

 private:
  void OpenLoginBonus();
  // Reached from the constructor when no login bonus is to be shown, otherwise on leaving that
  // menu.
  void Greet();
  void ReturnToTitle();

  Domain::Home::UseCase::IMenuTransition& menus_;
  const Domain::Tutorial::Model::IReadTutorialFlags& tutorial_;
  Domain::Title::UseCase::ITitleSettingsService& title_;
  App::SceneManager::ISceneSystem& scenes_;
  Popups popups_;
  // Taken from the stage, which must therefore outlive this object.
  const FrameLoop& loop_;
  // Built with the greeting but placed only at the end of Greet, so a return to the title leaves
  // it unplaced.
  Domain::Menu::HomeMenu::UseCase::SceneMarker homeMenuChanged_;
};

}  // namespace Vorlan::Presentation::Home::Presenter
