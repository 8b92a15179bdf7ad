/*
 * Leads from a won battle to the next scene: it starts the result screen and the music, waits for
 * the screen to finish, and hands over to the quest's closing story, which names home as the scene
 * that follows. A defeat goes to Continue instead.
 */
#include "Presentation/BattleReward/Presenter/BattleResultDisplayer.h"

namespace Vorlan::Presentation::BattleReward::Presenter {

BattleResultDisplayer::BattleResultDisplayer(View::IVictory& victory, Continue& defeats, const Services& services)
    : victory_(victory), defeats_(defeats), use_(services) {
  // Releases the held-back notifications once the final buttons appear, so they do not cover the
  // result before that.
  victory_.Result().OnFinalButtons().Subscribe(lifetime_, [this] {
    use_.newUnits.SetIsActive(true);
    use_.gadgetLevels.SetIsActive(true);
  });
}

void BattleResultDisplayer::DisplayVictoryResult(const Domain::InGame::Model::VictoryDetail& detail) {
  constexpr float JingleSeconds = 4;
  // The victory music waits 4 seconds, leaving room for the jingle.
  use_.loop.Timer(JingleSeconds).Subscribe(lifetime_, [this] { use_.sounds.PlayBgmWithId(App::Sound::Bgm::VictoryBgm); });
  const auto& quest = *use_.battle.Quest;
  Start(lifetime_,
        ShowVictory({detail, use_.battle,
                     use_.quests.GetQuest(quest.QuestTypeProperty(), quest.ChapterIdProperty(), quest.QuestIdProperty())}));
  // As the banner begins.
  use_.battleMusic.StopBgmOnVictory();
}

// Takes its argument by value, because the caller's temporary is gone by the time the coroutine
// resumes.
Routine BattleResultDisplayer::ShowVictory(View::WonBattle won) {
  co_await victory_.ShowInGameResult(won);
  // Stays at its defaults unless the player chose the quest selection, in which case home receives
  // the quest's type and chapter.
  Domain::SceneDTO::ToHomeDTO place;
  if (victory_.Result().IsReturnToQuestSelect())
    place = {won.Battle.Quest->QuestTypeProperty(), won.Battle.Quest->ChapterIdProperty()};
  use_.story.PlayScenarios({.ScenarioParameters = won.Battle.QuestEndScenarioParameters,
                            .Timing = App::Scenario::ScenarioPlayTiming::End,
                            .IsResumeBgm = false,
                            .NextScene = App::Scenario::Const::HomeSceneName,
                            .NextSceneParameter = place});
}

}  // namespace Vorlan::Presentation::BattleReward::Presenter
