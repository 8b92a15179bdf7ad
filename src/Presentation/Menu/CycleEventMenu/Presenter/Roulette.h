#pragma once

#include <array>
#include <functional>

#include "App/Modal/IModalSystem.h"
#include "App/Sound/ISoundPlayer.h"
#include "Core/Routine.h"
#include "Domain/Common/UseCase/CommonModals.h"
#include "Domain/Menu/CycleEventMenu/UseCase/CycleEventPorts.h"
#include "Presentation/Menu/CycleEventMenu/Presenter/Interface/CycleEventViews.h"

namespace Vorlan::inline Core {
class FrameLoop;
}

namespace Vorlan::Presentation::Menu::CycleEventMenu::Presenter {

/// The squares of each of the sheet's eight lines (0 where a line crosses the free centre), and where the sheet draws it.
struct BingoPattern {
  std::array<int, 3> squares;
  Domain::Menu::CycleEventMenu::Model::BingoLineData line;
};
extern const std::array<BingoPattern, 8> BingoPatterns;

/// The lines that `hit` squares complete, in pattern order.
std::vector<Domain::Menu::CycleEventMenu::Model::BingoLineData> OpenLines(const std::vector<int>& hit);

/// Puts a sheet's square rewards on the wheel and on the card, with the reward for completing it.
void ShowSheetRewards(IRouletteRenderer& roulette, IBingoRenderer& bingo,
                      const Domain::Menu::CycleEventMenu::Model::BingoData& sheet);

/// Plays a roll of the roulette: one request for every spin that the points pay for, then each spin in turn on the wheel, the
/// rewards of the spins, the lines that they completed with their rewards, and a full sheet with its reward and the next sheet.
/// A skip ends the spinning at once. Built once by the quest menu's container; disposing it cancels every pending wait.
class Roulette final : public Subscriber {
 public:
  static constexpr float MassAngle = 45.0F;
  static constexpr float StopTime = 3.0F;
  static constexpr float DelayTime = 0.3F;
  static constexpr float LineWait = 1.0F;
  static constexpr float CompletedWait = 3.0F;
  static constexpr const char* SentToPresentBox = "プレゼントボックスへ送りました";

  Roulette(Domain::Menu::CycleEventMenu::Model::ICycleEvent& event,
           Domain::Menu::CycleEventMenu::UseCase::ICycleEventService& service, IRouletteObservable& events,
           IRouletteRenderer& view, IBingoRenderer& bingo, Domain::Common::UseCase::IModalAcquireRewardRenderable& rewards,
           App::Sound::ISoundPlayer& sound, const FrameLoop& loop);

  void Dispose() override;

 private:
  void Roll();
  void Rolled(const Domain::Menu::CycleEventMenu::Model::RollRouletteResultInfo& result);
  Routine Spin(bool withPause);
  void Skip();
  void Stop();
  Routine Finish();
  Routine AfterLineRewards(int completedCount);
  void ShowFinished();
  void OpenRewardModal(const std::vector<Domain::Item::Model::Reward>* rewardList, std::function<void()> onClose);
  [[nodiscard]] std::vector<Domain::Menu::CycleEventMenu::Model::BingoLineData> CheckLines() const;

  Domain::Menu::CycleEventMenu::Model::ICycleEvent& event_;
  Domain::Menu::CycleEventMenu::UseCase::ICycleEventService& service_;
  IRouletteRenderer& view_;
  IBingoRenderer& bingo_;
  Domain::Common::UseCase::IModalAcquireRewardRenderable& rewards_;
  App::Sound::ISoundPlayer& sound_;
  const FrameLoop& loop_;

  float currentAngle_ = 0;
  float elapsedTime_ = 0;
  bool openedAcquireRewardModal_ = false;
  bool finishedRoullete_ = false;
  bool isSpinning_ = false;
  int currentSheetId_ = 0;
  /// Ends every spin, pause and wait of a roll.
  Lifetime waits_;
};

/// Sounds the sheet's lines, completion and hits, and opens the list of every sheet's line rewards.
class Bingo final : public Subscriber {
 public:
  Bingo(const Domain::Menu::CycleEventMenu::Model::ICycleEvent& event, App::Modal::IModalSystem& modals, IBingoObservable& events,
        App::Sound::ISoundPlayer& sound);
};

}  // namespace Vorlan::Presentation::Menu::CycleEventMenu::Presenter
