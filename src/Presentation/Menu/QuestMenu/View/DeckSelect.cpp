#include "Presentation/Menu/QuestMenu/View/DeckSelect.h"

#include <algorithm>
#include <set>

#include "App/Extensions/DateTimeExtensions.h"
#include "App/Extensions/NumericalExtensions.h"
#include "Core/Format.h"
#include "Core/FrameLoop.h"
#include "Core/Log.h"
#include "Engine/Graphics/PicturesAhead.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Layout.h"

namespace Vorlan::Presentation::Menu::QuestMenu::View {

VORLAN_COMPONENT(DeckSelect);
VORLAN_COMPONENT(TeamSelectBridge);

using Domain::Quest::Model::QuestPtr;

void DeckSelect::Awake() {
  clickButton_->OnClick().Subscribe(lifetime_, [this] {
    const auto team = CurrentTeam();
    if (!quest_) return;
    if (!team || team->IsEmpty()) return canNotQuest_.OnNext(&Object());
    clicked_.OnNext(quest_);
  });
  autoBattleButton_->OnClick().Subscribe(lifetime_, [this] {
    const auto team = CurrentTeam();
    if (!quest_) return;
    if (!team || team->IsEmpty()) return canNotQuest_.OnNext(&Object());
    autoClicked_.OnNext(quest_);
  });
  editEndButton_->OnClick().Subscribe(lifetime_, [this] { endEdit_.OnNext(); });
  modeChangeButtons_->OnStrondMode().Subscribe(lifetime_, [this] { showModeChanged_.OnNext(1); });
  modeChangeButtons_->OnGadgetMode().Subscribe(lifetime_, [this] { showModeChanged_.OnNext(2); });
  modeChangeButtons_->OnUnisonMode().Subscribe(lifetime_, [this] { showModeChanged_.OnNext(3); });
  modeChangeButtons_->OnTappedGadgetLock().Subscribe(lifetime_,
                                                     [this] { tappedGadgetLock_.OnNext(&modeChangeButtons_->GadgetTab()); });
  if (teams_) {
    teams_->OnSetTeams().Subscribe(lifetime_, [this](const Domain::Team::Model::TeamsPtr& teams) { WatchTeams(teams); });
    WatchTeams(teams_->TeamList());
  }
  ChangeTeamEditMode(false);
}

// After the presenter has subscribed, so that it hears the first mode.
void DeckSelect::Start() { modeChangeButtons_->Initialize(); }

void DeckSelect::WatchTeams(const Domain::Team::Model::TeamsPtr& teams) {
  teamWatch_.Clear();
  if (teams) teams->OnChangeMainTeam().Subscribe(teamWatch_, [this](const auto&) { UpdateStartButton(); });
  UpdateStartButton();
}

void DeckSelect::ChangeTeamEditMode(bool isEdit) {
  deckSelectObject_->SetActive(!isEdit);
  deckEditObject_->SetActive(isEdit);
}

void DeckSelect::ChangeShowMode(int mode) {
  const bool isTeam = mode == 1 || mode == 2;
  if (isTeam) team_->ChangeShowMode(mode == 1);
  teamObject_->SetActive(isTeam);
  unisonListObject_->SetActive(!isTeam);
}

Domain::Team::Model::TeamPtr DeckSelect::CurrentTeam() const {
  return teams_ && teams_->TeamList() ? teams_->TeamList()->FindCurrentTeam() : nullptr;
}

void DeckSelect::Show(const QuestPtr& quest, bool isAuto) {
  quest_ = quest;
  readying_.Clear();
  readyAt_ = 0;
  if (ahead_) ahead_->Lacked().clear();
  Object().SetActive(true);
  questNameText_->SetText(quest->QuestFullName());
  questLevel_->SetLevel(quest->Level());
  recommendTotalPowerText_->SetText(Format("{0}", quest->RecommendPower));
  costText_->SetText(Format("{0}", quest->Cost));
  limitBox_->SetActive(quest->HasEndDateTime());
  if (quest->HasEndDateTime() && gameTime_)
    limitText_->SetText(App::Extensions::GetRestTimeText(quest->EndDateTime, gameTime_->Now()));
  autoBattleButton_->Object().SetActive(isAuto);
  // Opening always leaves editing, which saves what is pending.
  endEdit_.OnNext();
  UpdateStartButton();
}

// Laying the page out and beginning all of its pixels took longer than a frame may, the team's slots most of it: the page is
// laid out in the frame of the call, and its rows are begun one a frame after it, the row of the team and the buttons beside it
// one of those a frame.
void DeckSelect::Prefetch() {
  if (Object().ActiveSelf()) return;
  readying_.Clear();
  Engine::Layout::Rebuild(Object());
  std::vector<Engine::SceneObject*> pieces;
  for (Engine::SceneObject* row : deckSelectObject_->Children()) {
    if (teamObject_->IsWithin(*row)) {
      std::ranges::copy(row->Children(), std::back_inserter(pieces));
    } else {
      pieces.push_back(row);
    }
  }
  if (!ahead_) ahead_.emplace(GetStage(), Engine::PicturesAhead::Terms{.notes = true});
  ahead_->Lacked().clear();
  int frame = 0;
  for (Engine::SceneObject* piece : pieces) {
    Loop().After(++frame).Subscribe(readying_, [this, piece] { ahead_->Ready([piece] { Engine::PrefetchSubtree(*piece); }); });
  }
  readyAt_ = Loop().FrameCount() + frame + 1;
}

int DeckSelect::FramesToReady() const {
  const FrameLoop& loop = Loop();
  if (readyAt_ > loop.FrameCount()) return static_cast<int>(readyAt_ - loop.FrameCount());
  // What has been begun may not yet be made: on a busy machine the workers are still at the page's pictures, which its first
  // frame would wait for. Those being made for anything else are not waited for.
  return readyAt_ > 0 && ahead_ && ahead_->IsMaking() ? 1 : 0;
}

void DeckSelect::UpdateStartButton() {
  const auto team = CurrentTeam();
  clickBtnDisableObj_->SetActive(!quest_ || !team || team->IsEmpty());
}

}  // namespace Vorlan::Presentation::Menu::QuestMenu::View
