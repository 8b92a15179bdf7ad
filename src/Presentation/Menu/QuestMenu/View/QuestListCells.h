#pragma once

#include <optional>
#include <string>
#include <vector>

#include "App/Sound/ISoundPlayer.h"
#include "Core/Routine.h"
#include "Presentation/Common/View/Tabs.h"
#include "Presentation/Menu/QuestMenu/Presenter/Interface/QuestMenuViews.h"

/// What the quest menu's lists of genres, chapters and quests share. A tapped cell is copied over the list, the copy plays the
/// choice, and only then is the choice told.
namespace Vorlan::Engine {
class Preferences;
}

namespace Vorlan::Presentation::Menu::QuestMenu::View {

inline constexpr const char* QuestImageFolder = "Sprites/02_UI/005_Quest";

inline constexpr const char* AnimationEnterName = "Enter";

inline constexpr const char* AnimationDecideName = "Decide";

inline constexpr const char* AnimationLockName = "QuestUnlockStop_Animation";

inline constexpr const char* AnimationUnlockName = "Tab_QuestUnlock_Animation";

/// Gives the unlock animation of a chapter or quest its sound; the clip calls it.
class QuestClearUnlockAnimationSound final : public Engine::Component {
 public:
  void Construct(App::Sound::ISoundPlayer& soundPlayer) { soundPlayer_ = &soundPlayer; }
  void PlayQuestClearUnlock();

 private:
  void Start() override;
  void FindSoundPlayer();

  App::Sound::ISoundPlayer* soundPlayer_ = nullptr;
};

/// The active cells of a list, in their order.
template <class Cell>
std::vector<Cell*> CellsUnder(const Engine::SceneObject& parent) {
  std::vector<Cell*> cells;
  for (Engine::SceneObject* child : parent.Children()) {
    if (auto* cell = child->GetComponent<Cell>(); cell && child->ActiveSelf()) cells.push_back(cell);
  }
  return cells;
}

template <class Cell>
std::vector<Engine::Handle<Cell>> HandlesOf(const std::vector<Cell*>& cells) {
  return {cells.begin(), cells.end()};
}

/// Plays a cell's unlock if one is due, and answers whether it did. A quest's own overload lies beside it.
template <class Cell>
bool PlayUnlock(Cell& cell, bool /*isListAnimated*/) {
  return cell.PlayUnlockAnimation();
}

/// Brings a list's cells in one by one, unless it is not `isAnimated`, and then plays the unlocks that are due and gives them a
/// second; `started` and `ended` bracket each of the two. The subjects must outlive the routine, which waits on `loop`.
template <class Cell>
Routine EnterThenUnlock(const FrameLoop& loop, std::vector<Engine::Handle<Cell>> cells, Subject<>& started, Subject<>& ended,
                        bool isAnimated) {
  constexpr float EnterInterval = 0.1F;
  constexpr float UnlockWait = 1;
  if (isAnimated) {
    started.OnNext();
    for (const auto& cell : cells) {
      if (cell) cell->PlayEnterAnimation();
      co_await Next(loop.Timer(EnterInterval));
    }
    ended.OnNext();
  }
  started.OnNext();
  bool anyStarted = false;
  for (const auto& cell : cells) anyStarted = (cell && PlayUnlock(*cell, isAnimated)) || anyStarted;
  if (anyStarted) co_await Next(loop.Timer(UnlockWait));
  ended.OnNext();
}

/// Whether the one-time unlock under a preference key has been shown, and recording that it has. A cell is handed the store by
/// its list's container, or by the view that copies or makes it.
[[nodiscard]] bool IsUnlockConsumed(const Engine::Preferences& store, const std::string& key);

void ConsumeUnlock(Engine::Preferences& store, const std::string& key);

}  // namespace Vorlan::Presentation::Menu::QuestMenu::View
