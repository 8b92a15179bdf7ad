#pragma once

#include <memory>
#include <string>

#include "Domain/InGame/Model/Flow/InGameTutorialState.h"
#include "Domain/InGame/Model/Flow/Judgement.h"
#include "Domain/Tutorial/System/UseCase/TutorialPorts.h"
#include "Engine/Graphics/PicturesAhead.h"
#include "Presentation/InGame/Presenter/UnitCommandPresenters.h"
#include "Presentation/InGame/View/Aim/AttackRanges.h"
#include "Presentation/InGame/View/Aim/SpecialSkillAiming.h"
#include "Presentation/InGame/View/AllyUnit/AllySpawner.h"
#include "Presentation/InGame/View/Map/Map.h"

namespace Vorlan::Presentation::InGame::Presenter {

/// Marks the placement points of a guided battle as things that its steps may point at.
class TutorialTargetObjectPresenter {
 public:
  TutorialTargetObjectPresenter(const Battle::IInGameTutorialState& tutorialState,
                                const Domain::Tutorial::System::UseCase::ITutorialObservable& tutorial,
                                const Engine::Stage& stage);
};

/// Lets the lessons of a guided battle go once it is lost, so that the defeat's ways on take taps; they begin again at the
/// player's next arrival in Home. The introductory battle can neither be given up nor started again, and keeps them.
class TutorialDefeatPresenter final : public Subscriber {
 public:
  TutorialDefeatPresenter(const Battle::IInGameTutorialState& tutorialState, const Battle::IJudgement& judgement,
                          Domain::Tutorial::System::UseCase::ITutorialSystem& tutorial);
};

/// Readies, as a step of a guided battle points at a hero, what its lesson shows next: the circles of the hero's menu and of an
/// aim of its special skill, which are kept until another step points at a hero, however long the player reads first.
class TutorialLessonAheadPresenter final : public Subscriber {
 public:
  TutorialLessonAheadPresenter(const Domain::Tutorial::System::UseCase::ITutorialObservable& tutorial,
                               View::IAllyAttackRange& attackRange, View::IAllyActiveSkillRange& activeSkillRange,
                               View::ISpecialSkillRangeSelector& aim, const Engine::Stage& stage);

 private:
  /// What the pixels readied for the lesson are held for.
  Engine::PicturesAhead lesson_;
};

/// Puts the rectangles that the steps of a guided battle point at over its placement point, every hero placed and the button
/// of the hero's menu that the battle teaches. They stay for the whole battle.
class TutorialTargetRectPresenter final : public Subscriber {
 public:
  TutorialTargetRectPresenter(const Battle::IInGameTutorialState& tutorialState, View::IAllySpawnedUnitViewList& allies,
                              IUnitMenuPresenter& unitMenuPresenter, View::IUnitMenu& unitMenu, const View::Map& map,
                              const Engine::Stage& stage);

 private:
  void WatchAllies(int suffix, bool togglesMenu);
  void WatchUnitMenu(std::string buttonName);
  void MarkPoint(const std::string& pointName);

  View::IAllySpawnedUnitViewList& allies_;
  IUnitMenuPresenter& unitMenuPresenter_;
  View::IUnitMenu& unitMenu_;
  const View::Map& map_;
  const Engine::Stage& stage_;
  Engine::Handle<Engine::SceneObject> targetButton_;
};

/// The choice of a hero's new point in a guided battle. Until the first step is set up only a marked point takes a tap, and
/// a tap beside the points keeps the choice open; after that it works like the ordinary choice.
class TutorialAllyRelocateSelectPresenter final : public Subscriber, public IAllyRelocateSelectPresenter {
 public:
  static constexpr float GraceTime = 0.1F;

  TutorialAllyRelocateSelectPresenter(const Domain::Tutorial::System::UseCase::ITutorialObservable& tutorial,
                                      const IInGameInputManager& input, View::MapPositionEffect& points,
                                      const Domain::InGame::UseCase::FindAllyRelocationPoints& find,
                                      Domain::InGame::UseCase::RequestRelocateAllyUnit& request, const FrameLoop& loop,
                                      const Engine::EventSystem& events);

  [[nodiscard]] const ReactiveProperty<bool>& IsSelectMode() const override { return isSelectMode_; }
  void StartRelocateSelect(Battle::IAllyUnit& unit) override;

 private:
  void Decide(const Engine::PointerEvent& click);
  void EndSelectMode();

  View::MapPositionEffect& points_;
  const Domain::InGame::UseCase::FindAllyRelocationPoints& find_;
  Domain::InGame::UseCase::RequestRelocateAllyUnit& request_;
  const FrameLoop& loop_;
  const Engine::EventSystem& events_;
  ReactiveProperty<bool> isSelectMode_{false};
  Battle::IAllyUnit* selectedUnit_ = nullptr;
  Battle::RelocationPlaceResult relocationPlaceResult_;
  double lastClickTime_ = 0;
  bool canInput_ = false;
  Lifetime unitLifetime_;
};

}  // namespace Vorlan::Presentation::InGame::Presenter
