#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "Engine/Graphics/PicturesAhead.h"
#include "ZqLibrary/MenuSystem/MenuLoader.h"

namespace Vorlan::ZqLibrary::MenuSystem {

/// Switches the menus of one scene, making each once. A switch pushes the new menu and never pops, so the stack and the sorting
/// orders only shrink by going back.
///
/// The three requests are cold streams: subscribing starts the work, which gives one event at its end, also when it is refused
/// or fails. Dispose the system before its menus' scene goes.
class MenuSystem final : public IMenuNotices, public Subscriber {
 public:
  static constexpr int CanvasMinimumOrder = 100;

  /// Without a `menuCreator` it makes menus from the built-in templates.
  explicit MenuSystem(Engine::SceneObject& menusRoot, std::unique_ptr<IMenuLoader> menuCreator = nullptr);
  ~MenuSystem() override { Dispose(); }

  /// Destroys all menus, which ends a running switch, and shows this one with no animation.
  [[nodiscard]] Stream<> InitialSettingMenu(MenuType type, std::any parameter = {});
  [[nodiscard]] Stream<> TransitionToMenu(MenuType type, std::any parameter = {});
  /// The last menu is never popped.
  [[nodiscard]] Stream<> ReturnToPreviousMenu();

  [[nodiscard]] bool InTransition() const { return isBusy_ || FirstInTransition() != nullptr; }
  [[nodiscard]] IMenu* TransitioningToMenu() const { return transitioningTo_; }
  [[nodiscard]] bool IsShowMenu() const { return InTransition() || !stack_.empty(); }
  [[nodiscard]] bool IsPause() const { return !stack_.empty() || transitioningTo_ != nullptr; }
  [[nodiscard]] bool IsActive(const MenuType& type) const;
  /// Null for a menu that has not been made.
  [[nodiscard]] IMenu* GetMenu(const MenuType& type) const;
  /// The menu at the bottom of the stack, or null.
  [[nodiscard]] IMenu* GetFrontMenu() const { return stack_.empty() ? nullptr : stack_.front(); }
  void RefreshActiveMenus();
  void DeleteAll();
  /// Has the loader prepare the menus that may come next, one in a frame of its own after a few frames in which no switch ran,
  /// so that the frame that first shows one does less. Menus already made are passed over. Replaces an earlier list.
  void ReadAhead(std::vector<MenuType> types);
  /// Begins aside the pictures of a made menu that is hidden and soon to show again, such as the one that a passing menu leads
  /// back to, and keeps what it begins until that menu next shows. One that has not shown for a while has let its pixels go, and
  /// its backdrop alone takes longer to make than the change into it. Replaces an earlier one.
  void ReadyToShow(const MenuType& type);

  [[nodiscard]] Stream<TransitionMenu> OnMenuChangeStart() const override { return changeStart_; }
  [[nodiscard]] Stream<TransitionMenu> OnMenuChanged() const override { return changed_; }
  [[nodiscard]] Stream<IMenu*> OnMenuShowStarted() const override { return showStarted_; }
  [[nodiscard]] Stream<IMenu*> OnMenuShowCompleted() const override { return showCompleted_; }
  [[nodiscard]] Stream<IMenu*> OnMenuHideCompleted() const override { return hideCompleted_; }

 private:
  [[nodiscard]] Stream<> Request(std::function<Routine()> work);
  /// Refuses other switches until the lifetime ends.
  [[nodiscard]] Lifetime Occupy();
  [[nodiscard]] IMenu* FirstInTransition() const;
  /// Empty for none.
  [[nodiscard]] MenuType TypeOf(const IMenu* menu) const;

  Routine ReadEach(std::vector<MenuType> types);
  Routine SetFirst(MenuType type, std::any parameter);
  Routine Switch(MenuType type, std::any parameter);
  Routine Pop();
  Task<IMenu*> GetOrCreateMenu(MenuType type);
  Routine Hide(IMenu& menu);
  Routine Show(IMenu& menu, std::any parameter);
  /// Lets go of what was kept for the menu if it was readied to show.
  void Shown(const IMenu& menu);

  Engine::SceneObject& menusRoot_;
  std::unique_ptr<IMenuLoader> menuCreator_;
  std::map<MenuType, IMenu*> cachedMenus_;
  std::vector<IMenu*> stack_;
  IMenu* transitioningTo_ = nullptr;
  bool isBusy_ = false;
  Subject<TransitionMenu> changeStart_;
  Subject<TransitionMenu> changed_;
  Subject<IMenu*> showStarted_;
  Subject<IMenu*> showCompleted_;
  Subject<IMenu*> hideCompleted_;
  /// Owns whatever uses the present menus.
  Lifetime menusInUse_;
  Lifetime readingAhead_;
  /// The menu readied to show, and what the pixels begun for it are kept for, until it shows.
  IMenu* readied_ = nullptr;
  Engine::PicturesAhead readiedPictures_;
};

}  // namespace Vorlan::ZqLibrary::MenuSystem
