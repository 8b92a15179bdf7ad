/*
 * These abstract classes stand between the cycle event's presenters and its engine views, so that
 * the roulette, bingo, quest and mission logic touches no widget. Except for the last, they come
 * in pairs: a renderer takes commands and domain data, and an observable hands back streams. One
 * presenter may drive several of them, as a roll does with both the wheel and the sheet.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "Core/DateTime.h"
#include "Core/Reactive/Stream.h"
#include "Domain/Menu/CycleEventMenu/Model/CycleEvent.h"

namespace Vorlan::Engine {
class SceneObject;
}  // namespace Vorlan::Engine

/// What the cycle event's presenters ask of its views on the quest menu, and hear from them.
namespace Vorlan::Presentation::Menu::CycleEventMenu::Presenter {

class ICycleEventTopRenderer {
 public:
  virtual ~ICycleEventTopRenderer() = default;
  virtual void Show(DateTime questEndDate, DateTime eventEndDate, const std::string& bannerImageName,
                    bool isActiveMissionBadge) = 0;
  virtual void Hide() = 0;
  virtual void SetActiveEventMissionBadge(bool isActive) = 0;
  /// The object under which popups go.
  [[nodiscard]] virtual Engine::SceneObject& GetTransform() = 0;
};

class ICycleEventTopObseavable {
 public:
  virtual ~ICycleEventTopObseavable() = default;
  [[nodiscard]] virtual Stream<> OnClickHomeButton() const = 0;
  [[nodiscard]] virtual Stream<> OnClickBackButton() const = 0;
  [[nodiscard]] virtual Stream<> OnClickEventInfoButton() const = 0;
  [[nodiscard]] virtual Stream<> OnClickEventMissionButton() const = 0;
};

class IEventQuestListRenderer {
 public:
  virtual ~IEventQuestListRenderer() = default;
  // Replaces the banners of an earlier call. Mission data is matched to its quest by id, and a
  // quest without a match shows none of its missions as achieved.
  virtual void Show(const std::vector<Domain::Quest::Model::QuestPtr>& infos,
                    const std::vector<Domain::Menu::CycleEventMenu::Model::UserQuestMissionData>& userQuestMissionDatas,
                    bool isEndQuest) = 0;
};

class IEventQuestListObservable {
 public:
  virtual ~IEventQuestListObservable() = default;
  /// The quest of a tapped banner.
  [[nodiscard]] virtual Stream<Domain::Quest::Model::QuestPtr> OnSelectQuest() const = 0;
};

class IRouletteRenderer {
 public:
  virtual ~IRouletteRenderer() = default;
  /// The wheel's turn in degrees, from 0 to 360.
  [[nodiscard]] virtual float NowAngle() const = 0;
  // Takes the points held first, then the points needed.
  virtual void SetPointText(std::uint64_t value, std::uint64_t needValue) = 0;
  virtual void SetRewards(const std::vector<Domain::Item::Model::Reward>& rewardItems) = 0;
  virtual void SetRollableCountText(int value) = 0;
  // Called each frame of a spin with an absolute angle that the caller has already eased. It can
  // pass 360: a spin may start as high as 3960 and come down to between 0 and 315.
  virtual void Rotate(float targetAngle) = 0;
  // The flag says that a roll is running, not that the button is on: true comes as a roll starts,
  // false when it has ended.
  virtual void SetActiveButton(bool isRolling) = 0;
  virtual void ShowConfirm() = 0;
  virtual void HideConfirm() = 0;
  virtual void SetActiveRollEffect(bool isActive) = 0;
};

class IRouletteObservable {
 public:
  virtual ~IRouletteObservable() = default;
  [[nodiscard]] virtual Stream<> OnRollRoulette() const = 0;
  [[nodiscard]] virtual Stream<> OnSkipRoulette() const = 0;
};

class IBingoRenderer {
 public:
  virtual ~IBingoRenderer() = default;
  virtual void SetSheetId(int sheetNumber) = 0;
  // The order of the rewards ties them to squares: the first belongs to square 1, the next to
  // square 2.
  virtual void SetSquares(const std::vector<Domain::Item::Model::Reward>& rewards,
                          const Domain::Menu::CycleEventMenu::Model::CompletedReward& completedReward) = 0;
  /// Answers how many squares are hit now.
  virtual int HitSquare(const std::vector<int>& squareIds, bool isInitialize) = 0;
  virtual void UnHitSquares() = 0;
  virtual void UpdateCompleted(int hitCount) = 0;
  virtual void ShowCompleted() = 0;
  virtual void HideCompleted() = 0;
  // Adds to the lines already drawn, which stay until HideBingoLine.
  virtual void ShowBingoLine(const std::vector<Domain::Menu::CycleEventMenu::Model::BingoLineData>& newBingoList) = 0;
  virtual void HideBingoLine() = 0;
};

class IBingoObservable {
 public:
  virtual ~IBingoObservable() = default;
  [[nodiscard]] virtual Stream<> OnInfoButton() const = 0;
  // This stream and the two below report what the sheet shows, not taps; the bingo presenter
  // answers each with its own sound.
  [[nodiscard]] virtual Stream<> OnShowLine() const = 0;
  [[nodiscard]] virtual Stream<> OnShowComplete() const = 0;
  [[nodiscard]] virtual Stream<> OnShowGetReward() const = 0;
};

}  // namespace Vorlan::Presentation::Menu::CycleEventMenu::Presenter

namespace Vorlan::Presentation::Menu::CycleEventMenu::Presenter {

class ICycleEventMissionRenderer {
 public:
  virtual ~ICycleEventMissionRenderer() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Takes the list now on screen: true means the received missions, so the button offers the way
  // back to the others.
  virtual void SetReceivedButtonView(bool isReceived) = 0;
  // The flags follow the order of the tabs, daily first.
  virtual void SetActiveBadge(bool isActiveEventDaily, bool isActiveEvent) = 0;
};

class ICycleEventMissionObservable {
 public:
  virtual ~ICycleEventMissionObservable() = default;
  [[nodiscard]] virtual Stream<int> OnTapTabGroup() const = 0;
  [[nodiscard]] virtual Stream<> OnClickReceivedButton() const = 0;
  [[nodiscard]] virtual Stream<> OnClickBackButton() const = 0;
};

class ICycleEventMissionListRenderer {
 public:
  virtual ~ICycleEventMissionListRenderer() = default;
  /// Without a list the page shows it has none.
  virtual void Show(Domain::Menu::CycleEventMenu::Model::EventMissionCategory missionCategory, DateTime now,
                    const std::vector<Domain::Menu::CycleEventMenu::Model::EventMission>* datas, bool isReceived) = 0;
};

class ICycleEventMissionListObservable {
 public:
  virtual ~ICycleEventMissionListObservable() = default;
  // Carries the whole mission, so a listener need not look it up.
  [[nodiscard]] virtual Stream<Domain::Menu::CycleEventMenu::Model::EventMission> OnDetailButton() const = 0;
  [[nodiscard]] virtual Stream<Domain::Menu::CycleEventMenu::Model::EventMission> OnReceiveButton() const = 0;
  [[nodiscard]] virtual Stream<> OnClickAllReceiveButton() const = 0;
};

// Unlike the list renderer, this is given neither the missions nor the time, only which list to
// show.
class IEventMissionListRenderable {
 public:
  virtual ~IEventMissionListRenderable() = default;
  virtual void Show(Domain::Menu::CycleEventMenu::Model::EventMissionCategory missionCategory, bool isReceived) = 0;
};

}  // namespace Vorlan::Presentation::Menu::CycleEventMenu::Presenter
