/*
 * Presents the cycle event's page, from which the player reaches quests, missions, the notice and
 * the roulette. Show draws everything from the shared event model, so the event and the player's
 * data must already be stored there. The missions are requested on demand, stored on the same
 * model and then shown by their own presenter, which restores this page on the way back. Quest
 * taps are handled by a separate presenter that hides the page before opening a detail.
 */
#include "Presentation/Menu/CycleEventMenu/Presenter/CycleEventTop.h"

#include "App/Modal/AbstractModal.h"
#include "Core/Log.h"
#include "Domain/Menu/HomeMenu/Model/Information.h"
#include "Presentation/Menu/CycleEventMenu/Presenter/Roulette.h"

namespace Vorlan::Presentation::Menu::CycleEventMenu::Presenter {

namespace Model = Domain::Menu::CycleEventMenu::Model;
using App::Sound::Bgm;
using Domain::Quest::Model::QuestPtr;

namespace {

void PlayMusic(App::Sound::ISoundPlayer& sound, Bgm bgm) {
  sound.PlayBgmWithId(bgm, {.IsLoop = true, .IsFadeOut = true, .IsFadeIn = false});
}

}  // namespace

CycleEventTop::CycleEventTop(Model::ICycleEvent& event, const Views& views, const Shell& shell, const Player& player,
                             Domain::Menu::CycleEventMenu::UseCase::ICycleEventService& service,
                             Domain::Menu::CycleEventMenu::UseCase::ICycleEventMissionRenderable& missions)
    : event_(event), views_(views), shell_(shell), player_(player), service_(service), missions_(missions) {
  views_.topEvents.OnClickBackButton().Subscribe(lifetime_, [this] {
    shell_.genres.Show();
    Hide();
    shell_.bar.Render(true);
    shell_.header.VisibleProfile(true);
  });
  // Back returns to the genre list and its surroundings, whereas this leaves for another menu, so
  // it changes the music and the transition takes care of what is shown.
  views_.topEvents.OnClickHomeButton().Subscribe(lifetime_, [this] {
    PlayMusic(shell_.sound, Bgm::Home);
    shell_.menus.Transition(App::Menu::Home);
    Hide();
  });
  views_.topEvents.OnClickEventInfoButton().Subscribe(lifetime_, [this] { OpenNotice(); });
  views_.topEvents.OnClickEventMissionButton().Subscribe(lifetime_, [this] { OpenMissions(); });
}

// Draws the whole page anew, and stops with a log entry, before touching music or views, when no
// event is stored.
void CycleEventTop::Show() {
  if (!event_.EventData) {
    Log::Error("The event page was asked for before any event was stored.");
    return;
  }
  PlayMusic(shell_.sound, Bgm::Marathon);
  const Model::CycleEventData& data = *event_.EventData;
  const int eventId = data.EventId;
  const int sheetId = event_.UserEventData.GetBingoSheetId(eventId);
  // Stored before the squares are drawn, because the lookup of hit squares below needs the sheet's
  // current loop as well as its id.
  event_.LoopCount = event_.UserEventData.GetBingoSheetLoopCount(eventId, sheetId);
  views_.top.Show(data.QuestEndDate, data.EndDate, data.LogoImageName, data.MissionCount > 0);
  // The last argument says whether the quest period is over. The comparison is strict, so at
  // exactly QuestEndDate the quests still count as running.
  views_.quests.Show(event_.EventQuestInfoList, event_.UserEventData.QuestMissionDatas, player_.time.Now() > data.QuestEndDate);
  for (const QuestPtr& quest : event_.EventQuestInfoList) {
    // Empty entries and locked quests are passed over, so a locked quest is not registered for the
    // player just by opening the page.
    if (!quest || quest->IsLock()) continue;
    player_.userQuests.RegisterUserQuest(quest->QuestType(), quest->ID, quest->ChapterID);
    quest->UpdateRegisteredUserQuests();
  }
  views_.roulette.SetPointText(event_.UserEventData.GetEventPoint(eventId), event_.LocalNeedPoint());
  views_.roulette.SetRollableCountText(event_.LocalRollableCount());
  // If the event has no sheet with this id, the rewards are left as they were and the rest of the
  // page is still drawn.
  if (const Model::BingoData* sheet = data.GetBingoData(sheetId)) ShowSheetRewards(views_.roulette, views_.bingo, *sheet);
  views_.bingo.SetSheetId(sheetId);
  // The view is reused between showings, so old marks are cleared before the current ones are set;
  // otherwise squares from an earlier sheet or loop would remain.
  views_.bingo.UnHitSquares();
  views_.bingo.HitSquare(event_.UserEventData.GetBingoHitSquareIds(eventId, sheetId, event_.LoopCount), true);
  views_.bingo.UpdateCompleted(event_.UserEventData.GetBingoHitCount(eventId, sheetId));
  if (event_.IsConfirmMode()) {
    views_.roulette.ShowConfirm();
  } else {
    views_.roulette.HideConfirm();
  }
}

void CycleEventTop::OpenNotice() {
  if (!event_.EventData) return;
  const auto& user = player_.user;
  auto parameters = std::make_shared<Domain::Menu::HomeMenu::Model::ModalInformationParameters>(
      service_.GetNoticeDetailUrl(event_.EventData->NoticeId), user.UserID(), user.UUID(), user.UUIDHash());
  App::Modal::AbstractModal* modal = shell_.modals.Open(parameters);
  if (!modal) return;
  // A link on the page leads where it says, and the page closes.
  Engine::Handle<App::Modal::AbstractModal> handle = modal;
  // The subscription ends with the modal, while the guard covers this presenter ending first. A
  // message without a link follows nothing but still closes the modal.
  parameters->OnCallbackWebView.Subscribe(
      modal->GetLifetime(), lifetime_.Guard([this, handle](const Domain::AppLinker::Model::WebViewCallbackResponse& message) {
        if (const auto link = message.TranslationAppLinker()) shell_.links.Do(*link);
        if (auto* open = handle.Get()) open->Close();
      }));
  // Capturing the shared pointer keeps the parameters, and the stream subscribed to above, alive
  // while the modal is open.
  modal->OnClosed().Subscribe(modal->GetLifetime(), [parameters] { parameters->Close(); });
}

void CycleEventTop::OpenMissions() {
  service_.RequestCycleEventMissionData(lifetime_, event_.EventId(),
                                        [this](const Model::EventMissionData& data) {
                                          // Must precede missions_.Show, which draws its list and
                                          // badges from the model. The header and the roulette's
                                          // confirm state are then hidden until the mission
                                          // screen's Back restores them.
                                          event_.EventMissionData = data;
                                          missions_.Show();
                                          shell_.header.Visible(false);
                                          views_.roulette.HideConfirm();
                                        },
                                        {});
}

EventQuestList::EventQuestList(IEventQuestListObservable& events,
                               Domain::Menu::QuestMenu::UseCase::IQuestDetailRenderable& detail,
                               Domain::Menu::CycleEventMenu::UseCase::ICycleEventMenuTopRenderable& top,
                               ICycleEventTopRenderer& topView, App::PopupTextSystem::IPopupTextSystem& popups) {
  // Nothing is stored but the subscription, which holds the four collaborators by reference, so
  // they must outlive this object.
  events.OnSelectQuest().Subscribe(lifetime_, [&detail, &top, &topView, &popups](const QuestPtr& quest) {
    // A locked quest brings up its unlock hint and leaves the page open; the page is hidden only
    // when a detail is about to replace it.
    if (quest->IsLock()) {
      popups.Show(topView.GetTransform(), quest->UnlockCondition.Hint());
      return;
    }
    top.Hide();
    // Through the detail's presenter, so that what it does later (a boost, a cancelled run) is about the quest on screen.
    detail.Show(quest);
  });
}

}  // namespace Vorlan::Presentation::Menu::CycleEventMenu::Presenter
