/*
 * Fills the chapter page and plays a chapter's entrance, unlock and choice. `QuestChapters::Show`
 * stores the tabs and reloads the strip, whose stream leads to `ShowTab`; that fills the scroll
 * view and starts the coroutine that brings the cells in. A tapped cell goes to `Decide`, which
 * slides a copy of it and emits the chapter once the slide is over. Unlocks already shown are
 * recorded in a preferences store, which a cell must have from `Construct` before its `Show`.
 */
#include "Presentation/Menu/QuestMenu/View/QuestChapters.h"

#include <algorithm>

#include "App/Context/Context.h"
#include "App/Extensions/NumericalExtensions.h"
#include "Core/Format.h"
#include "Core/Log.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Storage/Preferences.h"

namespace Vorlan::Presentation::Menu::QuestMenu::View {

VORLAN_COMPONENT(QuestChapter);
VORLAN_COMPONENT(QuestChapterTab);
VORLAN_COMPONENT(QuestChapterTabGroup);
VORLAN_COMPONENT(QuestChapters);

using Common::View::SpriteAddress;

void QuestChapter::Show(const Domain::Quest::Model::QuestChapter& chapter) {
  chapter_ = chapter;
  banner_->Load(SpriteAddress::In(QuestImageFolder, chapter.ImageName));
  titleText_->SetText(chapter.IsShowChapterTitle ? chapter.Title : std::string());
  // A chapter whose banner carries its name has its count in the middle, with no empty line above it.
  titleText_->Object().SetActive(!titleText_->Text().empty());
  countText_->SetText(Format("{0}/{1}", chapter.ClearedCount(), chapter.TotalCount()));
  // An open chapter whose unlock has not been shown yet still wears its lock, so that
  // `PlayUnlockAnimation` has something to take away.
  const bool isPending = !chapter.IsLock() && !IsUnlockConsumed(*store_, PreferencesKey());
  lockObject_->SetActive(isPending || chapter.IsLock());
  unlockAnimatorHelper_->SetEndFrame(AnimationLockName);
  notificationBadge_->Initialize(chapter.IsNotification(), 0);
  Object().SetName(Format("QuestChapter{0}", chapter.ID));
}

// The quest type is part of the key, so chapters of two types can share an ID without sharing a
// record. Empty before the first `Show`.
std::string QuestChapter::PreferencesKey() const {
  return chapter_ ? Format(PreferencesKeyFormat, EnumName(chapter_->QuestType()), chapter_->ID) : std::string();
}

void QuestChapter::Start() {
  button_->OnClick().Subscribe(lifetime_, [this] { clicked_.OnNext(this); });
  unlockAnimatorHelper_->InitializeStoppedEvent([this](const std::string& state) {
    // Other states of this animator stop as well, such as the locked pose; only the unlock may
    // remove the lock.
    if (state.find(AnimationUnlockName) == std::string::npos) return;
    SetActiveNotificationBadge(true);
    lockObject_->SetActive(false);
    unlockAnimatorHelper_->Object().SetActive(false);
  });
}

void QuestChapter::SetBodyVisible(bool isVisible) { parentObject_->SetActive(isVisible); }

void QuestChapter::SetEnterAnimation() { EnterAnimator().SetFirstFrame(AnimationEnterName); }

void QuestChapter::PlayEnterAnimation() { EnterAnimator().Play(AnimationEnterName); }

void QuestChapter::PlayEndAnimation() { EnterAnimator().SetEndFrame(AnimationEnterName); }

void QuestChapter::SetActiveNotificationBadge(bool isActive) { notificationBadge_->Object().SetActive(isActive); }

// Slides the body for half a second to the anchored x of `endValue`, then emits a copy of the
// chapter. `Show` must have run.
void QuestChapter::PlayDecideAnimation(float endValue) {
  Engine::Tweens::AnchoredX(lifetime_, *parentObject_, endValue, 0.5F).SetEase(Engine::Ease::Linear).OnComplete([this] {
    decided_.OnNext(*chapter_);
  });
}

bool QuestChapter::PlayUnlockAnimation() {
  if (!chapter_ || chapter_->IsLock() || IsUnlockConsumed(*store_, PreferencesKey())) return false;
  SetActiveNotificationBadge(false);
  lockObject_->SetActive(true);
  // Recorded before the animation plays, so one that is cut short is not played again.
  ConsumeUnlock(*store_, PreferencesKey());
  unlockAnimatorHelper_->Object().SetActive(true);
  unlockAnimatorHelper_->Play(AnimationUnlockName);
  return true;
}

QuestChapter& QuestChapter::Copy(Engine::SceneObject& parent) const {
  auto& copy = Engine::Instantiate(Object(), {.parent = &parent, .position = Object().Position()}).Require<QuestChapter>();
  // `Construct` has to precede `Show`, which reads the store to decide on the lock.
  copy.Construct(*store_);
  copy.Object().SetSize(Object().Size());
  copy.Show(*chapter_);
  return copy;
}

void QuestChapterTab::Show(const Domain::Quest::Model::QuestChapterTab& tab) {
  Object().SetActive(true);
  Object().Require<Common::View::Tab>().SetText(tab.TabName);
  SetBadge(tab);
}

void QuestChapterTab::SetBadge(const Domain::Quest::Model::QuestChapterTab& tab) {
  notificationBadge_->Initialize(tab.QuestChapters.AnyNewQuest(), 0);
}

void QuestChapterTabGroup::Initialize(const std::vector<Domain::Quest::Model::QuestChapterTab>& tabModels) {
  // Hides the tabs left over from a genre with more kinds. With four tabs and three models, the
  // fourth stays hidden; with six models, the last two are left out.
  for (auto& tab : tabs_) tab.Object().SetActive(false);
  const std::size_t count = std::min(tabs_.size(), tabModels.size());
  for (std::size_t i = 0; i < count; ++i) {
    // The lessons of the quest kinds point at their tab by its place.
    tabs_[i].Object().SetName(Format("QuestKindTab{0}", i + 1));
    tabs_[i].Show(tabModels[i]);
  }
}

void QuestChapterTabGroup::Reload(int index) {
  if (index < 0) return;
  tabGroup_->SetNowSelectId(index);
  // Forced, because a new genre may open at the index that is already selected and its chapters
  // still have to be loaded.
  tabGroup_->ForceTabChanged(index);
}

void QuestChapterTabGroup::SetNotificationBadges(const std::vector<Domain::Quest::Model::QuestChapterTab>& tabModels) {
  const std::size_t count = std::min(tabs_.size(), tabModels.size());
  for (std::size_t i = 0; i < count; ++i) tabs_[i].SetBadge(tabModels[i]);
}

void QuestChapters::Awake() {
  // `Show` calls this as well as the engine; wiring twice would make one tap decide twice.
  if (isWired_) return;
  isWired_ = true;
  loopScrollView_->OnCreated<QuestChapter>().Subscribe(lifetime_, [this](QuestChapter* cell) {
    cell->OnClick().Subscribe(cell->GetLifetime(), [this](QuestChapter* tapped) { Decide(*tapped); });
  });
  tabGroup_->OnTapped().Subscribe(lifetime_, [this](int index) { ShowTab(index); });
}

void QuestChapters::Show(const std::vector<Domain::Quest::Model::QuestChapterTab>& tabs, int selectedTab, bool isSkip) {
  Awake();
  // Stored before the reload below, since `ShowTab` reads both the tabs and the skip flag.
  questChapterTabs_ = tabs;
  isSkip_ = isSkip;
  tabGroup_->Initialize(tabs);
  // With three tabs, -1 and 3 both fall back to 0. With none, `ShowTab` turns the 0 away.
  const int index = selectedTab >= 0 && selectedTab < static_cast<int>(tabs.size()) ? selectedTab : 0;
  Object().SetActive(!isSkip);
  tabGroup_->Reload(index);
}

void QuestChapters::ShowTab(int index) {
  if (index < 0 || index >= static_cast<int>(questChapterTabs_.size())) return;
  const auto& chapters = questChapterTabs_[static_cast<std::size_t>(index)].QuestChapters;
  loopScrollView_->SetUp(questChapterObject_.Get(), chapters.Datas);
  const auto cells = Cells();
  // Puts the cells on the first frame of their entrance, so that none shows in its final place
  // before its turn.
  for (QuestChapter* cell : cells) cell->SetEnterAnimation();
  if (isSkip_) {
    for (QuestChapter* cell : cells) cell->PlayEndAnimation();
  }
  // Drops the entrance of the tab shown before, which would otherwise go on beside the new one.
  entering_.Clear();
  Core::Start(entering_, EnterThenUnlock(Loop(), HandlesOf(cells), started_, ended_, !isSkip_));
}

std::vector<QuestChapter*> QuestChapters::Cells() const { return CellsUnder<QuestChapter>(loopScrollView_->Content()); }

void QuestChapters::Decide(QuestChapter& cell) {
  const auto& chapter = cell.Chapter();
  if (chapter.IsLock()) {
    locked_.OnNext({chapter, &cell.Object()});
    return;
  }
  auto& copy = cell.Copy(Object());
  // Handles, because either cell may be gone when the slide ends half a second later.
  Engine::Handle<QuestChapter> tapped(cell);
  Engine::Handle<QuestChapter> clone(copy);
  // Subscribed before the slide starts and bound to the copy's lifetime, so it ends with the copy.
  copy.OnEndedDecideAnimation().First().Subscribe(copy.GetLifetime(), [this, tapped, clone](const auto& decided) {
    ended_.OnNext();
    clicked_.OnNext(decided);
    if (clone) clone->Object().Destroy();
    if (tapped) {
      tapped->SetBodyVisible(true);
      tapped->SetActiveNotificationBadge(false);
    }
    tabGroup_->SetNotificationBadges(questChapterTabs_);
  });
  copy.SetActiveNotificationBadge(false);
  cell.SetActiveNotificationBadge(false);
  // Hides the original while its copy slides, or the chapter would be seen twice.
  cell.SetBodyVisible(false);
  copy.PlayDecideAnimation(130);
  started_.OnNext();
}

}  // namespace Vorlan::Presentation::Menu::QuestMenu::View
