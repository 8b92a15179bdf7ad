/*
 * Names the renderables of the unit modals and declares displayers that open such modals. Where
 * the caller already holds the content, a plain `Displayer` is enough; displayers that start from
 * an id or a unison derive from `LookUpDisplayer`, ask the unit service and forward its answer.
 * Two classes also listen to streams: one opens the detail of the units it receives, the other
 * hands tapped unisons to `UnisonUnitListDisplayer`.
 */
#pragma once

#include <cstdint>

#include "Domain/Unit/Model/UnitParameters.h"
#include "Domain/Unit/UseCase/UnitPorts.h"

namespace Vorlan::Domain::Unit::UseCase {

using IEnemyListRenderable = App::Modal::IRenderable<Model::EnemyListParameters>;
using IModalArousalInfoRendarable = App::Modal::IRenderable<Model::ModalArousalInfoParameters>;
using IModalConversionAwakingStoneRenderable = App::Modal::IRenderable<Model::ModalConversionAwakingStoneParameters>;
using IModalUnitAcquireCloseUpRenderable = App::Modal::IRenderable<Model::ModalUnitAcquireCloseUpParameters>;
using IModalUnitAwakingLevelUpCloseUpRenderable = App::Modal::IRenderable<Model::ModalUnitAwakingLevelUpCloseUpParameters>;
using IModalUnitAwakingLevelUpRenderable = App::Modal::IRenderable<Model::ModalUnitAwakingLevelUpParameters>;
using IModalUnitClassInfoRenderable = App::Modal::IRenderable<Model::ModalUnitClassInfoParameters>;
using IModalUnitSkillInfoRenderable = App::Modal::IRenderable<Model::ModalUnitSkillInfoParameters>;
using IModalUnitSpecialSkillInfoRenderable = App::Modal::IRenderable<Model::ModalUnitSpecialSkillInfoParameters>;
using IUnisonUnitListRenderable = App::Modal::IRenderable<Model::ModalUnisonUnitListParameters>;
using IUnitDetailRenderable = App::Modal::IRenderable<Model::UnitDetailParameters>;
using IUnitVisualRenderable = App::Modal::IRenderable<Model::UnitVisualParameters>;

using EnemyListDisplayer = App::Modal::Displayer<Model::EnemyListParameters>;
using UnitVisualDisplayer = App::Modal::Displayer<Model::UnitVisualParameters>;

/// Opens a unit's detail when asked to, and whenever a unit's icon is tapped. No unit opens nothing.
class UnitDetailDisplayer final : public Subscriber {
 public:
  // Both observables serve only to subscribe during construction; the renderable goes on to
  // `modal_`.
  UnitDetailDisplayer(IUnitDetailRenderable& renderable, const IUnitObservable& units, const IUnitItemObservable& items);

  // The subscriptions end here too, so a direct call and a tap take the same path, null check
  // included.
  void Do(const Model::UnitPtr& unit, bool isShowMaxReinforceText = false);

 private:
  App::Modal::Displayer<Model::UnitDetailParameters> modal_;
};

/// Base of the displayers that look up what their modal shows. When there is nothing to show, they log it and open nothing.
template <class Parameters>
class LookUpDisplayer {
 public:
  // The derived displayers inherit this constructor, so they all take the service first and the
  // renderable second.
  LookUpDisplayer(const IUnitService& units, App::Modal::IRenderable<Parameters>& renderable)
      : units_(units), modal_(renderable) {}

 protected:
  // Only a reference is kept, so the service must outlive the displayer.
  const IUnitService& units_;
  App::Modal::Displayer<Parameters> modal_;
};

struct UnisonUnitListDisplayer final : LookUpDisplayer<Model::ModalUnisonUnitListParameters> {
  using LookUpDisplayer::LookUpDisplayer;
  // Uses nothing of the unison but its id; the units come from the service, owned or not.
  void Do(const Model::Unison& unison);
};

struct UnitArousalInfoDisplayer final : LookUpDisplayer<Model::ModalArousalInfoParameters> {
  using LookUpDisplayer::LookUpDisplayer;
  // The list has one unit per rarity, so rarities 1 to 5 give five entries.
  void Do(std::int64_t unitId);
};

struct UnitClassInfoDisplayer final : LookUpDisplayer<Model::ModalUnitClassInfoParameters> {
  using LookUpDisplayer::LookUpDisplayer;
  // The rarity goes into the lookup beside the id, and the answer holds one status per class
  // level.
  void Do(std::int64_t unitId, int rarity);
};

struct UnitSkillInfoDisplayer final : LookUpDisplayer<Model::ModalUnitSkillInfoParameters> {
  using LookUpDisplayer::LookUpDisplayer;
  /// Throws for a number that is no skill type.
  void Do(std::int64_t unitId, Model::SkillType unitSkillType);
};

struct UnitSpecialSkillInfoDisplayer final : LookUpDisplayer<Model::ModalUnitSpecialSkillInfoParameters> {
  using LookUpDisplayer::LookUpDisplayer;
  // A special skill is compared by rarity rather than by skill level, so this uses another lookup
  // than `UnitSkillInfoDisplayer` and needs no skill type.
  void Do(std::int64_t unitId);
};

/// Opens the units of each unison that the player taps in a unit's detail.
class UnisonUnitListObserver final : public Subscriber {
 public:
  // The callback holds a reference to the displayer, so the displayer must outlive the
  // subscription, which is tied to `lifetime_`.
  UnisonUnitListObserver(UnisonUnitListDisplayer& displayer, const IUnitDetailUnisonInfoObservable& detail) {
    detail.OnUnisonInfo().Subscribe(lifetime_, [&displayer](const Model::UnisonPtr& unison) { displayer.Do(*unison); });
  }
};

using IEnemyListDisplayer = EnemyListDisplayer;
using IUnisonUnitListDisplayer = UnisonUnitListDisplayer;
using IUnisonUnitListObserver = UnisonUnitListObserver;
using IUnitArousalInfoDisplayer = UnitArousalInfoDisplayer;
using IUnitClassInfoDisplayer = UnitClassInfoDisplayer;
using IUnitDetailDisplayer = UnitDetailDisplayer;
using IUnitSkillInfoDisplayer = UnitSkillInfoDisplayer;
using IUnitSpecialSkillInfoDisplayer = UnitSpecialSkillInfoDisplayer;
using IUnitVisualDisplayer = UnitVisualDisplayer;

}  // namespace Vorlan::Domain::Unit::UseCase
