/*
 * Runs the menu bar, turning taps into menu requests or opened sub-menus. Awake joins the buttons
 * to SelectGlobalButton, which toggles the sub-menu of a group button and otherwise looks the type
 * up in the table and sends its menu to the listeners. The group that is open is kept in one
 * field, which ForceCloseSubMenu resets, so at most one group counts as open. Render puts the
 * highlight and the sub-menus back to their initial state each time before it announces the bar.
 */
#include "Presentation/Home/View/GlobalMenu.h"

#include <optional>

#include "Engine/Animation/Animator.h"
#include "Engine/Ui/Canvas.h"
#include "ZqLibrary/ContentDelivery/SpriteManager.h"

namespace Vorlan::Presentation::Home::View {

VORLAN_COMPONENT(GlobalMenuButton);
VORLAN_COMPONENT(GlobalMenu);

namespace {

using Type = GlobalButtonType;

constexpr const char* OpenState = "GlobalSubButton_Open";
constexpr const char* CloseState = "GlobalSubButton_Close";

// Unit, Attachments and Shop are left out because they open sub-menus and lead to no menu
// themselves. A type that is neither here nor in SubMenuOf sends no request when tapped.
constexpr std::pair<Type, App::Menu> Menus[] = {{Type::Quest, App::Menu::Quest},
                                                {Type::Gacha, App::Menu::Gacha},
                                                {Type::Team, App::Menu::Team},
                                                {Type::UnitReinforce, App::Menu::Reinforce},
                                                {Type::AttachmentReinforce, App::Menu::Gadget},
                                                {Type::AttachmentMixed, App::Menu::SubSkillMixed},
                                                {Type::Home, App::Menu::Home},
                                                {Type::NormalShop, App::Menu::Shop},
                                                {Type::ExchangeShop, App::Menu::ExchangeShop}};

std::optional<App::Menu> MenuOf(Type type) {
  for (const auto& [button, menu] : Menus) {
    if (button == type) return menu;
  }
  return std::nullopt;
}

}  // namespace

std::vector<App::Menu> MenusOfTheBar() {
  std::vector<App::Menu> menus;
  for (const auto& entry : Menus) menus.push_back(entry.second);
  return menus;
}

void GlobalMenuButton::UpdateActive(GlobalButtonType type) {
  // A second call with the button's own type puts the highlight out again, while a call with
  // another type always does.
  isSelected_ = type == *globalButtonType_ && !isSelected_;
  activeImages_->SetActive(isSelected_);
}

void GlobalMenuButton::SetEventView(const std::string& imageName) {
  // Ends an earlier load first, so that a slow picture cannot replace the one asked for later.
  pictureLoad_.Clear();
  if (imageName.empty() || !eventImage_) return ShowEventPicture(nullptr);
  ZqLibrary::ContentDelivery::SpriteManager::GetAsync(ZqLibrary::ContentDelivery::ContentOf(*this), pictureLoad_,
                                                      "Sprites/02_UI/005_Quest/" + imageName, imageName, 0,
                                                      [this](const Engine::SpritePtr& picture) { ShowEventPicture(picture); });
}

void GlobalMenuButton::ShowEventPicture(const Engine::SpritePtr& picture) {
  // Keeps only whether there is a picture, as it may run later, once the pixels are ready. Without
  // a picture, or without an event image to put it in, it runs at once.
  const auto swap = [this, shown = picture != nullptr] {
    activeImages_->SetActive(!shown);
    if (titleText_) titleText_->SetActive(!shown);
  };
  if (!eventImage_) return swap();
  if (!picture) {
    eventImage_->SetSprite(nullptr);
    eventImage_->Object().SetActive(false);
    return swap();
  }
  // The button keeps its own look until the picture's pixels are made, so that the frame that shows it does not wait for them.
  eventImage_->Object().SetActive(true);
  eventImage_->SetSpriteOnceRasterised(picture, swap);
  // A menu bar that is not shown yet, as under the curtain before Home, takes the picture at once: its pixels are begun all
  // the same.
  if (!eventImage_->Object().ActiveInHierarchy()) Engine::PrefetchSubtree(eventImage_->Object());
}

void GlobalMenu::Awake() {
  const auto listen = [this](const GlobalMenuButton& button) {
    button.OnTouchedButton().Subscribe(lifetime_, [this, type = button.Type()] { SelectGlobalButton(type); });
  };
  // These two have no lock, so only their plain taps are joined; the buttons in the list report
  // both kinds.
  listen(*questButton_);
  listen(*homeButton_);
  for (const GlobalMenuButton& button : globalMenuButtons_) {
    listen(button);
    button.OnTouchedLockButton().Subscribe(lifetime_,
                                           [this, type = button.Type()] { touchedLock_.OnNext({type, popupTextRoot_.Get()}); });
  }
  SetActiveButton(Type::None, false);
}

void GlobalMenu::Render(bool isQuest) {
  Object().SetActive(true);
  SetActiveButton(Type::None, isQuest);
  ForceCloseSubMenu();
  auto& animator = Object().Require<Engine::Animator>();
  animator.SetTrigger("Show");
  // Drops the wait of an earlier Render, so that showing the bar twice does not report completion
  // twice.
  showing_.Clear();
  if (!isQuest) animator.OnStateEnter("GlobalMenu_Showed").Subscribe(showing_, [this](const auto&) { showComplete_.OnNext(); });
  showStart_.OnNext();
}

void GlobalMenu::SetBadgeNotification(Type type, bool isActive, int counter) {
  // Quest and Home are reached through their own references, the rest through the list; a type
  // without a button is ignored.
  GlobalMenuButton* button = type == Type::Quest ? questButton_.Get() : type == Type::Home ? homeButton_.Get() : FindButton(type);
  if (button) button->UpdateBadge(isActive, counter);
}

void GlobalMenu::SetMenuLock(Type type, bool isLock) {
  if (GlobalMenuButton* button = FindButton(type)) button->SetLock(isLock);
}

void GlobalMenu::ForceCloseSubMenu() {
  for (SubMenu* subMenu : {unitSubMenu_.Get(), attachmentSubMenu_.Get(), shopSubMenu_.Get()}) subMenu->SetEndFrame(CloseState);
  currentGlobalButtonType_ = Type::None;
}

void GlobalMenu::SelectGlobalButton(Type type) {
  if (SubMenu* subMenu = SubMenuOf(type)) return ToggleSubMenu(type, *subMenu);
  // A tap on Home keeps the home button in view, and any other menu brings the quest button back
  // in its place.
  SetActiveButton(type, type == Type::Home);
  // Before the request, which may switch the bar off.
  ForceCloseSubMenu();
  if (const auto menu = MenuOf(type)) touched_.OnNext(*menu);
}

void GlobalMenu::ToggleSubMenu(Type group, SubMenu& subMenu) {
  // Read before the closing, which resets the field to None. The first tap on Unit finds None,
  // opens the sub-menu and stores Unit; the second finds Unit, plays the close and leaves None.
  // Read afterwards, it would open again on every tap.
  const bool wasOpen = currentGlobalButtonType_ == group;
  ForceCloseSubMenu();
  subMenu.Play(wasOpen ? CloseState : OpenState);
  if (!wasOpen) currentGlobalButtonType_ = group;
}

void GlobalMenu::SetActiveButton(Type type, bool isQuest) {
  for (GlobalMenuButton& button : globalMenuButtons_) button.UpdateActive(type);
  // The two buttons take turns: exactly one of them is switched on after each call.
  questButton_->Object().SetActive(!isQuest);
  homeButton_->Object().SetActive(isQuest);
}

GlobalMenu::SubMenu* GlobalMenu::SubMenuOf(Type type) const {
  if (type == Type::Unit) return unitSubMenu_.Get();
  if (type == Type::Attachments) return attachmentSubMenu_.Get();
  return type == Type::Shop ? shopSubMenu_.Get() : nullptr;
}

// Gives the first button of that type, or null, which both callers check for.
GlobalMenuButton* GlobalMenu::FindButton(Type type) const {
  for (GlobalMenuButton& button : globalMenuButtons_) {
    if (button.Type() == type) return &button;
  }
  return nullptr;
}

}  // namespace Vorlan::Presentation::Home::View
