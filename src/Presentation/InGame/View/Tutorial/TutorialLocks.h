#pragma once

#include <array>
#include <optional>

#include "Core/Routine.h"
#include "Domain/InGame/Model/Flow/InGameToast.h"
#include "Domain/InGame/Model/Flow/InGameTutorialState.h"
#include "Engine/Template/Template.h"
#include "Presentation/InGame/View/Aim/SpecialSkillAiming.h"
#include "Presentation/InGame/View/Deck/DeckView.h"

namespace Vorlan::Presentation::InGame::View {

/// Keeps the player of a tutorial battle away from what it does not teach yet: hides some controls in the introductory battle
/// and covers others with a lock that explains itself with a toast.
class TutorialUI final : public Engine::Component {
 public:
  static constexpr std::string_view LockedMessage = "この機能はメインクエスト1-4以降で解放されます";

  void Construct(const Battle::IInGameTutorialState& tutorialState, Battle::IInGameToast& toast);

 private:
  void Lock(Engine::SceneObject& object, Battle::IInGameToast& toast);

  Engine::RefList<Engine::SceneObject> disableOnTutorial_{this, "disableOnTutorial"};
  Engine::RefList<Engine::SceneObject> lockOnTutorial_{this, "lockOnTutorial"};
  Engine::TemplateRef lockImage_{this, "lockImage"};
};

/// In a guided battle, covers every deck icon but that of the hero that the battle is about.
class TutorialUnitIconLock final : public Engine::Component {
 public:
  void Construct(const Battle::IInGameTutorialState& tutorialState) { tutorialState_ = &tutorialState; }
  /// The hero that a guided quest leaves free; none for a quest without a guide.
  [[nodiscard]] static std::optional<int> FreeUnitId(int questId);

 private:
  // The deck's icons are made when the deck view is injected, which may come after this.
  void Start() override;

  const Battle::IInGameTutorialState* tutorialState_ = nullptr;
  Engine::Field<Engine::SpritePtr> srcSprite_{this, "srcSprite"};
  Engine::Ref<DeckView> deckView_{this, "deckView"};
};

/// In the introductory battle, puts a hint above the spot that the tutorial overlay opens each time the player aims a special
/// skill: to its right the first time, to its left the second, centred after that.
class TutorialTapGuidance final : public Engine::Component {
 public:
  static constexpr std::string_view TutorialCanvasName = "TutorialCanvas/Panel";
  static constexpr std::string_view UnmaskCircleObjectName = "UnmaskCircleObject";
  static constexpr float GuidanceAnchorOffsetY = 140;
  static constexpr std::array<float, 3> GuidanceXPositions{75, -75, 0};
  /// How long it waits for the overlay, in frames.
  static constexpr int CanvasWaitFrames = 300;

  void Construct(const Battle::IInGameTutorialState& tutorialState, const ISpecialSkillRangeSelector& selector);

  [[nodiscard]] Engine::SceneObject* GuidanceInstance() const { return guidanceInstance_.Get(); }
  [[nodiscard]] int GuidanceDisplayCount() const { return guidanceDisplayCount_; }

 private:
  void Update() override;
  void OnAimingChanged(bool isAiming);
  void CreateGuidance();
  void MakeCopy(Engine::SceneObject& panel);
  Routine WaitForCanvas();
  void Place();

  const ISpecialSkillRangeSelector* selector_ = nullptr;
  bool isIntro_ = false;
  bool wasAiming_ = false;
  bool isWaitingForCanvas_ = false;
  int guidanceDisplayCount_ = 0;
  Engine::Handle<Engine::SceneObject> guidanceInstance_;
  Engine::Handle<Engine::SceneObject> cachedTutorialCanvas_;
  Engine::TemplateRef guidance_{this, "guidance"};
};

}  // namespace Vorlan::Presentation::InGame::View
