#pragma once

#include <vector>

#include "Core/Callback.h"
#include "Domain/Team/Model/GadgetReplaceConfirmParameters.h"
#include "Domain/Team/Model/TeamAutoEdit.h"
#include "Domain/Team/Model/Teams.h"
#include "Domain/Team/Model/UnitsReplacement.h"
#include "Domain/Unit/Model/Unison.h"

namespace Vorlan::Domain::Team::UseCase {

class ITeamService {
 public:
  virtual ~ITeamService() = default;
  /// The teams as the server last reported them, built anew.
  [[nodiscard]] virtual Model::TeamsPtr RequestGetTeams() const = 0;
  virtual void RequestUpdateTeam(Lifetime& lifetime, const Model::Team& team, Completion<> succeeded, Completion<> failed) = 0;
  /// Every unison that a member has, with the members that have it.
  [[nodiscard]] virtual std::vector<Unit::Model::UnisonUnits> RequestGetUnisonUnitsList(const Model::Team& team) const = 0;
};

/// The team screen.
class ITeamRenderable {
 public:
  /// Keeps the quest that the screen has, if any.
  static constexpr int NoQuestType = -1;

  virtual ~ITeamRenderable() = default;
  virtual void Show(bool isInitialize, int currentTeamIndex, int currentQuestType) = 0;
  virtual void Hide() = 0;

  /// Shows the team again after an edit.
  void Refresh() { Show(false, 0, NoQuestType); }
};

/// The comparison of a slot's unit with the one picked for it.
class IUnitReplacementRenderable {
 public:
  virtual ~IUnitReplacementRenderable() = default;
  virtual void Show(const Model::IUnitsReplacement& replacement) = 0;
  virtual void Hide() = 0;
};

/// The gadgets that one unit carries.
class IGadgetEquipRenderable {
 public:
  virtual ~IGadgetEquipRenderable() = default;
  virtual void Show(const Model::UnitPtr& unit, const Model::SlotPtr& slot) = 0;
  virtual void Hide() = 0;
};

class IGadgetEquipObservable {
 public:
  virtual ~IGadgetEquipObservable() = default;
  [[nodiscard]] virtual Stream<> OnShow() const = 0;
  [[nodiscard]] virtual Stream<> OnHide() const = 0;
};

/// The list from which the player picks a gadget.
class IGadgetListRenderable {
 public:
  virtual ~IGadgetListRenderable() = default;
  /// Opens the list; the team's slots tell who carries what.
  virtual void Show(const std::vector<Model::SlotPtr>& slots) = 0;
  virtual void Show(const Model::GadgetList& gadgets) = 0;
  /// The place that the pick goes to.
  virtual void SetSlot(const Model::SlotPtr& slot, const Model::GadgetSlotPtr& gadgetSlot) = 0;
  virtual void Hide() = 0;
};

class IGadgetListObservable {
 public:
  virtual ~IGadgetListObservable() = default;
  [[nodiscard]] virtual Stream<> OnShow() const = 0;
  [[nodiscard]] virtual Stream<> OnHide() const = 0;
};

using IAutoEditRenderable = App::Modal::IRenderable<Model::AutoEditParameters>;
using IGadgetReplaceConfirmRenderable = App::Modal::IRenderable<Model::GadgetReplaceConfirmParameters>;

}  // namespace Vorlan::Domain::Team::UseCase
