/*
 * Declares the result screen of a roll: the screen itself, its result cards, the buttons below
 * them, and a helper that starts canvas particles. The screen drives the cards through steps of a
 * FlowState, and each card turns a step into its own animation or ignores it. When the reveal is
 * over the screen shows the buttons, whose streams tell the outside that they came, that the
 * player closes, or that the player rolls again. Show has to be called for each roll, since it
 * sets up the cards and the flags.
 */
#pragma once

#include <vector>

#include "App/Sound/ISoundPlayer.h"
#include "Domain/Menu/GachaMenu/Model/GachaResult.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Label.h"
#include "Presentation/Common/View/Indicators.h"
#include "Presentation/Item/View/ItemIcon.h"
#include "Presentation/Menu/GachaMenu/View/GachaTopViews.h"
#include "Presentation/Unit/View/AwakingModals.h"
#include "Presentation/Unit/View/SeriesImages.h"
#include "Presentation/Unit/View/UnitAcquireCloseUp.h"
#include "Presentation/Unit/View/UnitImages.h"
#include "ZqLibrary/Utilities/AnimationHelper.h"

/// The results of a roll, revealed one by one.
namespace Vorlan::Presentation::Menu::GachaMenu::View {

using Table = Model::GachaProbabilityTable;
using Animator = ZqLibrary::Utilities::AnimatorHelper;

/// The results of a roll.
class IGachaResultRenderer {
 public:
  virtual ~IGachaResultRenderer() = default;
  // With isSkip the cards stand revealed from the start, while the later steps still play.
  // isAdSkip is only passed on to the button that rolls again. The callback may be empty.
  virtual void Show(const Model::GachaResultPtr& result, bool isSkip, bool isAdSkip,
                    std::function<void()> reviewRequestCallback) = 0;
  virtual void Hide() = 0;
};

/// The buttons under the results: they have come, close, and roll again with the same cost.
class IGachaResultButtonsObservable {
 public:
  virtual ~IGachaResultButtonsObservable() = default;
  // Emits when the reveal has run to its end and the buttons are switched on, not when the results
  // start to show.
  [[nodiscard]] virtual Stream<> OnShow() const = 0;
  [[nodiscard]] virtual Stream<> OnClose() const = 0;
  [[nodiscard]] virtual Stream<Model::GachaCost> OnGacha() const = 0;
};

/// Starts the canvas particle effect of its object as soon as the object is made, as the summon's and the results' effects are.
class AutoCanvasParticlePlayer final : public Engine::Component {
 private:
  void Start() override;
};

/// One result of a roll, which reveals itself, shows its rarity and what a duplicate gave.
class GachaResultItem final : public Engine::Component {
 public:
  static constexpr const char* UnitBgAnimationStateName = "Gacha_4_BgImage_Out";
  static constexpr const char* UnitBgKeepStateName = "Gacha_4_BgImage_Keep";
  /// Poses the card as it is before any step.
  static constexpr const char* ResetStateName = "Reset";

  // The steps of the reveal as the screen sees them, the same for units and items. ConvertState
  // maps them to a State.
  VORLAN_NESTED_ENUM(FlowState, In, ShowRarity, OverlapAwakingPoint, OverlapAwakingStone, AwakingStoneEffect, GaugePopUp,
                     GaugeAwakingPoint);
  // EnumName turns these into names of animator states, so a renamed value no longer matches its
  // animation and the step silently plays nothing. None stands for a step the card ignores.
  VORLAN_NESTED_ENUM(State, None = -1, UnitIn, ShowRarity, ShowMaxRarity, OverlapAwakingPoint, OverlapAwakingStone,
                     AwakingStoneEffect, GaugePopUp, GaugeAwakingPoint, ItemIn);

  void Construct(App::Sound::ISoundPlayer& sounds) { sounds_ = &sounds; }
  // Null until SetItem has run. The pointer leads into the slot's own copy and must not be kept
  // across the next SetItem.
  [[nodiscard]] const Model::GachaItem* GachaItem() const { return item_ ? &*item_ : nullptr; }
  void SetItem(const Model::GachaItem& item, int dummyRarity);
  void SetRarity(int rarity);
  void Show();
  void Hide();
  Routine Play(FlowState flow);
  // The skipping counterpart of Play: same choice of animation, but set to its last frame at once.
  void PlayEndFrame(FlowState flow);
  void SkipBgAnimation();
  void ShowEffect();
  Routine ShowTrailEffect();
  /// Ends at the target, after `duration`, or when the trail is gone.
  Routine MoveTrailEffect(Vector3 target, float duration);
  void HideTrailEffect();
  void SetAwakingGauge(int level, float rate);
  // Animates the change over `duration` in total, however many levels it spans, and ends at
  // afterLevel and afterRate.
  Routine PlayAwakingGauge(int beforeLevel, float beforeRate, int afterLevel, float afterRate, float duration);
  [[nodiscard]] Vector3 CalRouteCurve(Vector3 start, Vector3 end, float t);
  void DestroyEffect();
  [[nodiscard]] bool IsPlaying() const { return animatorHelper_->IsPlaying(); }
  /// Where the stones of later copies of its hero land.
  [[nodiscard]] Vector3 GaugePosition() const { return awakingGauge_->Object().Position(); }

  [[nodiscard]] static State ConvertState(FlowState flow, bool isItem, int rarity);

 private:
  // The effects are made from templates at run time, so the card removes them itself when it goes.
  void OnDestroy() override { DestroyEffect(); }
  [[nodiscard]] std::string StateName(FlowState flow) const;
  /// How far a flying stone's arc rises, in the space of its position.
  [[nodiscard]] float RouteRise();

  Engine::Ref<Animator> animatorHelper_{this, "animatorHelper"};
  Engine::Ref<Animator> bgAnimatorHelper_{this, "bgAnimatorHelper"};
  Engine::Ref<Engine::SceneObject> animationRoot_{this, "animationRoot"};
  Engine::RefList<Engine::SceneObject> unitBgs_{this, "unitBgs"};
  Engine::RefList<Engine::CanvasGroup> raritieCanvasGroups_{this, "raritieCanvasGroups"};
  Engine::TemplateList rarityEffectTemplates_{this, "rarityEffectTemplates"};
  Engine::Ref<Unit::View::UnitGachaResult> unitImage_{this, "unitImage"};
  Engine::Ref<Item::View::ItemIcon> itemIcon_{this, "itemIcon"};
  Engine::Ref<Engine::SceneObject> itemBg_{this, "itemBg"};
  Engine::Ref<Engine::SceneObject> newIcon_{this, "newIcon"};
  Engine::Ref<Engine::SceneObject> newIconParticle_{this, "newIconParticle"};
  Engine::Ref<Common::View::ContentImage> awakingStoneIcon_{this, "awakingStoneIcon"};
  Engine::Ref<Engine::Label> itemAmount_{this, "itemAmount"};
  Engine::Ref<Engine::Label> awakingPoint_{this, "awakingPoint"};
  Engine::Ref<Engine::Label> awakingStone_{this, "awakingStone"};
  Engine::RefList<Engine::SceneObject> awakingGaugeLevelIcons_{this, "awakingGaugeLevelIcons"};
  Engine::Ref<Engine::ParticleSystem> gaugeParticle_{this, "gaugeParticle"};
  Engine::Ref<Unit::View::SeriesCrestImage> seriesCrest_{this, "seriesCrest"};
  Engine::Ref<Common::View::Gauge> awakingGauge_{this, "awakingGauge"};
  Engine::Ref<Engine::SceneObject> effectRoot_{this, "effectRoot"};
  Engine::TemplateList trailEffectTemplate_{this, "trailEffectTemplate"};
  Engine::Ref<Engine::SceneObject> trailEffectRoot_{this, "trailEffectRoot"};
  App::Sound::ISoundPlayer* sounds_ = nullptr;
  // A copy of the result, so the card does not depend on the lifetime of the roll's list.
  std::optional<Model::GachaItem> item_;
  // The rarity on display, 0 for an item. It differs from the unit's own while a grade-up is still
  // to come.
  int rarity_ = 0;
  // Handles for effects that may already be gone; Get has to be checked for null at each use.
  Engine::Handle<Engine::SceneObject> rarityEffect_;
  Engine::Handle<Engine::SceneObject> trailEffect_;
};

/// Close, and roll again with the same cost.
class GachaResultButtons final : public Engine::Component, public IGachaResultButtonsObservable {
 public:
  // Call this before Show: it decides whether the button to roll again is visible and which cost
  // it sends.
  void Setup(bool isGachaButton, const std::optional<Model::GachaCost>& cost, const Model::UserGachaCost& userCost,
             bool isAdSkip);
  void Show();
  void Hide() { Object().SetActive(false); }
  [[nodiscard]] Stream<> OnShow() const override { return shown_; }
  // The close button's clicks are handed on directly; closing the screen is left to the
  // subscriber.
  [[nodiscard]] Stream<> OnClose() const override { return okButton_->OnClick(); }
  [[nodiscard]] Stream<Model::GachaCost> OnGacha() const override { return gacha_; }

 private:
  void Awake() override;

  Engine::Ref<Engine::Button> okButton_{this, "okButton"};
  Engine::Ref<GachaButton> gachaButton_{this, "gachaButton"};
  // The cost of the roll on display, sent out again when the player rolls once more. It is
  // replaced by each Setup, also when the button is hidden.
  std::optional<Model::GachaCost> gachaCost_;
  Subject<> shown_;
  Subject<Model::GachaCost> gacha_;
};

/// The results of a roll, revealed one by one with close-ups of the best, then the awakenings that duplicates bring.
class GachaResult final : public Engine::Component, public IGachaResultRenderer {
 public:
  // Decides three things: the card's ShowMaxRarity animation, a close-up even for units that are
  // not new, and the review callback.
  static constexpr int MAX_RARITY = 5;

  void Construct(App::Sound::ISoundPlayer& sounds) { sounds_ = &sounds; }
  void Show(const Model::GachaResultPtr& result, bool isSkip, bool isAdSkip,
            std::function<void()> reviewRequestCallback) override;
  void Hide() override;

 private:
  using Slots = std::vector<GachaResultItem*>;

  void Awake() override;
  // The whole reveal, from the first card to the buttons. It runs over many frames, so the skip
  // flags can change at each of its waits.
  Routine Play(Slots slots, Model::GachaResultPtr result, bool isSkip, std::function<void()> reviewRequestCallback);
  Routine WaitCloseUp(const Domain::Unit::Model::UnitPtr& unit, bool isNew, const std::string& line);
  void Skip();
  void LaterSkip();
  [[nodiscard]] static bool Contains(const Model::GachaResult::Targets& targets, const Model::GachaItem* item);

  Engine::RefList<Engine::SceneObject> views_{this, "views"};
  Engine::RefList<GachaResultItem> resultItems_{this, "resultItems"};
  Engine::Ref<Unit::View::UnitAcquireCloseUp> acquireCloseUp_{this, "acquireCloseUp"};
  Engine::Ref<Unit::View::UnitAwakingLevelUp> awakingLevelUp_{this, "awakingLevelUp"};
  Engine::Ref<GachaResultButtons> gachaResultButtons_{this, "gachaResultButtons"};
  Engine::Ref<Animator> gradeUpAnimator_{this, "gradeUpAnimator"};
  Engine::Ref<Engine::Button> skipButton_{this, "skipButton"};
  Engine::Ref<Engine::Button> laterSkipButton_{this, "laterSkipButton"};
  App::Sound::ISoundPlayer* sounds_ = nullptr;
  // Covers the entrance of the cards; isLaterSkip_ covers the awakening steps after it. They are
  // separate, so skipping one part leaves the other to play.
  bool isSkip_ = false;
  bool isLaterSkip_ = false;
  // The slots that hold a result of the current roll, in roll order. It is a member so that both
  // skip handlers can reach them.
  Slots activeResultItems_;
  // Keeps the result at hand for LaterSkip, which does nothing while this is null.
  Model::GachaResultPtr gachaResult_;
  // Renewed by each Show, so every roll's Play starts on a lifetime of its own.
  Lifetime playing_;
};

}  // namespace Vorlan::Presentation::Menu::GachaMenu::View
