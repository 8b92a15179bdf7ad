/*
 * Shows the quest genres as banners in an endless scroller and plays their entry and their choice.
 * QuestGenres fills the scroller and subscribes to each cell as it is created; QuestGenre draws
 * one banner and runs its animations. For the entry, the cells are first posed at its start and
 * prepared, then a routine starts them from the middle outwards. A tap animates a copy laid over
 * the hidden cell, and the choice is announced when that animation stops. Two flags on each banner
 * tell whether an animation is due and whether the entry is still awaited.
 */
#include "Presentation/Menu/QuestMenu/View/QuestGenres.h"

#include <algorithm>

#include "App/Context/Context.h"
#include "App/Extensions/NumericalExtensions.h"
#include "Core/Format.h"
#include "Core/Log.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Storage/Preferences.h"

namespace Vorlan::Presentation::Menu::QuestMenu::View {

VORLAN_COMPONENT(QuestGenre);
VORLAN_COMPONENT(QuestGenres);

using Common::View::SpriteAddress;

using Domain::Quest::Model::GenreId;

namespace {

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
  // Other genres get two empty strings, which also clear the words of a genre that the cell showed
  // before.
  return {};
}

}  // namespace

void QuestGenre::Show(const Domain::Quest::Model::QuestGenre& genre) {
  genre_ = genre;
  // A picture that comes while the banner waits to come in is made, posed as the entry shows it, before the entry begins.
  banner_->Load(SpriteAddress::In(QuestImageFolder, genre.ImageName), {}, [this] {
    // Once the entry has started, a late picture must not pose the banner again, so the flag is
    // tested when the picture arrives.
    if (isWaitingToEnter_) PrefetchEnter();
  });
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
  // A banner with no animation due goes straight to the end of its entry. One already reserved for
  // an animation keeps its pose.
  if (!isReserveAnimation_) EnterAnimator().SetEndFrame(AnimationEnterName);
}

// Works through alpha, so the cell stays active and keeps its place in the scroller.
void QuestGenre::SetVisible(bool isVisible) { group_->SetAlpha(isVisible ? 1 : 0); }

void QuestGenre::UpdateBadge() {
  if (!genre_) return;
  const auto& tabs = genre_->QuestChapterTabs;
  // One tab without chapters is enough to hold the badge back, even if another tab has a new
  // quest.
  const bool anyWithout = std::ranges::any_of(tabs, [](const auto& tab) { return tab.QuestChapters.Count() == 0; });
  const bool anyNew = std::ranges::any_of(tabs, [](const auto& tab) { return tab.QuestChapters.AnyNewQuest(); });
  notificationBadge_->Initialize(!anyWithout && anyNew, 0);
}

void QuestGenre::SetEnterAnimation() {
  // Set before Start may run, or Start would jump the banner to the end of the entry.
  isReserveAnimation_ = true;
  isWaitingToEnter_ = true;
  EnterAnimator().SetFirstFrame(AnimationEnterName);
}

void QuestGenre::PrefetchEnter() {
  // About a frame into the entry, the first in which it shows; and at rest, for a banner at the edge of the screen, which shows
  // only as it grows.
  constexpr float FirstShown = 0.06F;
  auto& animator = Object().Require<Engine::Animator>();
  for (const float pose : {FirstShown, 1.0F})
    animator.PoseFor(AnimationEnterName, pose, [this] { Engine::PrefetchSubtree(Object()); });
}

void QuestGenre::PlayEnterAnimation() {
  isWaitingToEnter_ = false;
  // The reservation lasts until the animation stops, while the waiting flag ends as soon as it
  // begins.
  EnterAnimator().InitializeStoppedEvent([this](const std::string&) { isReserveAnimation_ = false; });
  EnterAnimator().Play(AnimationEnterName);
}

void QuestGenre::PlayDecideAnimation() {
  // A fresh copy may get its Start after this call; the flag keeps Start from replacing the
  // animation with the entry's last frame.
  isReserveAnimation_ = true;
  EnterAnimator().InitializeStoppedEvent([this](const std::string&) {
    EnterAnimator().SetEndFrame(AnimationEnterName);
    isReserveAnimation_ = false;
    decided_.OnNext(*genre_);
  });
  EnterAnimator().Play(AnimationDecideName);
}

QuestGenre& QuestGenre::Copy(Engine::SceneObject& parent) const {
  auto& copy = Engine::Instantiate(Object(), {.parent = &parent, .position = Object().Position()}).Require<QuestGenre>();
  copy.Object().SetSize(Object().Size());
  // Needs a genre already shown here, as genre_ is dereferenced without a test.
  copy.Show(*genre_);
  return copy;
}

void QuestGenres::Awake() {
  // Show calls this directly, so it can run more than once; a second pass would subscribe twice
  // and a tap would be decided twice.
  if (isWired_) return;
  isWired_ = true;
  loopScrollView_->OnCreated<QuestGenre>().Subscribe(lifetime_, [this](QuestGenre* cell) {
    cell->OnClick().Subscribe(cell->GetLifetime(), [this](QuestGenre* tapped) { Decide(*tapped); });
  });
}

void QuestGenres::Show(const Domain::Quest::Model::QuestGenres& questGenres) {
  // The subscription to created cells has to stand before Initialize makes any.
  Awake();
  // Filling leaves the list hidden; Show() or StartAnimation brings it up.
  Object().SetActive(false);
  loopScrollView_->SetIsInfinite(true);
  loopScrollView_->SetSpawnCount(questGenres.Count());
  loopScrollView_->Initialize(questGenreObject_.Get(), App::ScrollRect::ItemList(questGenres.Datas));
}

void QuestGenres::Show() {
  if (soundPlayer_) soundPlayer_->PlayBgmWithId(App::Sound::Bgm::Home, {.IsLoop = true, .IsFadeOut = true, .IsFadeIn = false});
  Object().SetActive(true);
  for (QuestGenre* cell : Cells()) cell->UpdateBadge();
}

std::vector<QuestGenre*> QuestGenres::Cells() const { return CellsUnder<QuestGenre>(loopScrollView_->Content()); }

void QuestGenres::StartAnimation() {
  enterStarted_.OnNext();
  Object().SetActive(true);
  const auto cells = Cells();
  // All cells take the first pose before the wait, so none shows at rest and then jumps back.
  for (QuestGenre* cell : cells) cell->SetEnterAnimation();
  // Their banners are made while the first waits, rather than in the frames in which each starts to show.
  for (QuestGenre* cell : cells) cell->PrefetchEnter();
  // Ends an entry still running, so two routines never start the same cells.
  entering_.Clear();
  // Handles are passed instead of pointers because a cell may be gone by the time its turn comes.
  Core::Start(entering_, EnterCells(HandlesOf(cells)));
}

Routine QuestGenres::EnterCells(std::vector<Engine::Handle<QuestGenre>> cells) {
  co_await Next(Loop().Timer(0.5F));
  // From the middle outwards, in pairs; an odd middle comes alone.
  const std::size_t half = (cells.size() + 1) / 2;
  // Counts back from the middle to the first cell. For cells 0 to 4, half is 3, so first is 2, 1,
  // 0 and second is 3, 4: cell 2 comes alone, then 1 with 3, then 0 with 4. For four cells the
  // pairs are 1 with 2 and 0 with 3.
  std::vector<Engine::Handle<QuestGenre>> first(cells.rend() - static_cast<std::ptrdiff_t>(half), cells.rend());
  std::vector<Engine::Handle<QuestGenre>> second(cells.begin() + static_cast<std::ptrdiff_t>(half), cells.end());
  std::size_t i = 0;
  std::size_t j = 0;
  const auto play = [](const Engine::Handle<QuestGenre>& cell) {
    if (cell) cell->PlayEnterAnimation();
  };
  if (first.size() > second.size()) {
    play(first[i++]);
    co_await Next(Loop().Timer(0.2F));
  }
  while (i < first.size()) {
    play(first[i++]);
    if (j < second.size()) play(second[j++]);
    co_await Next(Loop().Timer(0.2F));
  }
  // Comes one wait after the last start, not when the last animation stops. With no cells it
  // follows the first wait.
  enterEnded_.OnNext();
}

void QuestGenres::Decide(QuestGenre& cell) {
  // The copy sits under this object, not in the scroller, and takes the tapped cell's position and
  // size, so it covers the cell exactly.
  auto& copy = cell.Copy(Object());
  Engine::Handle<QuestGenre> tapped(cell);
  Engine::Handle<QuestGenre> clone(copy);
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

}  // namespace Vorlan::Presentation::Menu::QuestMenu::View
