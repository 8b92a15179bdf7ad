/*
 * Draws a chapter's quests as cells and plays their entrance and unlocking. Quests::Show rebuilds
 * the list, gives each cell its store and its quest, forwards taps, then hands the cells to
 * EnterThenUnlock. A quest that has opened but whose unlock hasn't been consumed in the store is
 * drawn locked, until PlayUnlockAnimation consumes it and reveals the cell. Lock state thus comes
 * from two places, the quest model and the store.
 */
#include "Presentation/Menu/QuestMenu/View/Quests.h"

#include <algorithm>

#include "App/Context/Context.h"
#include "App/Extensions/NumericalExtensions.h"
#include "Core/Format.h"
#include "Core/Log.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Storage/Preferences.h"

namespace Vorlan::Presentation::Menu::QuestMenu::View {

VORLAN_COMPONENT(QuestLevel);
VORLAN_COMPONENT(Quest);
VORLAN_COMPONENT(Quests);

using Common::View::SpriteAddress;

using Domain::Quest::Model::QuestPtr;

void QuestLevel::SetLevel(Domain::Quest::Model::QuestLevel level) {
  const auto shown = static_cast<std::size_t>(level);
  // The level's numeric value is the sprite's index, so the sprites must stand in enum order. A
  // value beyond the list leaves them all off.
  for (std::size_t i = 0; i < sprites_.size(); ++i) sprites_[i].SetActive(i == shown);
}

void Quest::Show(const QuestPtr& quest) {
  // Set first, because PreferencesKey below builds its key from quest_.
  quest_ = quest;
  banner_->Load(SpriteAddress::In(QuestImageFolder, quest->ImageName));
  difficulty_->SetLevel(quest->Level());
  numberText_->SetText(Format("{0}-{1}", quest->ChapterID, quest->ID));
  nameText_->SetText(quest->Name);
  costText_->SetText(Format("{0}", quest->Cost));
  recommendPowerText_->SetText(App::Extensions::ToStringComma(quest->RecommendPower));
  newIconObject_->SetActive(!quest->IsLock() && !quest->IsRegisteredUserQuests);
  // Three cases: a locked quest shows its lock; an open one with its unlock consumed shows none;
  // an open one not yet consumed goes to the else branch and keeps the lock, without the new icon.
  if (quest->IsLock() || IsUnlockConsumed(*store_, PreferencesKey())) {
    lockObject_->SetActive(quest->IsLock());
  } else {
    newIconObject_->SetActive(false);
    lockObject_->SetActive(true);
  }
  const auto& master = quest->QuestMaster();
  autoBaseIconObject_->SetActive(master.IsAutoProperty() == 1);
  autoIconObject_->SetActive(quest->IsValidAuto);
  skipBaseIconObject_->SetActive(master.IsSkipProperty() == 1);
  skipIconObject_->SetActive(quest->QuestSkip.IsValidCondition());
  unlockAnimatorHelper_->SetEndFrame(AnimationLockName);
  const auto& missions = quest->QuestMissions.Missions;
  // A quest may have fewer missions than there are marks: the rest stay dark.
  for (std::size_t i = 0; i < missionIconObjects_.size(); ++i) {
    missionIconObjects_[i].SetActive(i < missions.size() && missions[i].IsCleared);
  }
  Object().SetName(Format("Quest{0}", quest->ID));
}

std::string Quest::PreferencesKey() const {
  return quest_ ? Format(PreferencesKeyFormat, EnumName(quest_->QuestType()), quest_->ChapterID, quest_->ID) : std::string();
}

void Quest::Start() {
  button_->OnClick().Subscribe(lifetime_, [this] {
    if (quest_) clicked_.OnNext(quest_);
  });
  // Ends the animated unlock: PlayUnlockAnimation only starts the animation, and this event swaps
  // the lock for the new icon.
  unlockAnimatorHelper_->InitializeStoppedEvent([this](const std::string& state) {
    if (state.find(AnimationUnlockName) != std::string::npos) ShowUnlocked();
  });
}

void Quest::ShowUnlocked() {
  newIconObject_->SetActive(true);
  lockObject_->SetActive(false);
  unlockAnimatorHelper_->Object().SetActive(false);
}

void Quest::SetEnterAnimation() { EnterAnimator().SetFirstFrame(AnimationEnterName); }

void Quest::PlayEnterAnimation() { EnterAnimator().Play(AnimationEnterName); }

void Quest::PlayEndAnimation() { EnterAnimator().SetEndFrame(AnimationEnterName); }

bool Quest::PlayUnlockAnimation(bool isPlayAnimation) {
  // False means there was nothing to unlock. A second call for the same quest ends here once the
  // store holds its key.
  if (!quest_ || quest_->IsLock() || IsUnlockConsumed(*store_, PreferencesKey())) return false;
  newIconObject_->SetActive(false);
  // Consumed before the animation starts, so leaving midway doesn't replay it next time.
  ConsumeUnlock(*store_, PreferencesKey());
  if (isPlayAnimation) {
    lockObject_->SetActive(true);
    unlockAnimatorHelper_->Object().SetActive(true);
    unlockAnimatorHelper_->Play(AnimationUnlockName);
  } else {
    // Back from a battle the list is not animated: the quest that the win opened shows open at once.
    ShowUnlocked();
  }
  return true;
}

void Quests::Show(const Domain::Quest::Model::QuestChapter& questChapter, bool isSkip) {
  Object().SetActive(true);
  questChapter_->Show(questChapter);
  questChapter_->SetActiveNotificationBadge(false);
  // Drops the old cells' subscriptions, which hold references to those cells, before the cells are
  // destroyed.
  cells_.Clear();
  questParent_->DestroyChildren();
  questParent_->SetLocalPosition({});
  std::vector<Quest*> cells;
  for (const QuestPtr& quest : questChapter.Quests.Datas) {
    auto& cell = questObject_->Instantiate<Quest>(*questParent_);
    // Must precede Show, which reads the store.
    cell.Construct(*store_);
    cell.Show(quest);
    cell.OnClick().Subscribe(cells_, [this, &cell](const QuestPtr& tapped) {
      // Judged by the model, not the drawn lock: an open quest still awaiting its unlock animation
      // counts as a normal click. The cell's object goes along with a locked tap.
      if (tapped->IsLock()) return locked_.OnNext({tapped, &cell.Object()});
      clicked_.OnNext(tapped);
    });
    cells.push_back(&cell);
  }
  // Every cell is put on the first frame before anything plays; when skipping, they then jump
  // straight to the last.
  for (Quest* cell : cells) cell->SetEnterAnimation();
  if (isSkip) {
    for (Quest* cell : cells) cell->PlayEndAnimation();
  }
  Core::Start(cells_, EnterThenUnlock(Loop(), HandlesOf(cells), started_, ended_, !isSkip));
}

std::vector<Quest*> Quests::Cells() const { return CellsUnder<Quest>(*questParent_); }

}  // namespace Vorlan::Presentation::Menu::QuestMenu::View
