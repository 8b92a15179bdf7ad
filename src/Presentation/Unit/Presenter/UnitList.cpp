/*
 * Passes units to the list view, picks to the use case, and sort choices to the sort model, whose
 * resulting units are shown again.
 */
#include "Presentation/Unit/Presenter/UnitList.h"

#include "Core/FrameLoop.h"

namespace Vorlan::Presentation::Unit::Presenter {

using Domain::Unit::Model::UnitPtr;

void UnitList::Ready(const Domain::Unit::Model::UnitList& units) {
  // A second Ready within the waiting frames replaces the first, so only the latest list reaches
  // the view. The units are captured by value because the caller's list may be gone by then.
  readying_.Clear();
  loop_.After(ReadyAfterFrames).Subscribe(readying_, [this, units] { view_.Ready(units); });
}

UnitButton::UnitButton(const View::IUnitSelectObservable& view, Domain::Unit::UseCase::IUnitSelect& select) {
  const auto pick = [&select](const UnitPtr& unit) { select.Do(unit); };
  view.OnSelect().Subscribe(lifetime_, pick);
  view.OnRemove().Subscribe(lifetime_, pick);
}

SortButton::SortButton(Domain::Unit::Model::IUnitSort& sort, Domain::Unit::UseCase::IUnitListRenderable& list,
                       View::ISortRenderer& view, const View::ISortObservable& taps)
    : sort_(sort), view_(view) {
  taps.OnSort().Subscribe(lifetime_,
                          [this, &list](Domain::Unit::Model::SortType type) { list.Show(sort_.SetSortType(type).GetUnits()); });
  taps.OnOrder().Subscribe(lifetime_,
                           [this, &list](Domain::OrderType order) { list.Show(sort_.SetOrderType(order).GetUnits()); });
  // The view starts out with the model's current key and order, before any tap.
  ResetSort();
}

}  // namespace Vorlan::Presentation::Unit::Presenter
