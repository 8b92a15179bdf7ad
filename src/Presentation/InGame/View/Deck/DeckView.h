#pragma once

#include <vector>

#include "Domain/InGame/Model/Deck/Deck.h"
#include "Domain/InGame/Model/Deck/PlayerCost.h"
#include "Domain/InGame/Model/Deck/SpawnInput.h"
#include "Domain/InGame/Model/Flow/BattleControls.h"
#include "Domain/InGame/Model/Flow/InGameTutorialState.h"
#include "Domain/InGame/Model/Value/BattleIds.h"
#include "Domain/InGame/UseCase/Spawn/AllySpawner.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Input/PointerEvent.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Presentation/InGame/Service/InGameObjectTemplateInstantiater.h"
#include "Presentation/InGame/Service/UnitResourceLoader.h"
#include "Presentation/InGame/Vocabulary.h"
#include "Presentation/Unit/View/UnitMarks.h"

namespace Vorlan::Presentation::InGame::View {

/// A request to place a deck unit on a point, as the placement gestures end.
struct SpawnRequestForm {
  const Battle::IDeckUnit* DeckUnit = nullptr;
  Battle::PositionId PositionId;
};

/// The battle's icon of a hero: its face, cost, class and attribute. Also the icon of the hero's summary.
class AllyIcon : public Engine::Component {
 public:
  void Construct(Service::IUnitResourceLoader& loader, const Battle::IDeck& deck);

  void SetIcon(const Battle::ResourceId& resourceId);
  void SetClassIcon(int level, const std::string& imageName) { classIcon_->SetClass(level, imageName); }
  void SetAttribute(Battle::UnitAttribute attribute);
  void SetFrameColor(Battle::UnitAttribute attribute);
  /// For a hero on the field.
  void SetUnit(const Battle::IAllyUnit& ally);
  /// For a hero of the deck.
  void SetBaseUnit(const Battle::IDeckUnit& deckUnit);

 protected:
  void SetCostText(const std::string& text);

  Service::IUnitResourceLoader* loader_ = nullptr;
  const Battle::IDeck* deck_ = nullptr;

 private:
  Lifetime iconLoad_;
  Engine::Ref<Engine::Image> iconImage_{this, "iconImage"};
  Engine::Ref<Engine::Label> costText_{this, "costText"};
  Engine::Ref<Unit::View::ClassIcon> classIcon_{this, "unitClassIcon"};
  Engine::Ref<Unit::View::Attribute> attribute_{this, "attribute"};
  Engine::OptionalRef<Engine::Graphic> frameImage_{this, "frameImage"};
};

/// A deck icon that turns presses into the four gestures of placing and inspecting a hero: a tap on a hero on the field, a tap
/// that starts placing by tapping a point, a drag onto the field, and a long press for the details.
class DraggableAllyIcon final : public AllyIcon, public Engine::IPressHandler, public Engine::IDragHandler {
 public:
  /// The longest hold that is still a tap, and the hold that makes a long press, in seconds of real time.
  static constexpr float TapTime = 0.2F;
  static constexpr float HoldTime = 0.5F;
  /// Screen pixels from the press, inclusive, at which a drag starts placing.
  static constexpr float DragThreshold = 25.0F;

  struct Services {
    Service::IUnitResourceLoader& loader;
    const Battle::IDeck& deck;
    const Battle::IInputEnable& inputEnable;
    const Battle::IPlayerCost& playerCost;
    const Domain::InGame::UseCase::AllySpawner& allySpawner;
    const Battle::IAllyDragObservable& allyDrag;
    const Battle::IAllyTapSpawnObservable& allyTapSpawn;
    const Battle::IInGameTutorialState& tutorialState;
  };
  /// What a drag that a guided battle does not take is answered with: the way that it does take.
  static constexpr const char* DragClosedText = "チュートリアル中はドラッグできません\nアイコン、マスの順にタップして出撃しよう";

  void Construct(const Services& services);
  void SetUnit(const Battle::IDeckUnit& deckUnit);

  [[nodiscard]] const Battle::IDeckUnit* DeckUnit() const { return deckUnit_; }
  [[nodiscard]] Stream<> OnLongPress() const { return onLongPress_; }
  [[nodiscard]] Stream<> OnDragStart() const { return onDragStart_; }
  [[nodiscard]] Stream<> OnTap() const { return onTap_; }
  [[nodiscard]] Stream<> OnTapSpawnStart() const { return onTapSpawnStart_; }
  /// A press that may go on to drag the hero out, as it begins.
  [[nodiscard]] Stream<> OnPressToDrag() const { return onPressToDrag_; }
  /// A press held past a tap's time, which becomes a long press unless it is let go or dragged first.
  [[nodiscard]] Stream<> OnPressToLongPress() const { return onPressToLongPress_; }
  /// The cost is enough and the cool time over.
  [[nodiscard]] bool CanSpawn() const;
  /// Also not on the field, and no other placement under way.
  [[nodiscard]] bool CanSpawnOperation() const;
  [[nodiscard]] bool IsFunctionClose_Drag() const { return use_ && use_->tutorialState.IsRunningTutorial(); }
  [[nodiscard]] bool IsFunctionClose_LongPress() const { return use_ && use_->tutorialState.IsRunningTutorial(); }

  void OnPointerDown(const Engine::PointerEvent& event) override;
  void OnPointerUp(const Engine::PointerEvent& event) override;
  void OnDrag(const Engine::PointerEvent& event) override;

 private:
  void Update() override;
  void RefreshGrayFilter();
  [[nodiscard]] bool IsInputOn() const;

  std::optional<Services> use_;
  const Battle::IDeckUnit* deckUnit_ = nullptr;
  Subject<> onLongPress_;
  Subject<> onDragStart_;
  Subject<> onTap_;
  Subject<> onTapSpawnStart_;
  Subject<> onPressToDrag_;
  Subject<> onPressToLongPress_;
  float holdCounter_ = 0;
  Vector2 pointerDownPosition_;
  bool isHold_ = false;
  bool isSpawn_ = false;
  /// Whether this press has been told that it cannot drag.
  bool isDragRefused_ = false;
  Lifetime unitLifetime_;
  Engine::Ref<Engine::SceneObject> coolTimeGaugeObj_{this, "coolTimeGaugeObj"};
  Engine::Ref<Engine::Graphic> coolTimeGauge_{this, "coolTimeGauge"};
  Engine::Ref<Engine::Label> coolTimeText_{this, "coolTimeText"};
  Engine::Ref<Engine::SceneObject> grayFilter_{this, "grayFilter"};
  Engine::Ref<Engine::SceneObject> activeIconObj_{this, "activeIconObj"};
  Engine::Ref<Engine::SceneObject> specialSkillIconObj_{this, "specialSkillIconObj"};
};

/// The bar of the deck's icons, one for each hero in deck order. While a summary or a hero's menu hides it, however long, the
/// icons' pixels are kept as they were while it showed, so that the frames that bring it back wait for none of them.
class DeckView final : public Engine::Component {
 public:
  void Construct(const Service::InGameObjectTemplateInstantiater& instantiater, const Battle::IDeck& deck);

  [[nodiscard]] const std::vector<DraggableAllyIcon*>& DeckUnits() const { return allyIcons_; }
  void Show();
  void Hide();

 private:
  Routine KeepIconsReady();

  std::vector<DraggableAllyIcon*> allyIcons_;
  Lifetime hidden_;
  Engine::Ref<Engine::SceneObject> allyIconsParent_{this, "allyIconsParent"};
  Engine::TemplateRef allyIconTemplate_{this, "allyIconTemplate"};
  Engine::OptionalRef<Engine::Animator> animator_{this, "animator"};
};
using IDeckView = DeckView;

}  // namespace Vorlan::Presentation::InGame::View
