/*
 * Runs the menu changes of one scene as coroutines over a stack of shown menus and a cache of made
 * ones. Request wraps each public request, so that its work begins on subscription and belongs to
 * menusInUse_, which DeleteAll clears to cut a running change short. A switch or a return marks
 * the system as busy, hides the top menu, shows the other and lowers the mark before its closing
 * notices. Made menus stay in the cache after they leave the stack, and go only with DeleteAll.
 */
#include "ZqLibrary/MenuSystem/MenuSystem.h"

#include <algorithm>

#include "Core/FrameLoop.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Layout.h"

namespace Vorlan::ZqLibrary::MenuSystem {
namespace {

constexpr std::string_view Ongoing = "Menu transition already ongoing, skipping new TransitionToMenu()";

/// Begins aside the pictures of a menu that is about to show, while the one before it leaves, so that its first frame does not
/// wait for them: a menu's backdrop fills the screen, and one that has not shown for a while has let its pixels go.
void PrefetchPictures(const IMenu& menu) {
  Engine::SceneObject& root = menu.Canvas().Object();
  Engine::Layout::Rebuild(root);
  Engine::Image::PrefetchWithin(root);
}

Engine::Stage& StageOf(const Engine::SceneObject& menusRoot) {
  Engine::Stage* stage = menusRoot.GetStage();
  if (!stage) Fail("The menus' root {} is in no scene.", menusRoot.Name());
  return *stage;
}

// The outcome of Attempt is not looked at, so work that was refused by an early co_return or that
// failed ends in the same event and completion as work that succeeded.
Routine Report(Routine work, Emitter<> caller) {
  co_await Attempt(std::move(work));
  caller.OnNext();
  caller.OnCompleted();
}

}  // namespace

// The root must be in a scene even when a loader is given, since readiedPictures_ needs its stage
// as well.
MenuSystem::MenuSystem(Engine::SceneObject& menusRoot, std::unique_ptr<IMenuLoader> menuCreator)
    : menusRoot_(menusRoot),
      menuCreator_(menuCreator ? std::move(menuCreator) : std::make_unique<MenuResourceLoader>(StageOf(menusRoot))),
      readiedPictures_(StageOf(menusRoot), {.keeps = Engine::PicturesAhead::Keeps::UntilDrawn}) {
  menusInUse_.EndWith(lifetime_);
  readingAhead_.EndWith(lifetime_);
}

Stream<> MenuSystem::InitialSettingMenu(MenuType type, std::any parameter) {
  return Request([=, this] {
    // This runs when Request calls work(), before Start puts the new routine into menusInUse_.
    // Inside SetFirst it would clear the lifetime that SetFirst itself runs in.
    DeleteAll();
    return SetFirst(type, parameter);
  });
}

Stream<> MenuSystem::TransitionToMenu(MenuType type, std::any parameter) {
  return Request([=, this] { return Switch(type, parameter); });
}

Stream<> MenuSystem::ReturnToPreviousMenu() {
  return Request([this] { return Pop(); });
}

Stream<> MenuSystem::Request(std::function<Routine()> work) {
  return Stream<>::Create([this, system = lifetime_.Watch(), work = std::move(work)](const Emitter<>& out) {
    // The stream may be kept and subscribed to after the system has gone, so this comes before any
    // use of its members.
    if (!system.IsAlive()) return;
    const Subscription run = Start(menusInUse_, Report(work(), out));
    // Dropping the subscription ends the work as well, even in the middle of a change.
    out.Scope().OnEnd([run] { run.Dispose(); });
  });
}

Lifetime MenuSystem::Occupy() {
  isBusy_ = true;
  Lifetime busy;
  // The end of the lifetime puts back both members, so a change has only to hold it as a local and
  // end it, and cannot leave transitioningTo_ pointing at a menu that has already arrived.
  busy.OnEnd([this] {
    isBusy_ = false;
    transitioningTo_ = nullptr;
  });
  return busy;
}

void MenuSystem::ReadAhead(std::vector<MenuType> types) {
  readingAhead_.Clear();
  Start(readingAhead_, ReadEach(std::move(types)));
}

void MenuSystem::ReadyToShow(const MenuType& type) {
  IMenu* const menu = GetMenu(type);
  if (!menu || menu->IsActive() || !Engine::PicturesAhead::HasWindow(readiedPictures_.GetStage())) return;
  readied_ = menu;
  // What was begun for an earlier menu goes first, so that the pictures of one menu at most are
  // kept.
  readiedPictures_.Release();
  readiedPictures_.Ready([&] { PrefetchPictures(*menu); });
}

void MenuSystem::Shown(const IMenu& menu) {
  // The arrival of another menu leaves the readied one's pictures kept.
  if (&menu != readied_) return;
  readied_ = nullptr;
  readiedPictures_.Release();
}

Routine MenuSystem::ReadEach(std::vector<MenuType> types) {
  // Each menu is read in pieces over a few frames, and begun only once a switch and the taps that end it are well past.
  constexpr int QuietFrames = 10;
  const FrameLoop& loop = StageOf(menusRoot_).Loop();
  for (const MenuType& type : types) {
    // A transition starts the count again: after six quiet frames, one in transition takes quiet
    // from 6 back to 0, and ten more must follow.
    for (int quiet = 0; quiet < QuietFrames; quiet = InTransition() ? 0 : quiet + 1) co_await Next(loop.After());
    // Looked up only after the wait, since a switch may have made the menu meanwhile. A failed
    // preparation does not stop the rest of the list.
    if (!GetMenu(type)) co_await Attempt(menuCreator_->Prepare(type, MenuObjectsReadAFrame));
  }
}

Routine MenuSystem::SetFirst(MenuType type, std::any parameter) {
  Lifetime busy = Occupy();
  IMenu& menu = *co_await GetOrCreateMenu(std::move(type));
  menu.SetEnterEndFrame();
  busy.End();
  // Not under Attempt: if this fails, the menu is not pushed and changed_ stays silent, while
  // Report still answers the caller.
  co_await menu.ForceShowRoutine(std::move(parameter));
  Contain([&] { menu.Refresh(); });
  stack_.push_back(&menu);
  Shown(menu);
  changed_.OnNext({nullptr, &menu});
}

Routine MenuSystem::Switch(MenuType type, std::any parameter) {
  if (InTransition()) {
    Log::Warning("{}", Ongoing);
    Log::Warning("target: {0}, now: {1} ", type, TypeOf(transitioningTo_));
    co_return;
  }
  Lifetime busy = Occupy();
  // Null when no menu is shown yet; the hiding is then left out and the notices carry null.
  IMenu* const previous = stack_.empty() ? nullptr : stack_.back();
  IMenu& next = *co_await GetOrCreateMenu(std::move(type));
  next.SetEnterFirstFrame();

  changeStart_.OnNext({previous, &next});
  showStarted_.OnNext(&next);
  transitioningTo_ = &next;
  PrefetchPictures(next);
  if (previous) co_await Hide(*previous);
  // The parameter is not moved here, because Show still needs it.
  co_await Attempt(next.PreShowRoutine(parameter));
  // A menu that declines here is not pushed, but the notices below go out all the same, so that
  // whoever heard the start also hears the end.
  if (next.CanStartShowRoutine()) {
    Contain([&] { next.Refresh(); });
    co_await Show(next, std::move(parameter));
    stack_.push_back(&next);
  }

  // Ended before the notices, so that their subscribers no longer find the system busy with this
  // change.
  busy.End();
  Shown(next);
  showCompleted_.OnNext(&next);
  changed_.OnNext({previous, &next});
}

Routine MenuSystem::Pop() {
  if (InTransition()) {
    // Only Switch sets transitioningTo_, so during a return the moving menu is looked for on the
    // stack, and there may be none.
    const IMenu* moving = transitioningTo_ ? transitioningTo_ : FirstInTransition();
    Log::Info("{}", Ongoing);
    Log::Info("now: {}{}", TypeOf(moving), moving ? " " : "");
    co_return;
  }
  if (stack_.size() < 2) co_return;
  Lifetime busy = Occupy();
  IMenu& popped = *stack_.back();
  // popped refers to the menu itself, not to its slot in the stack, so it stays valid for the
  // hiding below.
  stack_.pop_back();
  IMenu& target = *stack_.back();

  changeStart_.OnNext({&popped, &target});
  PrefetchPictures(target);
  co_await Hide(popped);
  co_await Show(target, {});
  RefreshActiveMenus();

  busy.End();
  Shown(target);
  changed_.OnNext({&popped, &target});
}

Task<IMenu*> MenuSystem::GetOrCreateMenu(MenuType type) {
  if (IMenu* cached = GetMenu(type)) co_return cached;
  IMenu* menu = co_await menuCreator_->Load(type);
  menu->Initialize(menusRoot_);
  // Requests are cold, so the empty subscriber is what makes the return run. Both subscriptions
  // end when menusInUse_ is cleared.
  menu->OnClose().Subscribe(menusInUse_, [this] { ReturnToPreviousMenu().Subscribe(menusInUse_, [] {}); });
  // Cached last, so that a menu whose load or Initialize fails is not found later and the next
  // request loads it anew.
  cachedMenus_.emplace(std::move(type), menu);
  co_return menu;
}

Routine MenuSystem::Hide(IMenu& menu) {
  co_await Attempt(menu.HideRoutine());
  hideCompleted_.OnNext(&menu);
}

Routine MenuSystem::Show(IMenu& menu, std::any parameter) {
  // Switch pushes the menu only after this, so with two menus on the stack the third gets 100 + 1
  // + 2 = 103 and lies above them.
  menu.Canvas().SetSortingOrder(CanvasMinimumOrder + 1 + static_cast<int>(stack_.size()));
  co_await Attempt(menu.ShowRoutine(std::move(parameter)));
}

MenuType MenuSystem::TypeOf(const IMenu* menu) const {
  const auto found = std::ranges::find(cachedMenus_, menu, [](const auto& made) { return made.second; });
  return found == cachedMenus_.end() ? MenuType() : found->first;
}

IMenu* MenuSystem::FirstInTransition() const {
  const auto found = std::find_if(stack_.rbegin(), stack_.rend(), [](const IMenu* menu) { return menu->InTransition(); });
  return found == stack_.rend() ? nullptr : *found;
}

bool MenuSystem::IsActive(const MenuType& type) const {
  const IMenu* menu = GetMenu(type);
  return menu && menu->IsActive();
}

IMenu* MenuSystem::GetMenu(const MenuType& type) const {
  const auto found = cachedMenus_.find(type);
  return found == cachedMenus_.end() ? nullptr : found->second;
}

void MenuSystem::RefreshActiveMenus() {
  // Goes from the top down over a copy, since a refresh may change stack_. Contain lets the others
  // refresh when one fails.
  for (IMenu* menu : std::vector(stack_.rbegin(), stack_.rend())) {
    if (menu->IsActive()) Contain([menu] { menu->Refresh(); });
  }
}

void MenuSystem::DeleteAll() {
  readied_ = nullptr;
  readiedPictures_.Release();
  // The running changes hold references to menus, so they end before any menu is destroyed.
  menusInUse_.Clear();
  stack_.clear();
  // The cache is emptied first, so that a lookup made during the destruction finds no dying menu.
  for (const auto& [type, menu] : std::exchange(cachedMenus_, {})) menu->Destroy();
}

}  // namespace Vorlan::ZqLibrary::MenuSystem
