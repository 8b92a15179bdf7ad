#pragma once

#include <optional>

#include "Domain/InGame/Model/Ally/AllySpawnOrder.h"
#include "Domain/InGame/Model/Flow/BattleControls.h"
#include "Domain/Unit/Model/Enemy.h"
#include "Domain/Unit/Model/Unit.h"
#include "Domain/Unit/UseCase/UnitPorts.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/ScrollView.h"
#include "Presentation/InGame/Service/UnitResourceLoader.h"
#include "Presentation/Unit/View/EnemyWidgets.h"
#include "Presentation/Unit/View/UIUnitViewer.h"
#include "Presentation/Unit/View/UnitDetailModals.h"

namespace Vorlan::Presentation::InGame::View {

namespace UnitModel = Domain::Unit::Model;

class IUnitDetail {
 public:
  virtual ~IUnitDetail() = default;
  /// A hero on the field, with its values as they are now.
  virtual void Show(const UnitModel::UnitPtr& unit, Battle::IAllyUnit& sortiedUnit, Battle::IDeckUnit& deckUnit) = 0;
  /// A hero still in the deck, with its values as it would be placed.
  virtual void Show(const UnitModel::UnitPtr& unit, Battle::IDeckUnit& deckUnit) = 0;
  /// Fills the hidden detail as `Show` would and begins its pictures, for a press that opens it a moment later.
  virtual void Ready(const UnitModel::UnitPtr& unit, Battle::IAllyUnit& sortiedUnit, Battle::IDeckUnit& deckUnit) = 0;
  virtual void Ready(const UnitModel::UnitPtr& unit, Battle::IDeckUnit& deckUnit) = 0;
  virtual void Hide() = 0;
};

/// The full detail of one of the player's heroes, over the battle, which stands still while it is open. The labels show the
/// values at the moment of opening. Part of the battle HUD.
class UnitDetail final : public Engine::Component,
                         public IUnitDetail,
                         public Battle::IUnitDetailObservable,
                         public Domain::Unit::UseCase::IUnitDetailUnisonInfoObservable,
                         public Unit::View::IUnitDetailObservable {
 public:
  void Construct(const Battle::AllySpawnOrderFactory& allySpawnOrderFactory, const Battle::IAllyPlaces& places);

  void Show(const UnitModel::UnitPtr& unit, Battle::IAllyUnit& sortiedUnit, Battle::IDeckUnit& deckUnit) override;
  void Show(const UnitModel::UnitPtr& unit, Battle::IDeckUnit& deckUnit) override;
  void Ready(const UnitModel::UnitPtr& unit, Battle::IAllyUnit& sortiedUnit, Battle::IDeckUnit& deckUnit) override;
  void Ready(const UnitModel::UnitPtr& unit, Battle::IDeckUnit& deckUnit) override;
  void Hide() override { Object().SetActive(false); }

  [[nodiscard]] const ReactiveProperty<bool>& Visible() const override { return onChangeVisible_; }
  [[nodiscard]] Stream<UnitModel::UnisonPtr> OnUnisonInfo() const override { return unisonInfoSubject_; }
  [[nodiscard]] Stream<UnitModel::UnitPtr> OnOpenUnitVisual() const override { return openUnitVisualSubject_; }
  [[nodiscard]] Stream<std::pair<UnitModel::UnitPtr, UnitModel::Skill>> OnOpenSkillInfo() const override {
    return skillInfoSubject_;
  }
  [[nodiscard]] Stream<UnitModel::UnitPtr> OnOpenSpecialSkillInfo() const override { return specialSkillInfoSubject_; }

 private:
  /// Fill the detail of a hero on the field and of one in the deck, and answer whether they could.
  bool Fill(const UnitModel::UnitPtr& unit, Battle::IAllyUnit& sortiedUnit, Battle::IDeckUnit& deckUnit);
  bool Fill(const UnitModel::UnitPtr& unit, Battle::IDeckUnit& deckUnit);
  /// Begins the pictures of the filled detail while it is hidden.
  void Prefetch();
  /// Fills what both forms share, and binds the unisons and the buttons to `unit`.
  void ShowCommon(const UnitModel::UnitPtr& unit, const Battle::AllySpawnOrder& order);
  void Bind(const UnitModel::UnitPtr& unit);
  [[nodiscard]] std::optional<Battle::AllySpawnOrder> OrderOf(Battle::IDeckUnit& deckUnit) const;
  [[nodiscard]] Unit::View::UnitDetailFields& Fields();

  void Awake() override;
  void OnEnable() override { onChangeVisible_.SetValue(true); }
  void OnDisable() override { onChangeVisible_.SetValue(false); }
  void OnDestroy() override;

  Engine::OptionalRef<Engine::ScrollView> scrollRect_{this, "scrollRect"};
  Engine::Ref<Engine::Button> closeButton_{this, "closeButton"};
  Engine::OptionalRef<Unit::View::UnitDetailFields> unitDetailFields_{this, "unitDetailFields"};
  Engine::Ref<Unit::View::UnitVisualButton> unitVisualButton_{this, "unitVisualButton"};
  const Battle::AllySpawnOrderFactory* allySpawnOrderFactory_ = nullptr;
  const Battle::IAllyPlaces* places_ = nullptr;
  ReactiveProperty<bool> onChangeVisible_{false};
  Subject<UnitModel::UnisonPtr> unisonInfoSubject_;
  Subject<UnitModel::UnitPtr> openUnitVisualSubject_;
  Subject<std::pair<UnitModel::UnitPtr, UnitModel::Skill>> skillInfoSubject_;
  Subject<UnitModel::UnitPtr> specialSkillInfoSubject_;
  Lifetime unisonDisposables_;
  Lifetime visualDisposables_;
  Lifetime skillDisposables_;
  Lifetime specialSkillDisposables_;
};

class IEnemyDetail {
 public:
  virtual ~IEnemyDetail() = default;
  virtual void Show(const UnitModel::Enemy& enemy, Battle::IEnemyUnit& enemyUnit) = 0;
  virtual void Show(const UnitModel::Enemy& enemy, Battle::IEnemyFort& fort) = 0;
  /// Fills the hidden detail as `Show` would, with its figure, and begins its pictures: for an enemy or fort whose summary
  /// shows, from which the detail opens.
  virtual void Ready(const UnitModel::Enemy& enemy, Battle::IEnemyUnit& enemyUnit) = 0;
  virtual void Ready(const UnitModel::Enemy& enemy, Battle::IEnemyFort& fort) = 0;
  virtual void Hide() = 0;
};

/// The full detail of an enemy or fort on the field, with its figure, over the battle, which stands still while it is open.
/// The figure stays, hidden, until one of another look is shown or readied. Part of the battle HUD.
class EnemyDetail final : public Engine::Component, public IEnemyDetail, public Battle::IEnemyDetailObservable {
 public:
  void Construct(Service::IUnitResourceLoader& unitResourceLoader) { unitResourceLoader_ = &unitResourceLoader; }

  void Show(const UnitModel::Enemy& enemy, Battle::IEnemyUnit& enemyUnit) override;
  void Show(const UnitModel::Enemy& enemy, Battle::IEnemyFort& fort) override;
  void Ready(const UnitModel::Enemy& enemy, Battle::IEnemyUnit& enemyUnit) override;
  void Ready(const UnitModel::Enemy& enemy, Battle::IEnemyFort& fort) override;
  void Hide() override { Object().SetActive(false); }

  [[nodiscard]] const ReactiveProperty<bool>& Visible() const override { return onChangeVisible_; }

 private:
  enum class Figure { Unit, Boss, Fort };
  /// What the figure is loaded from.
  struct Look {
    UnitModel::ResourceId id;
    Figure figure = Figure::Unit;
    UnitModel::AttackActionType action = UnitModel::AttackActionType::Melee;
    UnitModel::GroundOrAir groundOrAir = UnitModel::GroundOrAir::Ground;

    bool operator==(const Look&) const = default;
  };
  /// Loads the figure, unless it is of the look loaded last; once loaded into the hidden detail, its pictures are begun.
  void LoadModel(const UnitModel::Enemy& enemy, Figure figure);
  void Fill(const UnitModel::Enemy& enemy, Battle::IEnemyUnit& enemyUnit);
  void Fill(const UnitModel::Enemy& enemy, Battle::IEnemyFort& fort);
  [[nodiscard]] static Figure FigureOf(const Battle::IEnemyUnit& enemyUnit);
  /// Begins the pictures of the filled detail while it is hidden.
  void Prefetch();

  void Awake() override;
  void OnEnable() override { onChangeVisible_.SetValue(true); }
  void OnDisable() override { onChangeVisible_.SetValue(false); }

  Engine::Ref<Unit::View::UIUnitViewer> unitViewer_{this, "unitViewer"};
  Engine::Ref<Unit::View::EnemyName> enemyName_{this, "enemyName"};
  Engine::Ref<Unit::View::EnemyDetailStatusFields> statusFields_{this, "statusFields"};
  Engine::Ref<Unit::View::EnemyFeatures> enemyFeatures_{this, "enemyFeatures"};
  Engine::Ref<Engine::Button> closeButton_{this, "closeButton"};
  Service::IUnitResourceLoader* unitResourceLoader_ = nullptr;
  Engine::Handle<Engine::SceneObject> shownModel_;
  std::optional<Look> modelLook_;
  Lifetime modelLoad_;
  ReactiveProperty<bool> onChangeVisible_{false};
};

}  // namespace Vorlan::Presentation::InGame::View
