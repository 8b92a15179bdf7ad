#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "App/ScrollRect/ItemList.h"
#include "Core/Reactive/Stream.h"
#include "Domain/Unit/Model/Unit.h"

namespace Vorlan::Domain::Unit::Model {

using UnisonPtr = std::shared_ptr<Unison>;

/// A bonus that a group of units shares once enough of them come together. Always held by a `UnisonPtr`.
class Unison : public std::enable_shared_from_this<Unison> {
 public:
  Unison(int unisonId, int conditionValue, std::string name, std::string detail, std::string condition)
      : unisonId_(unisonId),
        conditionValue_(conditionValue),
        name_(std::move(name)),
        detail_(std::move(detail)),
        condition_(std::move(condition)) {}

  [[nodiscard]] int UnisonId() const { return unisonId_; }
  /// How many of its units it takes.
  [[nodiscard]] int ConditionValue() const { return conditionValue_; }
  [[nodiscard]] const std::string& Name() const { return name_; }
  [[nodiscard]] const std::string& Detail() const { return detail_; }
  [[nodiscard]] const std::string& Condition() const { return condition_; }

  [[nodiscard]] Stream<UnisonPtr> OnClick() const { return clicked_; }
  void OnSelect() { clicked_.OnNext(shared_from_this()); }

 private:
  int unisonId_;
  int conditionValue_;
  std::string name_;
  std::string detail_;
  std::string condition_;
  Subject<UnisonPtr> clicked_;
};

/// One of the units that share a unison.
struct UnisonUnit {
  UnitPtr Unit;
  bool HasUnit = false;
};

using UnisonUnitListScrollItem = App::ScrollRect::ItemList<UnisonUnit>;

/// A unison with all the units that share it.
struct UnisonUnits {
  /// Looks the unison up among those of the first unit. Logs an error and gives none when it is not there.
  static std::optional<UnisonUnits> Create(int unisonId, std::vector<UnisonUnit> units);

  UnisonPtr Unison;
  std::vector<UnisonUnit> UnitList;
  /// The player owns enough of the units.
  bool IsActivated = false;
};

}  // namespace Vorlan::Domain::Unit::Model
