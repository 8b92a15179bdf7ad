/*
 * Fills the genre, chapter and quest lists from their models, plays their entry, unlock and choice
 * animations, and passes taps on as streams. Genres and chapters live in loop scroll views whose
 * created cells are wired once in Awake, so that wiring has to come before the call that fills the
 * view; quests are instantiated anew by Show. A genre or an unlocked chapter is told when the
 * animation of its copy ends, while a tapped quest is told directly. Unlock state passes through
 * preference keys: Show draws a pending unlock as still locked, and PlayUnlockAnimation records it
 * and opens it.
 */
#include "Presentation/Menu/QuestMenu/View/QuestLists.h"

#include <algorithm>

#include "App/Context/Context.h"
#include "App/Extensions/NumericalExtensions.h"
#include "Core/Format.h"
#include "Core/Log.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Storage/Preferences.h"

namespace Vorlan::Presentation::Menu::QuestMenu::View {

using Common::View::SpriteAddress;
using Domain::Quest::Model::GenreId;
using Domain::Quest::Model::QuestPtr;

VORLAN_COMPONENT(QuestGenre);
VORLAN_COMPONENT(QuestGenres);
VORLAN_COMPONENT(QuestClearUnlockAnimationSound);
VORLAN_COMPONENT(QuestChapter);
VORLAN_COMPONENT(QuestChapterTab);
VORLAN_COMPONENT(QuestChapterTabGroup);
VORLAN_COMPONENT(QuestChapters);
VORLAN_COMPONENT(QuestLevel);
VORLAN_COMPONENT(Quest);
VORLAN_COMPONENT(Quests);

namespace {

// Seconds between two quests' entries in Quests::EnterCells. EnterThenUnlock has its own constants
// of the same names for the chapters, so a change here leaves the chapter list as it is.
constexpr float EnterInterval = 0.1F;
constexpr float UnlockWait = 1;

/// What a banner says, for a genre whose picture has no words of its own.
std::pair<std::string, std::string> GenreTitle(const Domain::Quest::Model::QuestGenre& genre) {
  switch (genre.ID) {
    case GenreId::Main:
      return {"メインクエスト", "MAIN QUEST"};
    case GenreId::Material:
      return {"強化素材クエスト", "MATERIAL QUEST"};
    case GenreId::Boss:
      return {"ボスクエスト", "BOSS QUEST"};
    case GenreId::CycleEvent:
      return {"ストーリーイベント", "EVENT"};
    case GenreId::ScenarioBook:
      return {"ストーリー回想", "STORY"};
  }
  // Other genres get two empty strings. QuestGenre::Show still sets them, which clears any words
  // that an earlier genre left in the same cell.
  return {};
}

}  // namespace

bool IsUnlockConsumed(const std::string& key) { return Engine::Preferences::Current().GetInt(key) != 0; }

// Writes the 1 that IsUnlockConsumed tests for, and saves at once rather than leaving it to a
// later save.
void ConsumeUnlock(const std::string& key) {
  auto& store = Engine::Preferences::Current();
  store.SetInt(key, 1);
  store.Save();
}

// ---- Genres ----

void QuestGenre::Show(const Domain::Quest::Model::QuestGenre& genre) {
  // Kept first, because UpdateBadge below reads genre_ and returns early without it.
  genre_ = genre;
  banner_->Load(SpriteAddress::In(QuestImageFolder, genre.ImageName));
  const auto [title, caption] = GenreTitle(genre);
  titleText_->SetText(title);
  captionText_->SetText(caption);
  eventDuration_->SetActive(genre.IsEndedEventQuest);
  if (genre.IsEndedEventQuest) {
    eventDurationText_->SetText(Format("{0}までルーレット開催", genre.RouletteEndDate.ToString("yyyy/M/d")));
  }
  UpdateBadge();
  Object().SetName(Format("QuestGenre{0}", static_cast<int>(genre.ID)));
}

void QuestGenre::Start() {
  button_->OnClick().Subscribe(lifetime_, [this] { clicked_.OnNext(this); });
  // SetEnterAnimation or PlayDecideAnimation may have run before Start. The flag then keeps Start
  // from jumping to the end of the entry over the frame they have set.
  if (!isReserveAnimation_) EnterAnimator().SetEndFrame(AnimationEnterName);
}

void QuestGenre::SetVisible(bool isVisible) { group_->SetAlpha(isVisible ? 1 : 0); }

void QuestGenre::UpdateBadge() {
  if (!genre_) return;
  const auto& tabs = genre_->QuestChapterTabs;
  // One tab without chapters suppresses the badge for the whole genre. With tabs of 3 and 0
  // chapters and a new quest in the first, anyWithout and anyNew are both true and no badge shows;
  // a genre without tabs shows none either.
  const bool anyWithout = std::ranges::any_of(tabs, [](const auto& tab) { return tab.QuestChapters.Count() == 0; });
  const bool anyNew = std::ranges::any_of(tabs, [](const auto& tab) { return tab.QuestChapters.AnyNewQuest(); });
  notificationBadge_->Initialize(!anyWithout && anyNew, 0);
}

void QuestGenre::SetEnterAnimation() {
  isReserveAnimation_ = true;
  EnterAnimator().SetFirstFrame(AnimationEnterName);
}

// Expects SetEnterAnimation to have put the cell on the first frame. The reservation is lifted
// only when the animator reports its stop.
void QuestGenre::PlayEnterAnimation() {
  EnterAnimator().InitializeStoppedEvent([this](const std::string&) { isReserveAnimation_ = false; });
  EnterAnimator().Play(AnimationEnterName);
}

void QuestGenre::PlayDecideAnimation() {
  isReserveAnimation_ = true;
  EnterAnimator().InitializeStoppedEvent([this](const std::string&) {
    // Back to the resting pose before the choice is told. Telling comes last because the
    // subscriber in QuestGenres::Decide destroys the very copy that runs this callback.
    EnterAnimator().SetEndFrame(AnimationEnterName);
    isReserveAnimation_ = false;
    decided_.OnNext(*genre_);
  });
  EnterAnimator().Play(AnimationDecideName);
}

// Position and size come from the tapped cell, so the copy lies exactly over it under the new
// parent. Show gives the copy its own genre_, which PlayDecideAnimation emits at its end; the
// source must have been shown itself.
QuestGenre& QuestGenre::Copy(Engine::SceneObject& parent) const {
  auto& copy = Engine::Instantiate(Object(), {.parent = &parent, .position = Object().Position()}).Require<QuestGenre>();
  copy.Object().SetSize(Object().Size());
  copy.Show(*genre_);
  return copy;
}

void QuestGenres::Awake() {
  // Unity-style start-up and the first Show both come here. Without the guard the subscription
  // would be made twice and one tap would run Decide twice.
  if (isWired_) return;
  isWired_ = true;
  loopScrollView_->OnCreated<QuestGenre>().Subscribe(lifetime_, [this](QuestGenre* cell) {
    cell->OnClick().Subscribe(cell->GetLifetime(), [this](QuestGenre* tapped) { Decide(*tapped); });
  });
}

void QuestGenres::Show(const Domain::Quest::Model::QuestGenres& questGenres) {
  // Wires OnCreated before Initialize below makes cells; a cell created earlier would have nobody
  // listening to its taps.
  Awake();
  // The page stays hidden after it is filled, until Show() or StartAnimation activates it.
  Object().SetActive(false);
  loopScrollView_->SetIsInfinite(true);
  loopScrollView_->SetSpawnCount(questGenres.Count());
  loopScrollView_->Initialize(questGenreObject_.Get(), App::ScrollRect::ItemList(questGenres.Datas));
}

void QuestGenres::Show() {
  if (soundPlayer_) soundPlayer_->PlayBgmWithId(App::Sound::Bgm::Home, {.IsLoop = true, .IsFadeOut = true, .IsFadeIn = false});
  Object().SetActive(true);
  // The badges are worked out again on return to the page, from the genres the cells already hold.
  for (QuestGenre* cell : Cells()) cell->UpdateBadge();
}

std::vector<QuestGenre*> QuestGenres::Cells() const { return CellsUnder<QuestGenre>(loopScrollView_->Content()); }

void QuestGenres::StartAnimation() {
  enterStarted_.OnNext();
  Object().SetActive(true);
  const auto cells = Cells();
  // Done before the routine starts, since EnterCells waits half a second first and the cells would
  // otherwise stand in their final pose during that time.
  for (QuestGenre* cell : cells) cell->SetEnterAnimation();
  // Drops the routine of an earlier call, so that two of them do not play the same cells.
  entering_.Clear();
  Core::Start(entering_, EnterCells(HandlesOf(cells)));
}

Routine QuestGenres::EnterCells(std::vector<Engine::Handle<QuestGenre>> cells) {
  co_await WaitSeconds(0.5F);
  // From the middle outwards, in pairs; an odd middle comes alone.
  const std::size_t half = (cells.size() + 1) / 2;
  // The first half is taken in reverse. With 5 cells half is 3: first holds cells 2, 1, 0 and
  // second holds 3, 4, so cell 2 plays alone, then 1 with 3, then 0 with 4. With 4 cells the pairs
  // are 1 with 2 and 0 with 3. With none both are empty and only the opening wait remains.
  std::vector<Engine::Handle<QuestGenre>> first(cells.rend() - static_cast<std::ptrdiff_t>(half), cells.rend());
  std::vector<Engine::Handle<QuestGenre>> second(cells.begin() + static_cast<std::ptrdiff_t>(half), cells.end());
  std::size_t i = 0;
  std::size_t j = 0;
  const auto play = [](const Engine::Handle<QuestGenre>& cell) {
    // A cell may have been destroyed during one of the waits, so its handle is tested at the
    // moment of play.
    if (cell) cell->PlayEnterAnimation();
  };
  if (first.size() > second.size()) {
    play(first[i++]);
    co_await WaitSeconds(0.2F);
  }
  while (i < first.size()) {
    play(first[i++]);
    if (j < second.size()) play(second[j++]);
    co_await WaitSeconds(0.2F);
  }
  enterEnded_.OnNext();
}

void QuestGenres::Decide(QuestGenre& cell) {
  // Copied while the cell can still be seen; it turns transparent only further down, when the copy
  // already covers it.
  auto& copy = cell.Copy(Object());
  Engine::Handle<QuestGenre> tapped(cell);
  Engine::Handle<QuestGenre> clone(copy);
  // Runs half a scene later than the tap, hence the handles: either object may be gone by then.
  // The end of the animation is told before the choice, and the event or book signal follows the
  // general click.
  copy.OnEndedDecideAnimation().First().Subscribe(copy.GetLifetime(), [this, tapped, clone](const auto& genre) {
    ended_.OnNext();
    clicked_.OnNext(genre);
    if (clone) clone->Object().Destroy();
    if (tapped) tapped->SetVisible(true);
    if (genre.ID == GenreId::ScenarioBook) openBook_.OnNext();
    if (genre.ID == GenreId::CycleEvent) openEvent_.OnNext(genre.EventID);
  });
  cell.SetVisible(false);
  copy.PlayDecideAnimation();
  started_.OnNext();
}

// ---- Chapters ----

void QuestClearUnlockAnimationSound::Start() {
  // Without an Animator on the same object nothing is subscribed, and the sound comes only from a
  // direct call.
  if (auto* animator = Object().GetComponent<Engine::Animator>()) {
    animator->OnEvent("PlayQuestClearUnlock").Subscribe(lifetime_, [this](const auto&) { PlayQuestClearUnlock(); });
  }
}

void QuestClearUnlockAnimationSound::PlayQuestClearUnlock() {
  // Cells made by code are not injected; the scene's player serves them.
  if (Container* container = soundPlayer_ ? nullptr : App::Context::Context::ContainerOf(Object())) {
    // The player found is kept, so later plays skip the search; after a failed search the next
    // play tries again.
    soundPlayer_ = container->TryResolve<App::Sound::ISoundPlayer>();
  }
  if (!soundPlayer_) {
    Log::Error("SoundPlayer is not initialized.");
    return;
  }
  soundPlayer_->PlaySe(App::Sound::Se::QuestClearUnlock, false);
}

void QuestChapter::Show(const Domain::Quest::Model::QuestChapter& chapter) {
  chapter_ = chapter;
  banner_->Load(SpriteAddress::In(QuestImageFolder, chapter.ImageName));
  titleText_->SetText(chapter.IsShowChapterTitle ? chapter.Title : std::string());
  countText_->SetText(Format("{0}/{1}", chapter.ClearedCount(), chapter.TotalCount()));
  // Three cases: a locked chapter shows the lock; an open one whose unlock has not been played yet
  // still shows it, so that the animation has something to open; an open one already recorded
  // shows none.
  const bool isPending = !chapter.IsLock() && !IsUnlockConsumed(PreferencesKey());
  lockObject_->SetActive(isPending || chapter.IsLock());
  // Puts the lock graphics in their resting pose, whatever an earlier unlock in this cell left
  // behind.
  unlockAnimatorHelper_->SetEndFrame(AnimationLockName);
  notificationBadge_->Initialize(chapter.IsNotification(), 0);
  Object().SetName(Format("QuestChapter{0}", chapter.ID));
}

// Joins the quest type's name and the chapter ID, so chapter 3 gives a key ending in _3. Without a
// chapter the key is empty; PlayUnlockAnimation tests chapter_ before it asks for one.
std::string QuestChapter::PreferencesKey() const {
  return chapter_ ? Format(PreferencesKeyFormat, EnumName(chapter_->QuestType()), chapter_->ID) : std::string();
}

void QuestChapter::Start() {
  button_->OnClick().Subscribe(lifetime_, [this] { clicked_.OnNext(this); });
  unlockAnimatorHelper_->InitializeStoppedEvent([this](const std::string& state) {
    // The state is searched for the clip name, not compared with it, so a longer state name that
    // contains it counts too. The stop of another clip leaves lock and badge alone.
    if (state.find(AnimationUnlockName) == std::string::npos) return;
    SetActiveNotificationBadge(true);
    lockObject_->SetActive(false);
  });
}

void QuestChapter::SetBodyVisible(bool isVisible) { parentObject_->SetActive(isVisible); }
void QuestChapter::SetEnterAnimation() { EnterAnimator().SetFirstFrame(AnimationEnterName); }
void QuestChapter::PlayEnterAnimation() { EnterAnimator().Play(AnimationEnterName); }
void QuestChapter::PlayEndAnimation() { EnterAnimator().SetEndFrame(AnimationEnterName); }
void QuestChapter::SetActiveNotificationBadge(bool isActive) { notificationBadge_->Object().SetActive(isActive); }

// Slides the body sideways to endValue over half a second at constant speed, then tells the
// chapter. The tween is tied to the cell's lifetime, and Show must have run, since chapter_ is
// dereferenced at the end.
void QuestChapter::PlayDecideAnimation(float endValue) {
  Engine::Tweens::AnchoredX(lifetime_, *parentObject_, endValue, 0.5F).SetEase(Engine::Ease::Linear).OnComplete([this] {
    decided_.OnNext(*chapter_);
  });
}

bool QuestChapter::PlayUnlockAnimation() {
  // False for a cell without a chapter, a locked one, or an unlock already played; the caller then
  // has nothing to wait for.
  if (!chapter_ || chapter_->IsLock() || IsUnlockConsumed(PreferencesKey())) return false;
  SetActiveNotificationBadge(false);
  lockObject_->SetActive(true);
  // Recorded before the animation plays, so one that is cut short is not played again: the next
  // Show finds the key set and hides the lock.
  ConsumeUnlock(PreferencesKey());
  unlockAnimatorHelper_->Play(AnimationUnlockName);
  return true;
}

QuestChapter& QuestChapter::Copy(Engine::SceneObject& parent) const {
  auto& copy = Engine::Instantiate(Object(), {.parent = &parent, .position = Object().Position()}).Require<QuestChapter>();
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
  // All tabs are hidden first, so those left from a genre with more kinds disappear. With 5 tabs
  // and 3 models the first 3 come back and 2 stay hidden; with 7 models the last 2 are not shown.
  for (auto& tab : tabs_) tab.Object().SetActive(false);
  const std::size_t count = std::min(tabs_.size(), tabModels.size());
  for (std::size_t i = 0; i < count; ++i) {
    // The lessons of the quest kinds point at their tab by its place.
    tabs_[i].Object().SetName(Format("QuestKindTab{0}", i + 1));
    tabs_[i].Show(tabModels[i]);
  }
}

// A negative index changes nothing. The selection is set before the change is forced, so both
// carry the same index.
void QuestChapterTabGroup::Reload(int index) {
  if (index < 0) return;
  tabGroup_->SetNowSelectId(index);
  tabGroup_->ForceTabChanged(index);
}

void QuestChapterTabGroup::SetNotificationBadges(const std::vector<Domain::Quest::Model::QuestChapterTab>& tabModels) {
  const std::size_t count = std::min(tabs_.size(), tabModels.size());
  for (std::size_t i = 0; i < count; ++i) tabs_[i].SetBadge(tabModels[i]);
}

void QuestChapters::Awake() {
  if (isWired_) return;
  isWired_ = true;
  loopScrollView_->OnCreated<QuestChapter>().Subscribe(lifetime_, [this](QuestChapter* cell) {
    cell->OnClick().Subscribe(cell->GetLifetime(), [this](QuestChapter* tapped) { Decide(*tapped); });
  });
  tabGroup_->OnTapped().Subscribe(lifetime_, [this](int index) { ShowTab(index); });
}

Engine::SceneObject& QuestChapters::Show(const std::vector<Domain::Quest::Model::QuestChapterTab>& tabs, int selectedTab,
                                         bool isSkip) {
  Awake();
  // Kept as a copy because ShowTab and the badge refresh in Decide read the tabs long after this
  // call.
  questChapterTabs_ = tabs;
  isSkip_ = isSkip;
  tabGroup_->Initialize(tabs);
  // An index outside the tabs falls back to the first: with 3 tabs, both -1 and 3 become 0. With
  // no tabs it is 0 too, and the range test in ShowTab turns that away.
  const int index = selectedTab >= 0 && selectedTab < static_cast<int>(tabs.size()) ? selectedTab : 0;
  Object().SetActive(!isSkip);
  // ShowTab is called only from the OnTapped subscription made in Awake. The list is therefore
  // filled by way of the tab group, after the tabs and isSkip_ are in place.
  tabGroup_->Reload(index);
  return Object();
}

void QuestChapters::ShowTab(int index) {
  if (index < 0 || index >= static_cast<int>(questChapterTabs_.size())) return;
  const auto& chapters = questChapterTabs_[static_cast<std::size_t>(index)].QuestChapters;
  loopScrollView_->SetUp(questChapterObject_.Get(), chapters.Datas);
  const auto cells = Cells();
  // Cells start on the first frame of the entry; when skipping, the next step moves them to its
  // last frame, as no entry will be played for them.
  for (QuestChapter* cell : cells) cell->SetEnterAnimation();
  if (isSkip_) {
    for (QuestChapter* cell : cells) cell->PlayEndAnimation();
  }
  // Switching tabs during an entry ends the old routine, so it no longer plays cells or unlocks
  // for the tab that was left.
  entering_.Clear();
  Core::Start(entering_, EnterThenUnlock(HandlesOf(cells), started_, ended_, !isSkip_));
}

std::vector<QuestChapter*> QuestChapters::Cells() const { return CellsUnder<QuestChapter>(loopScrollView_->Content()); }

void QuestChapters::Decide(QuestChapter& cell) {
  const auto& chapter = cell.Chapter();
  // A locked chapter is told on its own stream and gets no copy and no animation.
  if (chapter.IsLock()) {
    locked_.OnNext(chapter);
    return;
  }
  auto& copy = cell.Copy(Object());
  Engine::Handle<QuestChapter> tapped(cell);
  Engine::Handle<QuestChapter> clone(copy);
  // Mirrors the genre list: end, choice, removal of the copy, then the tapped body returns. The
  // cell's badge stays off, while the badges of the tabs are computed again from the stored
  // models.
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
  // Only the body is hidden; the cell itself stays active and keeps its place in the list while
  // the copy slides.
  cell.SetBodyVisible(false);
  copy.PlayDecideAnimation(130);
  started_.OnNext();
}

// ---- Quests ----

void QuestLevel::SetLevel(Domain::Quest::Model::QuestLevel level) {
  // The enum's number is the index into sprites_, so the sprites must be in the enum's order. A
  // value past the last sprite matches none and leaves all of them off.
  const auto shown = static_cast<std::size_t>(level);
  for (std::size_t i = 0; i < sprites_.size(); ++i) sprites_[i].SetActive(i == shown);
}

void Quest::Show(const QuestPtr& quest) {
  quest_ = quest;
  banner_->Load(SpriteAddress::In(QuestImageFolder, quest->ImageName));
  difficulty_->SetLevel(quest->Level());
  numberText_->SetText(Format("{0}-{1}", quest->ChapterID, quest->ID));
  nameText_->SetText(quest->Name);
  costText_->SetText(Format("{0}", quest->Cost));
  recommendPowerText_->SetText(App::Extensions::ToStringComma(quest->RecommendPower));
  // First answer for the new mark: open, and not yet among the user's quests. A pending unlock
  // below overrides it.
  newIconObject_->SetActive(!quest->IsLock() && !quest->IsRegisteredUserQuests);
  if (quest->IsLock() || IsUnlockConsumed(PreferencesKey())) {
    lockObject_->SetActive(quest->IsLock());
  } else {
    // Open but not yet shown as such: the quest looks locked and hides its new mark until
    // PlayUnlockAnimation runs.
    newIconObject_->SetActive(false);
    lockObject_->SetActive(true);
  }
  const auto& master = quest->QuestMaster();
  // The base icon tells whether the master data allows the feature at all; the icon beside it
  // tells whether it can be used now, for auto by IsValidAuto and for skip by the quest being
  // cleared.
  autoBaseIconObject_->SetActive(master.IsAutoProperty() == 1);
  autoIconObject_->SetActive(quest->IsValidAuto);
  skipBaseIconObject_->SetActive(master.IsSkipProperty() == 1);
  skipIconObject_->SetActive(quest->IsCleared);
  unlockAnimatorHelper_->SetEndFrame(AnimationLockName);
  const auto& missions = quest->QuestMissions.Missions;
  // A quest may have fewer missions than there are marks: the rest stay dark.
  for (std::size_t i = 0; i < missionIconObjects_.size(); ++i) {
    // The size test comes first and guards the access: with 3 marks and 2 missions, the third is
    // switched off without reading missions[2].
    missionIconObjects_[i].SetActive(i < missions.size() && missions[i].IsCleared);
  }
  Object().SetName(Format("Quest{0}", quest->ID));
}

std::string Quest::PreferencesKey() const {
  return quest_ ? Format(PreferencesKeyFormat, EnumName(quest_->QuestType()), quest_->ChapterID, quest_->ID) : std::string();
}

void Quest::Start() {
  button_->OnClick().Subscribe(lifetime_, [this] {
    // A tap before Show has no quest to tell and is dropped.
    if (quest_) clicked_.OnNext(quest_);
  });
  unlockAnimatorHelper_->InitializeStoppedEvent([this](const std::string& state) {
    if (state.find(AnimationUnlockName) != std::string::npos) ShowUnlocked();
  });
}

// The final look of an unlock, reached from the end of the animation or straight from
// PlayUnlockAnimation when nothing is animated.
void Quest::ShowUnlocked() {
  newIconObject_->SetActive(true);
  lockObject_->SetActive(false);
}

void Quest::SetEnterAnimation() { EnterAnimator().SetFirstFrame(AnimationEnterName); }
void Quest::PlayEnterAnimation() { EnterAnimator().Play(AnimationEnterName); }
void Quest::PlayEndAnimation() { EnterAnimator().SetEndFrame(AnimationEnterName); }

bool Quest::PlayUnlockAnimation(bool isPlayAnimation) {
  if (!quest_ || quest_->IsLock() || IsUnlockConsumed(PreferencesKey())) return false;
  newIconObject_->SetActive(false);
  // Recorded on both paths, so an unlock shown without animation does not play on a later visit.
  ConsumeUnlock(PreferencesKey());
  if (isPlayAnimation) {
    lockObject_->SetActive(true);
    unlockAnimatorHelper_->Play(AnimationUnlockName);
  } else {
    // Back from a battle the list is not animated: the quest that the win opened shows open at once.
    ShowUnlocked();
  }
  return true;
}

Engine::SceneObject& Quests::Show(const Domain::Quest::Model::QuestChapter& questChapter, bool isSkip) {
  Object().SetActive(true);
  questChapter_->Show(questChapter);
  questChapter_->SetActiveNotificationBadge(false);
  // Ends the old cells' click subscriptions and a running EnterCells before their objects are
  // destroyed.
  cells_.Clear();
  questParent_->DestroyChildren();
  // Moves the list back to its origin, so a new chapter does not open at the scroll position of
  // the last one.
  questParent_->SetLocalPosition({});
  std::vector<Quest*> cells;
  for (const QuestPtr& quest : questChapter.Quests.Datas) {
    auto& cell = questObject_->Instantiate<Quest>(*questParent_);
    cell.Show(quest);
    // One handler sorts the taps: the lock is read at the moment of the tap, and the quest goes to
    // locked_ or clicked_.
    cell.OnClick().Subscribe(cells_, [this](const QuestPtr& tapped) { (tapped->IsLock() ? locked_ : clicked_).OnNext(tapped); });
    cells.push_back(&cell);
  }
  for (Quest* cell : cells) cell->SetEnterAnimation();
  if (isSkip) {
    for (Quest* cell : cells) cell->PlayEndAnimation();
  }
  Core::Start(cells_, EnterCells(HandlesOf(cells), isSkip));
  return Object();
}

std::vector<Quest*> Quests::Cells() const { return CellsUnder<Quest>(*questParent_); }

// Tells two pairs of started and ended when animated, entry and then unlocks, but only the second
// pair when skipping. Five quests with one unlock due take about 0.5 seconds to enter and 1 more
// to unlock.
Routine Quests::EnterCells(std::vector<Engine::Handle<Quest>> cells, bool isSkip) {
  if (!isSkip) {
    started_.OnNext();
    for (const auto& cell : cells) {
      if (cell) cell->PlayEnterAnimation();
      co_await WaitSeconds(EnterInterval);
    }
    ended_.OnNext();
  }
  started_.OnNext();
  bool anyStarted = false;
  // The call stands left of the or, so it runs for each living cell even after one has started.
  // With the operands swapped, only the first due unlock would play.
  for (const auto& cell : cells) anyStarted = (cell && cell->PlayUnlockAnimation(!isSkip)) || anyStarted;
  // Without animation the unlocks are shown at once, so there is nothing to wait for.
  if (!isSkip && anyStarted) co_await WaitSeconds(UnlockWait);
  ended_.OnNext();
}

}  // namespace Vorlan::Presentation::Menu::QuestMenu::View
