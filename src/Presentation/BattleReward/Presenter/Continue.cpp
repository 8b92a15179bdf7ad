#include "Presentation/BattleReward/Presenter/Continue.h"

#include "Domain/InGame/Model/Flow/Judgement.h"

namespace Vorlan::Presentation::BattleReward::Presenter {

using App::Ad::AdUseID;

namespace {

constexpr auto LimitReached = "上限に達しています";

void LogFailure() { Log::Error("Failed"); }

}  // namespace

Continue::Continue(View::IDefeat& defeat, View::IContinueTop& screen, const Domain::InGame::Model::IJudgement& judgement,
                   const Services& services)
    : defeat_(defeat), screen_(screen), use_(services) {
  use_.adverts.PreLoadAd(AdUseID::Continue);
  judgement.OnContinue().Subscribe(lifetime_, [this] { defeat_.Hide(); });
  screen_.OnContinueAd().Subscribe(lifetime_, [this] { ContinueByAd(); });
  screen_.OnContinueDiamond().Subscribe(lifetime_, [this] { ContinueByDiamond(); });
  screen_.OnRetire().Subscribe(lifetime_, [this] { Retire(); });
}

void Continue::ShowDefeat() {
  Start(lifetime_, defeat_.Show(), [this] {
    screen_.Show(use_.quest, use_.wallet, use_.passes.IsAdSkip());
    // Starting again loads at once, behind the loading screen last shown before the battle.
    use_.connecting.OnReadyConnectingScene();
  });
}

void Continue::ContinueByAd() {
  if (!use_.quest.CanContinueAd()) return use_.popups.Show(screen_.Object(), LimitReached);
  const auto counted = [this] {
    if (use_.passes.IsAdSkip()) return use_.battle.DoByAd();
    // It stays counted even if the advert is not watched to its end.
    screen_.Show(use_.quest, use_.wallet, false);
    use_.adverts.PlayAdWithAutoLoad(lifetime_, AdUseID::Continue, [this] { use_.battle.DoByAd(); });
  };
  use_.quest.ContinueAd(lifetime_.Guard(counted), LogFailure);
}

void Continue::ContinueByDiamond() {
  if (!View::CanPayForContinue(use_.quest, use_.wallet)) return use_.popups.Show(screen_.Object(), "クリスタルが足りません");
  if (!use_.quest.CanContinueDiamond()) return use_.popups.Show(screen_.Object(), LimitReached);
  use_.quest.ContinueDiamond(lifetime_.Guard([this] { use_.battle.DoByDiamond(); }), LogFailure);
}

void Continue::Retire() {
  // The home screen loads once the server has taken the retreat, behind the loading screen.
  use_.connecting.OnReadyConnectingScene();
  use_.quest.Retire(lifetime_.Guard([this] { use_.home.LoadScene({}); }), LogFailure);
}

}  // namespace Vorlan::Presentation::BattleReward::Presenter
