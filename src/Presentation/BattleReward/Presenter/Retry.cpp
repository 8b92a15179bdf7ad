/*
 * Routes every request to play the quest again into the one `retry` service, with true for the
 * free restarts and false for the one paid in stamina. The paid way runs through a modal:
 * `OfferReBattle` opens it, and its apply button comes back to `ApplyReBattle`.
 */
#include "Presentation/BattleReward/Presenter/Retry.h"

#include "Presentation/BattleReward/View/ModalBattleRestart.h"

namespace Vorlan::Presentation::BattleReward::Presenter {

Retry::Retry(View::IResultRewards& result, const View::IContinueTop& continueTop, const Services& services)
    : result_(result), use_(services) {
  continueTop.OnRequestReTry().Subscribe(lifetime_, [this] { use_.retry.Do(true); });
  result_.OnReBattle().Subscribe(lifetime_, [this] { OfferReBattle(); });
}

void Retry::ConfirmRestart() {
  constexpr int FontSize = 28;
  const auto question = std::make_shared<Domain::Common::Model::ConfirmMessageParameters>(
      "確認",
      "クエストを最初からプレイします\n本当によろしいですか？\n<color=#8C8C8C>※リトライしても体力は追加で消費しません</color>",
      "リトライ", "キャンセル", FontSize);
  question->OnConfirmed().Subscribe(lifetime_, [this] { use_.retry.Do(true); });
  use_.questions.Render(question);
}

void Retry::OfferReBattle() {
  const auto quest = use_.quests.GetQuest(use_.quest.QuestType(), use_.quest.ChapterId(), use_.quest.QuestId());
  // A quest that is not found, or has no limit, goes through; with a limit, a count of 0 ends here
  // and the modal never opens.
  if (quest && quest->HasLimitCount() && quest->LimitCount < 1) return use_.popups.Show(result_.Object(), "挑戦回数が足りません");
  use_.modals.Open(std::make_shared<Domain::BattleReward::Model::BattleRestartParameters>(
      use_.quest.StaminaCost(), use_.player.GetNowStamina(), lifetime_.Guard([this] { ApplyReBattle(); })));
}

void Retry::ApplyReBattle() {
  // Holding exactly the cost is enough: 10 against 10 goes on, 9 leads to the recovery.
  if (use_.player.GetNowStamina() < use_.quest.StaminaCost()) {
    return use_.recovery.Do(lifetime_.Guard([this] {
      // The modal may have closed during the recovery, hence the null check; if it is still open,
      // this unlocks it with the new stamina.
      if (View::IBattleRestartRenderer* modal = use_.modals.GetModal<View::ModalBattleRestart>())
        modal->ReDisplay(use_.player.GetNowStamina());
    }));
  }
  use_.retry.Do(false);
  if (auto* modal = use_.modals.GetModal<View::ModalBattleRestart>()) modal->Confirm();
}

}  // namespace Vorlan::Presentation::BattleReward::Presenter
