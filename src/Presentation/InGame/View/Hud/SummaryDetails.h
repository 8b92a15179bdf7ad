#pragma once

#include <string>

#include "App/Behaviours/TextScroller.h"
#include "Domain/InGame/Model/Deck/Deck.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Presentation/InGame/Service/UnitResourceLoader.h"
#include "Presentation/InGame/View/Deck/DeckView.h"
#include "Presentation/InGame/View/Hud/BattleHud.h"

namespace Vorlan::Presentation::InGame::View {

/// A stat as the summaries show it: the unit's present value, red when an effect raised it above the unit's own value and
/// blue-violet when one lowered it. Both are compared as numbers at the precision shown, so that a speed of 0.75 reads lower
/// than 1 and an attack that rounds to its base stays white.
struct StatusColor {
  static constexpr const char* BASE_COLOR_FORMAT = "<color=#FFFFFF>{0}</color>";
  static constexpr const char* POSITIVE_COLOR_FORMAT = "<color=#ff5252>{0}</color>";
  static constexpr const char* NEGATIVE_COLOR_FORMAT = "<color=#817bff>{0}</color>";

  /// `beforeText` and `afterText` are the display texts of the unit's own and its present value.
  static std::string UpdateStatusColor(const std::string& beforeText, const std::string& afterText);
};

/// The icon of the ally summary, which asks for the hero's full detail when tapped.
class AllySummaryDetailUnitIcon final : public AllyIcon {
 public:
  [[nodiscard]] Stream<> OnClick() const { return button_->OnClick(); }

 private:
  Engine::Ref<Engine::Button> button_{this, "button"};
};

class IAllySummaryDetail {
 public:
  virtual ~IAllySummaryDetail() = default;
  /// A tap on the icon while a hero on the field is shown.
  [[nodiscard]] virtual Stream<Battle::IAllyUnit*> OnRequestDetail() const = 0;
  [[nodiscard]] virtual Stream<Battle::IAllyUnit*> OnShowAllyUnit() const = 0;
  [[nodiscard]] virtual Stream<const Battle::IDeckUnit*> OnShowDeckUnit() const = 0;
  [[nodiscard]] virtual Stream<> OnHide() const = 0;
  virtual void Show(Battle::IAllyUnit& ally) = 0;
  virtual void Show(const Battle::IDeckUnit& deckUnit) = 0;
  virtual void Hide() = 0;
};

/// The compact panel that takes the deck bar's place while a hero is being placed (its own values) or its menu is open (its
/// present values, which it follows). Part of the battle HUD; its animator's "Hide" ends by deactivating it.
class AllySummaryDetail final : public Engine::Component, public IAllySummaryDetail {
 public:
  static constexpr const char* ActiveSkillFormat = "<color=#ffc600>アクティブスキル：</color>{0}";
  static constexpr const char* DeckActiveSkillFormat = "<color=#ffc600>アクティブスキル：</color> {0}";

  void Construct(const Battle::IDeck& deck) { deck_ = &deck; }

  [[nodiscard]] Stream<Battle::IAllyUnit*> OnRequestDetail() const override { return onRequestDetail_; }
  [[nodiscard]] Stream<Battle::IAllyUnit*> OnShowAllyUnit() const override { return onShowAllyUnit_; }
  [[nodiscard]] Stream<const Battle::IDeckUnit*> OnShowDeckUnit() const override { return onShowDeckUnit_; }
  [[nodiscard]] Stream<> OnHide() const override { return onHide_; }
  void Show(Battle::IAllyUnit& ally) override;
  void Show(const Battle::IDeckUnit& deckUnit) override;
  void Hide() override;
  /// The end of the hide animation.
  void OnHideAnimationEnd();

  [[nodiscard]] Battle::IAllyUnit* AllyUnit() const { return allyUnit_; }

 private:
  void Awake() override;
  void OnDestroy() override { showDisposables_.End(); }
  void Open();

  Engine::Ref<AllySummaryDetailUnitIcon> allyIcon_{this, "allyIcon"};
  Engine::Ref<App::Behaviours::TextScroller> unitName_{this, "unitName"};
  Engine::Ref<HpGaugeUI> hpGauge_{this, "hpGauge"};
  Engine::Ref<Engine::Label> block_{this, "block"};
  Engine::Ref<Engine::Label> attack_{this, "attack"};
  Engine::Ref<Engine::Label> physicalDefense_{this, "physicalDefense"};
  Engine::Ref<Engine::Label> energyDefense_{this, "energyDefense"};
  Engine::Ref<Engine::Label> skillDescription_{this, "skillDescription"};
  Engine::Animator* animator_ = nullptr;
  Battle::IAllyUnit* allyUnit_ = nullptr;
  const Battle::IDeck* deck_ = nullptr;
  Subject<Battle::IAllyUnit*> onRequestDetail_;
  Subject<Battle::IAllyUnit*> onShowAllyUnit_;
  Subject<const Battle::IDeckUnit*> onShowDeckUnit_;
  Subject<> onHide_;
  Lifetime showDisposables_;
};

class IEnemySummaryDetail {
 public:
  virtual ~IEnemySummaryDetail() = default;
  [[nodiscard]] virtual Battle::IEnemyUnit* ShownUnit() const = 0;
  [[nodiscard]] virtual Battle::IEnemyFort* ShownFort() const = 0;
  [[nodiscard]] virtual Stream<Battle::IEnemyUnit*> OnRequestEnemyDetail() const = 0;
  [[nodiscard]] virtual Stream<Battle::IEnemyFort*> OnRequestFortDetail() const = 0;
  [[nodiscard]] virtual Stream<Battle::IEnemyUnit*> OnShowEnemyUnit() const = 0;
  [[nodiscard]] virtual Stream<Battle::IEnemyFort*> OnShowEnemyFort() const = 0;
  [[nodiscard]] virtual Stream<> OnHide() const = 0;
  virtual void Show(Battle::IEnemyUnit& enemyUnit) = 0;
  virtual void Show(Battle::IEnemyFort& fort) = 0;
  /// Begins the pixels of the icon of an enemy or fort of that look, for a press on it that shows it a moment later.
  virtual void Ready(const Battle::ResourceId& resourceId) = 0;
  virtual void Hide() = 0;
};

/// The compact panel of the enemy or fort that the player tapped, with its present values, which it follows. Part of the
/// battle HUD.
class EnemySummaryDetail final : public Engine::Component, public IEnemySummaryDetail {
 public:
  void Construct(Service::IUnitResourceLoader& unitResourceLoader) { unitResourceLoader_ = &unitResourceLoader; }

  [[nodiscard]] Battle::IEnemyUnit* ShownUnit() const override { return shownUnit_; }
  [[nodiscard]] Battle::IEnemyFort* ShownFort() const override { return shownFort_; }
  [[nodiscard]] Stream<Battle::IEnemyUnit*> OnRequestEnemyDetail() const override { return onRequestEnemyDetail_; }
  [[nodiscard]] Stream<Battle::IEnemyFort*> OnRequestFortDetail() const override { return onRequestFortDetail_; }
  [[nodiscard]] Stream<Battle::IEnemyUnit*> OnShowEnemyUnit() const override { return onShowEnemyUnit_; }
  [[nodiscard]] Stream<Battle::IEnemyFort*> OnShowEnemyFort() const override { return onShowEnemyFort_; }
  [[nodiscard]] Stream<> OnHide() const override { return onHide_; }
  void Show(Battle::IEnemyUnit& enemyUnit) override;
  void Show(Battle::IEnemyFort& fort) override;
  void Ready(const Battle::ResourceId& resourceId) override;
  void Hide() override;

 private:
  void Awake() override;
  void OnDestroy() override {
    showDisposables_.End();
    iconLoadDisposable_.End();
    readying_.End();
  }
  void LoadIcon(const Battle::ResourceId& resourceId);
  void ShowDefenses(const Battle::IDamageable& target);

  Engine::Ref<Engine::Image> enemyIcon_{this, "enemyIcon"};
  Engine::Ref<Engine::SceneObject> bossIcon_{this, "bossIcon"};
  Engine::Ref<Engine::Button> detailButton_{this, "detailButton"};
  Engine::Ref<App::Behaviours::TextScroller> unitName_{this, "unitName"};
  Engine::Ref<HpGaugeUI> hpGauge_{this, "hpGauge"};
  Engine::Ref<Engine::SceneObject> moveIcon_{this, "moveIcon"};
  Engine::Ref<Engine::SceneObject> airIcon_{this, "airIcon"};
  Engine::Ref<Engine::SceneObject> fortIcon_{this, "fortIcon"};
  Engine::Ref<Engine::Label> attack_{this, "attack"};
  Engine::Ref<Engine::Label> speed_{this, "speed"};
  Engine::Ref<Engine::Label> physicalDefense_{this, "physicalDefense"};
  Engine::Ref<Engine::Label> energyDefense_{this, "energyDefense"};
  Service::IUnitResourceLoader* unitResourceLoader_ = nullptr;
  Lifetime iconLoadDisposable_;
  Lifetime readying_;
  Battle::IEnemyUnit* shownUnit_ = nullptr;
  Battle::IEnemyFort* shownFort_ = nullptr;
  Subject<Battle::IEnemyUnit*> onRequestEnemyDetail_;
  Subject<Battle::IEnemyFort*> onRequestFortDetail_;
  Subject<Battle::IEnemyUnit*> onShowEnemyUnit_;
  Subject<Battle::IEnemyFort*> onShowEnemyFort_;
  Subject<> onHide_;
  Lifetime showDisposables_;
};

}  // namespace Vorlan::Presentation::InGame::View
