#pragma once

#include <deque>

#include "Domain/Gadget/Model/Gadget.h"
#include "Domain/Unit/Model/UnitRecords.h"

namespace Vorlan::Domain::Notification::UseCase {

/// The pop-ups of one kind that are still to be seen. The project container owns one of each kind.
template <class Item>
class PopUpQueue {
 public:
  /// Of those that wait and the one on screen.
  [[nodiscard]] int Count() const { return static_cast<int>(items_.size()); }
  /// While it is off it still fills, and holds back the later kinds too. A pop-up on screen stays.
  [[nodiscard]] bool IsActive() const { return isActive_; }
  void SetIsActive(bool isActive) { isActive_ = isActive; }

 private:
  friend class PopUpDisplayer;

  std::deque<Item> items_;
  bool isActive_ = true;
};

// In the order in which they are shown.
using IUnitNewGetNotificationDisplayer = PopUpQueue<Unit::Model::NewUnit>;
using IUnitAwakingLevelUpNotificationDisplayer = PopUpQueue<Unit::Model::UnitAwakingLevelUp>;
using IUnitConvertAwakingStoneDisplayer = PopUpQueue<Unit::Model::UnitAwakingConvertItem>;
using IGadgetAwakingLevelUpNotificationDisplayer = PopUpQueue<Gadget::Model::GadgetLevelUp>;
using IGadgetConversionNotificationDisplayer = PopUpQueue<Gadget::Model::ConvertGadget>;

/// Lets the tutorial announce the unit that it grants, which no answer of the server does.
class IUnitNewGetNotificationTutorial {
 public:
  virtual ~IUnitNewGetNotificationTutorial() = default;
  /// Does nothing for a unit that is queued already, or that the player does not own.
  virtual void AddNewUnitId(std::int64_t newUnitId) = 0;
};

}  // namespace Vorlan::Domain::Notification::UseCase
