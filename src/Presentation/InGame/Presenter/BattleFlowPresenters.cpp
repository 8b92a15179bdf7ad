/*
 * Ties the battle's mode to the start banner, the pause controls and the back key. The presenters
 * subscribe in their constructors and do their work from callbacks, with the mode as the state
 * they share: the banner's end sets Play, pausing and resuming switch between Pause and Play, and
 * the pause button and back key follow. The callbacks hold references to the constructors'
 * arguments, so those must live as long as the subscriptions.
 */
#include "Presentation/InGame/Presenter/BattleFlowPresenters.h"

#include "Core/Log.h"
#include "Presentation/InGame/View/Hud/DetailPanels.h"

namespace Vorlan::Presentation::InGame::Presenter {

using Battle::InGameMode;

StartAnimationPresenter::StartAnimationPresenter(View::IStartAnimator& banner,
                                                 Domain::InGame::UseCase::IInGameStatusController& status,
                                                 App::Sound::ISoundPlayer& sounds, View::IAllyBaseAnimator& allyBases,
                                                 const App::SceneManager::ISceneSystem& scenes, const FrameLoop& loop) {
  banner.Initialize();
  status.Mode().Subscribe(lifetime_, [this, &banner, &scenes, &loop](InGameMode mode) {
    // The wait below hangs on waiting_, renewed at each StartAnimation, so a new announcement
    // replaces a wait still pending instead of adding a second one.
    if (mode != InGameMode::StartAnimation) return;
    // The battle is made under the loading screen, which goes when the scene change is over: only then can the player see it.
    loop.OnUpdate().First([&scenes] { return !scenes.IsLoading(); }).Subscribe(waiting_.Renew(), [&banner] {
      banner.PlayAnimation();
    });
  });
  // Play begins here and not when the banner starts, so the battle stays in StartAnimation until
  // the banner reports its end.
  banner.OnStartAnimationEnd().Subscribe(lifetime_, [&status, &sounds, &allyBases] {
    allyBases.PlayAnimation();
    status.ChangeMode(InGameMode::Play);
    sounds.PlaySe(App::Sound::Se::BattleAllyBaseSpawn);
  });
}

PausePresenter::PausePresenter(View::IPauseButtonView& button, View::IPauseView& panel, const Services& services)
    : panel_(panel), use_(services) {
  // Shown in Play alone, so pausing hides the button and resuming brings it back.
  use_.status.Mode().Subscribe(lifetime_, [&button](InGameMode mode) { button.SetActive(mode == InGameMode::Play); });
  // A guided battle runs on between its steps with the player's presses held back: the button must not look as if it paused.
  use_.loop.EveryValueChanged([this] { return !use_.tutorial.IsPlaying() && use_.tutorialInput.IsInputEnabled(); })
      .Subscribe(lifetime_, [&button](bool answers) { button.SetInteractable(answers); });
  button.OnClickPause().Subscribe(lifetime_, [this] { Pause(); });
  panel_.OnResume().Subscribe(lifetime_, [this] { Resume(); });
  panel_.OnGiveup().Subscribe(lifetime_, [this] { ConfirmGiveUp(); });
  panel_.OnRetry().Subscribe(lifetime_, [this] { use_.retry.ConfirmRestart(); });
}

void PausePresenter::Pause() {
  // The button and the back key both end up here, so the refusal covers both. The mode itself is
  // not checked: these two callers offer pausing only during Play.
  if (use_.tutorial.IsPlaying() || use_.enemyDetail.Visible().Value() || use_.unitDetail.Visible().Value()) return;
  use_.status.ChangeMode(InGameMode::Pause);
  panel_.OnPause();
}

// Sets the mode only; nothing here tells the panel to close.
void PausePresenter::Resume() { use_.status.ChangeMode(InGameMode::Play); }

// Giving up runs in steps: the question, then Retire, then the home scene once Retire succeeds.
// Without a confirmation nothing is retired and the mode stays as it is; a failed Retire is only
// logged and loads no scene.
void PausePresenter::ConfirmGiveUp() {
  constexpr int FontSize = 28;
  const auto question = std::make_shared<Domain::Common::Model::ConfirmMessageParameters>(
      "確認",
      "クエストを諦めてクエスト選択画面に戻ります\n本当によろしいですか？\n<color=#8C8C8C>"
      "※諦める時やクエストに敗北した場合は体力は返還されます</color>",
      "諦める", "キャンセル", FontSize);
  // Subscribed before the question is rendered, so the answer cannot come too early to be heard.
  question->OnConfirmed().Subscribe(lifetime_, [this] {
    // The destination is read before Retire and copied into its callback, so it does not depend on
    // what the quest holds afterwards.
    const Domain::SceneDTO::ToHomeDTO backToQuest{use_.quest.QuestType(), use_.quest.ChapterId(), use_.quest.QuestId(), false};
    // The success callback uses this presenter and is therefore guarded by its lifetime; the
    // failure callback captures nothing.
    use_.quest.Retire(lifetime_.Guard([this, backToQuest] { use_.home.LoadScene(backToQuest); }),
                      [] { Log::Error("Quest retire failed"); });
  });
  use_.questions.Render(question);
}

InGameBackKeyPresenter::InGameBackKeyPresenter(App::BackKey::IBackKeyManager& backKeys, IPausePresenter& pause,
                                               const Domain::InGame::UseCase::IInGameStatusController& status,
                                               const Details& details)
    : backKeys_(backKeys) {
  using App::BackKey::BackKeyActionType;
  status.Mode().Subscribe(lifetime_, [this, &pause](InGameMode mode) {
    Renew(pauseAction_, mode == InGameMode::Play, BackKeyActionType::Pause, [&pause] { pause.Pause(); });
  });
  // An open detail comes first: the back key closes it before it could pause.
  details.unitDetailVisibility.Visible().Subscribe(lifetime_, [this, &panel = details.unitDetail](bool visible) {
    Renew(unitDetailAction_, visible, BackKeyActionType::CloseModal, [&panel] { panel.Hide(); });
  });
  details.enemyDetailVisibility.Visible().Subscribe(lifetime_, [this, &panel = details.enemyDetail](bool visible) {
    Renew(enemyDetailAction_, visible, BackKeyActionType::CloseModal, [&panel] { panel.Hide(); });
  });
}

void InGameBackKeyPresenter::Renew(App::BackKey::BackKeyActionPtr& action, bool isOn, App::BackKey::BackKeyActionType type,
                                   std::function<void()> callback) {
  // The old action goes first even when a new one follows, so two reports of true in a row leave
  // one registration, not two. The exchange empties the field as it hands the action over, so the
  // same action is not unregistered twice.
  if (action) backKeys_.UnRegisterAction(std::exchange(action, nullptr));
  if (isOn) action = backKeys_.RegisterAction(lifetime_, type, [callback = std::move(callback)](const auto&) { callback(); });
}

// Takes back the actions still registered before the base class is disposed. The emptied fields
// make the loop do nothing on a second call.
void InGameBackKeyPresenter::Dispose() {
  for (auto* action : {&pauseAction_, &unitDetailAction_, &enemyDetailAction_}) {
    if (*action) backKeys_.UnRegisterAction(std::exchange(*action, nullptr));
  }
  Subscriber::Dispose();
}

}  // namespace Vorlan::Presentation::InGame::Presenter
