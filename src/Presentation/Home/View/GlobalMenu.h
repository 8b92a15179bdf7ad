#pragma once

#include "Domain/Home/UseCase/HomeShellPorts.h"
#include "Engine/Ui/Image.h"
#include "Presentation/Common/View/Indicators.h"
#include "Presentation/Common/View/Tabs.h"
#include "ZqLibrary/Utilities/AnimationHelper.h"

namespace Vorlan::Presentation::Home::View {

using Domain::Home::Model::GlobalButtonType;

/// One button of the menu bar or of its sub-menus.
class GlobalMenuButton final : public Engine::Component {
 public:
  [[nodiscard]] GlobalButtonType Type() const { return globalButtonType_; }
  [[nodiscard]] Stream<> OnTouchedButton() const { return button_->OnClick(); }
  [[nodiscard]] Stream<> OnTouchedLockButton() const { return tabLock_->OnTapped(); }

  void UpdateBadge(bool isActive, int counter) { badge_->Initialize(isActive, counter); }
  void SetLock(bool isLock) { tabLock_->SetLock(isLock); }
  /// Flips the highlight if `type` is its own, and otherwise puts it out.
  void UpdateActive(GlobalButtonType type);
  /// Swaps the normal picture and the caption for an event's picture, once that has loaded. An empty name brings them back.
  void SetEventView(const std::string& imageName);

 private:
  void ShowEventPicture(const Engine::SpritePtr& picture);

  Engine::Field<GlobalButtonType> globalButtonType_{this, "globalButtonType"};
  Engine::Ref<Engine::Button> button_{this, "button"};
  Engine::Ref<Engine::SceneObject> activeImages_{this, "activeImages"};
  Engine::OptionalRef<Engine::Image> eventImage_{this, "eventImage"};
  Engine::OptionalRef<Engine::SceneObject> titleText_{this, "titleText"};
  Engine::Ref<Common::View::NotificationBadge> badge_{this, "badge"};
  /// The quest and home buttons have none.
  Engine::OptionalRef<Common::View::TabLock> tabLock_{this, "tabLock"};
  bool isSelected_ = false;
  Lifetime pictureLoad_;
};
using GlobalMenuQuestButton = GlobalMenuButton;

/// The menus that the bar and its sub-menus lead to, the home menu among them.
[[nodiscard]] std::vector<App::Menu> MenusOfTheBar();

/// The bar along the foot of the home scene. It changes no menu, and only tells which one was asked for.
class GlobalMenu final : public Engine::Component, public Domain::Home::UseCase::IGlobalMenuRender {
 public:
  struct LockedTap {
    GlobalButtonType Type{};
    /// Where to tell the reason.
    Engine::SceneObject* Position = nullptr;
  };

  void Render(bool isQuest) override;
  void Hide() override { Object().SetActive(false); }
  void SetQuestButtonEventView(const std::string& footerImageName) override { questButton_->SetEventView(footerImageName); }
  void SetBadgeNotification(GlobalButtonType type, bool isActive, int counter) override;
  void SetMenuLock(GlobalButtonType type, bool isLock) override;
  void ForceCloseSubMenu();

  [[nodiscard]] Stream<App::Menu> OnTouchedButton() const { return touched_; }
  [[nodiscard]] Stream<LockedTap> OnTouchedLockButton() const { return touchedLock_; }
  [[nodiscard]] Stream<> OnShowStart() const { return showStart_; }
  /// Only when it was rendered for the home menu.
  [[nodiscard]] Stream<> OnShowComplete() const { return showComplete_; }

 private:
  using SubMenu = ZqLibrary::Utilities::AnimatorHelper;

  void Awake() override;
  void OnDisable() override { showing_.Clear(); }
  void SelectGlobalButton(GlobalButtonType type);
  void ToggleSubMenu(GlobalButtonType group, SubMenu& subMenu);
  void SetActiveButton(GlobalButtonType type, bool isQuest);
  /// Both are null when there is none.
  [[nodiscard]] SubMenu* SubMenuOf(GlobalButtonType type) const;
  [[nodiscard]] GlobalMenuButton* FindButton(GlobalButtonType type) const;

  Engine::RefList<GlobalMenuButton> globalMenuButtons_{this, "globalMenuButtons"};
  Engine::Ref<GlobalMenuQuestButton> questButton_{this, "questButton"};
  Engine::Ref<GlobalMenuQuestButton> homeButton_{this, "homeButton"};
  Engine::Ref<SubMenu> unitSubMenu_{this, "unitSubMenu"};
  Engine::Ref<SubMenu> attachmentSubMenu_{this, "attachmentSubMenu"};
  Engine::Ref<SubMenu> shopSubMenu_{this, "shopSubMenu"};
  Engine::Ref<Engine::SceneObject> popupTextRoot_{this, "popupTextRoot"};
  /// The group whose sub-menu is open, if any.
  GlobalButtonType currentGlobalButtonType_ = GlobalButtonType::None;
  Subject<App::Menu> touched_;
  Subject<LockedTap> touchedLock_;
  Subject<> showStart_;
  Subject<> showComplete_;
  Lifetime showing_;
};
using IGlobalMenuObservable = const GlobalMenu;

}  // namespace Vorlan::Presentation::Home::View
