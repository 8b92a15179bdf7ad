/*
 * Fills the story book's pages and runs their animations. A list page's Show wires its scroll view
 * once, sets up the cells and hands them to Enter, which poses them at the start of their entry
 * and launches the routine that brings them in and plays due unlocks. A tapped episode is
 * published at once, while a tapped chapter first slides away as a copy in Decide. Whether an
 * unlock is still due depends on the store and on the key that ShowLock was last given.
 */
#include "Presentation/Menu/QuestMenu/View/ScenarioBook.h"

#include "Core/Format.h"
#include "Engine/Animation/Tweens.h"
#include "Presentation/Menu/QuestMenu/View/QuestListCells.h"
#include "Presentation/Menu/QuestMenu/View/Quests.h"

namespace Vorlan::Presentation::Menu::QuestMenu::View {

using Common::View::SpriteAddress;
using Book = Domain::Quest::Model::ScenarioBookChapters;

VORLAN_COMPONENT(ScenarioBookGenres);
VORLAN_COMPONENT(ScenarioBookChapter);
VORLAN_COMPONENT(ScenarioBookEpisode);
VORLAN_COMPONENT(ScenarioBookChapters);
VORLAN_COMPONENT(ScenarioBookEpisodes);
VORLAN_COMPONENT(ModalScenarioBookSummary);

namespace {

// The resting pose that ShowLock puts the animator in.
constexpr const char* LockState = "QuestUnlockStop_Animation";
// Both starts the unlock and recognises its end in ScenarioBookCell::Start, so the two uses must
// name the same state.
constexpr const char* UnlockState = "Tab_QuestUnlock_Animation";
/// Where a tapped chapter slides to before its episodes open.
constexpr float DecidedX = 130;

SpriteAddress QuestSprite(const std::string& name) { return SpriteAddress::In(QuestImageFolder, name); }

}  // namespace

void ScenarioBookGenres::Show() {
  mainStoryImage_->Load(QuestSprite("quest_bnr_main_scn"));
  eventStoryImage_->Load(QuestSprite("quest_bnr_event_scn"));
  Object().SetActive(true);
}

void ScenarioBookCell::Start() {
  unlockAnimatorHelper_->InitializeStoppedEvent([this](const std::string& state) {
    // The lock is hidden only once the unlock has stopped, since it has to be visible while it
    // opens. The search also accepts a longer state name that contains UnlockState.
    if (state.find(UnlockState) != std::string::npos) lockedObject_->SetActive(false);
  });
}

void ScenarioBookCell::ShowLock(bool isUnlock, std::string key) {
  isUnlock_ = isUnlock;
  key_ = std::move(key);
  // An open item hides its lock here even if its unlock is still due; PlayUnlockAnimation brings
  // the lock back first.
  lockedObject_->SetActive(!isUnlock);
  unlockAnimatorHelper_->SetEndFrame(LockState);
}

bool ScenarioBookCell::PlayUnlockAnimation() {
  // A locked item, a cell never shown (empty key) and an unlock already seen all play nothing. The
  // store is reached only after the first two tests, so it must be set by then.
  if (!isUnlock_ || key_.empty() || IsUnlockConsumed(*store_, key_)) return false;
  lockedObject_->SetActive(true);
  // Marked before the animation starts, so an unlock cut short is not played again.
  ConsumeUnlock(*store_, key_);
  unlockAnimatorHelper_->Play(UnlockState);
  return true;
}

void ScenarioBookChapter::Start() {
  ScenarioBookCell::Start();
  // Sends the cell itself and not its chapter, because Decide has to copy and hide it.
  button_->OnClick().Subscribe(lifetime_, [this] { clicked_.OnNext(this); });
}

void ScenarioBookChapter::Show(const Domain::Quest::Model::ScenarioBookChapter& chapter) {
  chapter_ = chapter;
  image_->Load(QuestSprite(chapter.ImageName));
  chapterText_->SetText("");
  titleText_->SetText(chapter.Title);
  currentChaptersText_->SetText(std::to_string(chapter.Episodes.UnlockedEpisodesCount()));
  totalChaptersText_->SetText(std::to_string(chapter.Episodes.Count()));
  // Quest type 1 and chapter 12 give the key "ScenarioBookChapterUnlockAnimation_1_12".
  ShowLock(chapter.IsUnlock(), Format(PreferencesKeyFormat, static_cast<int>(chapter.QuestType), chapter.ID));
  chapterText_->Object().SetActive(!chapter.Title.empty());
  titleText_->Object().SetActive(!chapter.Title.empty());
  Object().SetName(Format("ScenarioBookChapter{0}", chapter.ID));
}

ScenarioBookChapter& ScenarioBookChapter::Copy(Engine::SceneObject& parent) const {
  auto& copy = Engine::Instantiate(Object(), {.parent = &parent, .position = Object().Position()}).Require<ScenarioBookChapter>();
  // The copy starts without a store or a chapter and gets both from the original, which must
  // therefore have been constructed and shown.
  copy.Construct(*store_);
  copy.Object().SetSize(Object().Size());
  copy.Show(*chapter_);
  return copy;
}

void ScenarioBookEpisode::Start() {
  ScenarioBookCell::Start();
  button_->OnClick().Subscribe(lifetime_, [this] {
    // A tap on a cell that has not been shown yet sends nothing.
    if (episode_) clicked_.OnNext(*episode_);
  });
}

void ScenarioBookEpisode::Show(const Domain::Quest::Model::ScenarioBookEpisode& episode) {
  episode_ = episode;
  episodeText_->SetText(episode.Title);
  ShowLock(episode.IsUnlock,
           Format(PreferencesKeyFormat, static_cast<int>(episode.QuestType), episode.ChapterId, episode.QuestId));
  Object().SetName(Format("ScenarioBookEpisode{0}", episode.QuestId));
}

void ScenarioBookList::Enter(std::vector<ScenarioBookCell*> cells) {
  // All cells take their first frame before the routine starts, so those that wait for their turn
  // are not seen at rest.
  for (ScenarioBookCell* cell : cells) cell->SetEnterAnimation();
  // Ends an entry still running from an earlier Show, so that two do not drive the cells together.
  entering_.Clear();
  Core::Start(entering_, EnterThenUnlock(Loop(), HandlesOf(cells), started_, ended_, true));
}

void ScenarioBookChapters::Awake() {
  // Show calls this too, so it can run twice; a second wiring would deliver each tap twice.
  if (std::exchange(isWired_, true)) return;
  loopScrollView_->OnCreated<ScenarioBookChapter>().Subscribe(lifetime_, [this](ScenarioBookChapter* cell) {
    cell->OnClick().Subscribe(cell->GetLifetime(), [this](ScenarioBookChapter* tapped) { Decide(*tapped); });
  });
}

void ScenarioBookChapters::Show(const Book& chapters, bool isMain) {
  // The wiring has to stand before SetUp, or cells created there would be missed by OnCreated.
  Awake();
  Object().SetActive(true);
  bannerImage_->Load(QuestSprite(isMain ? "quest_header_main_scn" : "quest_header_event_scn"));
  loopScrollView_->SetUp(chapterObject_.Get(), chapters.Datas);
  const auto cells = CellsUnder<ScenarioBookChapter>(loopScrollView_->Content());
  Enter({cells.begin(), cells.end()});
}

void ScenarioBookChapters::Decide(ScenarioBookChapter& cell) {
  // The copy hangs under the page and not in the scroll view's content, and the original stays in
  // its place with its body hidden.
  auto& copy = cell.Copy(Object());
  const Engine::Handle<ScenarioBookChapter> tapped(cell);
  const Engine::Handle<ScenarioBookChapter> clone(copy);
  cell.SetBodyVisible(false);
  Engine::Tweens::AnchoredX(copy.GetLifetime(), copy.Body(), DecidedX, 0.5F)
      .SetEase(Engine::Ease::Linear)
      .OnComplete([this, tapped, clone, chapter = cell.Chapter()] {
        if (clone) clone->Object().Destroy();
        if (tapped) tapped->SetBodyVisible(true);
        // The end is told before the choice, so listeners are out of the animation when the next
        // page is asked for.
        ended_.OnNext();
        clicked_.OnNext(chapter);
      });
  started_.OnNext();
}

void ScenarioBookEpisodes::Awake() {
  if (std::exchange(isWired_, true)) return;
  loopScrollView_->OnCreated<ScenarioBookEpisode>().Subscribe(lifetime_, [this](ScenarioBookEpisode* cell) {
    // No slide here: the episode goes straight on.
    cell->OnClick().Subscribe(cell->GetLifetime(), [this](const auto& episode) { clicked_.OnNext(episode); });
  });
}

void ScenarioBookEpisodes::Show(const Domain::Quest::Model::ScenarioBookChapter& chapter) {
  Awake();
  Object().SetActive(true);
  // The chapter heads the page through a chapter cell, whose taps the page does not subscribe to.
  scenarioBookChapter_->Show(chapter);
  loopScrollView_->SetUp(episodeObject_.Get(), chapter.Episodes.Datas);
  const auto cells = CellsUnder<ScenarioBookEpisode>(loopScrollView_->Content());
  Enter({cells.begin(), cells.end()});
}

void ModalScenarioBookSummary::OnInitialize(Domain::Menu::QuestMenu::Model::ScenarioBookSummaryParameters& parameters) {
  summaryText_->SetText(parameters.ScenarioBookEpisode.Summary);
  // The tap reads the parameters by reference, so they have to live as long as this subscription.
  startButton_->OnClick().Subscribe(lifetime_, [this, &parameters] { started_.OnNext(parameters.ScenarioBookEpisode); });
}

}  // namespace Vorlan::Presentation::Menu::QuestMenu::View
