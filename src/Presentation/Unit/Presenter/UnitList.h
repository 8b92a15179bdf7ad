#pragma once

#include "Domain/Unit/Model/UnitSort.h"
#include "Domain/Unit/UseCase/UnitPorts.h"
#include "Presentation/Unit/View/UnitList.h"

/// The presenters of the unit list: showing it, answering a pick and sorting it.
namespace Vorlan::inline Core {
class FrameLoop;
}

namespace Vorlan::Presentation::Unit::Presenter {

/// Shows the units that a use case hands it, with the slot's own unit first when it has one.
class UnitList final : public Domain::Unit::UseCase::IUnitListRenderable, public Domain::Unit::UseCase::IUnitListObservable {
 public:
  UnitList(View::IUnitListRenderer& view, const View::IUnitListObservable& events, const FrameLoop& loop)
      : view_(view), events_(events), loop_(loop) {}

  /// The list is readied this many frames after it is asked to be, rather than in the frames that open the screen before it.
  static constexpr int ReadyAfterFrames = 2;

  void Show(const Domain::Unit::Model::UnitList& units) override {
    readying_.Clear();
    view_.ShowUnits(units);
  }
  void Ready(const Domain::Unit::Model::UnitList& units) override;
  void SetRemoveUnit(const Domain::Unit::Model::UnitPtr& unit) override { view_.SetRemoveUnit(unit); }
  void Hide() override { view_.Hide(); }
  [[nodiscard]] Stream<> OnShow() const override { return events_.OnShow(); }
  [[nodiscard]] Stream<> OnHide() const override { return events_.OnHide(); }

 private:
  View::IUnitListRenderer& view_;
  const View::IUnitListObservable& events_;
  const FrameLoop& loop_;
  Lifetime readying_;
};

/// Hands every pick, the remove cell's too, to what the menu does with it.
class UnitButton final : public Subscriber {
 public:
  UnitButton(const View::IUnitSelectObservable& view, Domain::Unit::UseCase::IUnitSelect& select);
};

/// Sorts the list again at each key or order that the player chooses.
class SortButton final : public Domain::Unit::UseCase::ISortButton, public Subscriber {
 public:
  SortButton(Domain::Unit::Model::IUnitSort& sort, Domain::Unit::UseCase::IUnitListRenderable& list, View::ISortRenderer& view,
             const View::ISortObservable& taps);

  void ResetSort() override { view_.Initialize(sort_.SortType(), sort_.OrderType()); }

 private:
  Domain::Unit::Model::IUnitSort& sort_;
  View::ISortRenderer& view_;
};

using IUnitButton = UnitButton;

}  // namespace Vorlan::Presentation::Unit::Presenter
