#pragma once

#include <memory>

#include "Core/Lifetime.h"
#include "Core/Reactive/Stream.h"
#include "Domain/InGame/Model/Effect/EffectVfxNames.h"
#include "Domain/InGame/Model/Effect/Guid.h"
#include "Domain/InGame/Model/Fwd.h"
#include "Domain/InGame/Model/SkillFwd.h"
#include "Domain/InGame/Model/Value/PartRate.h"
#include "Domain/Skill/Model/SkillVocabulary.h"

namespace Vorlan::Domain::InGame::Model {

using Skill::Model::EndConditionType;

class EndConditionBase;
class EndConditionProvider;
class EndConditionSeconds;

/// What all effects that a unit can bear have in common. A provider builds the definition, which never runs; a unit's status
/// makes a copy of it, which runs until its end condition ends or the status terminates it. Always held by `shared_ptr`.
class LastingEffect : public IEffectVfxNameGetter, public std::enable_shared_from_this<LastingEffect> {
 public:
  ~LastingEffect() override;

  [[nodiscard]] Model::Guid Guid() const { return guid_; }
  /// Whether one unit may bear several copies of the same definition. If not, a new copy replaces the running one.
  [[nodiscard]] bool IsStackable() const { return isStackable_; }
  /// Whether the icon shows the number of copies; no kind does.
  [[nodiscard]] bool IsStackCountable() const { return false; }
  /// Publishes once when the effect runs out, and not when it is terminated.
  [[nodiscard]] Stream<> OnEnded() const { return ended_; }
  /// Has run out or been terminated.
  [[nodiscard]] bool IsOver() const { return isOver_; }
  /// The end condition if it counts time, else null.
  [[nodiscard]] const Model::EndConditionSeconds* EndConditionSeconds() const;

  void SetEndCondition(std::unique_ptr<EndConditionBase> endCondition);
  /// Ends at once, silently.
  void Terminate();

 protected:
  LastingEffect(Model::Guid guid, bool isStackable);

  /// Gives `copy` this definition's end condition, if it has one, and starts it.
  template <class Effect>
  std::shared_ptr<Effect> Started(std::shared_ptr<Effect> copy, const IEndConditionCountDetector& detector) const {
    static_cast<LastingEffect&>(*copy).StartAsCopyOf(*this, detector);
    return copy;
  }
  /// Publishes `OnEnded`, then terminates.
  void End();

 private:
  void StartAsCopyOf(const LastingEffect& definition, const IEndConditionCountDetector& detector);
  void Release();

  Model::Guid guid_;
  bool isStackable_;
  bool isOver_ = false;
  std::unique_ptr<EndConditionBase> endCondition_;
  Subject<> ended_;
  Lifetime lifetime_;
};

}  // namespace Vorlan::Domain::InGame::Model
