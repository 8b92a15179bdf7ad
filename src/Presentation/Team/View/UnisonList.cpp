/*
 * Shows the activated unisons by rebuilding them from templates: each update destroys the views of
 * the last one, makes a view per activated entry, and lets that view fill in its texts and add its
 * members' icons.
 */
#include "Presentation/Team/View/UnisonList.h"

#include <algorithm>

#include "Core/Format.h"
#include "Core/Log.h"
#include "Core/Text.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Ui/Image.h"

namespace Vorlan::Presentation::Team::View {

VORLAN_COMPONENT_AS(Unison, "TeamUnison");
VORLAN_COMPONENT(UnisonList);

void Unison::SetUnison(const Domain::Unit::Model::UnisonUnits& unisonUnits) {
  // The first unit's own unison with the same ID takes the place of the entry's, so the texts come
  // from that unit; without a match the entry's unison stays.
  Domain::Unit::Model::UnisonPtr unison = unisonUnits.Unison;
  if (!unisonUnits.UnitList.empty() && unisonUnits.UnitList.front().Unit && unisonUnits.Unison) {
    for (const auto& own : unisonUnits.UnitList.front().Unit->Unisons().UnisonList) {
      if (own && own->UnisonId() == unisonUnits.Unison->UnisonId()) unison = own;
    }
  }
  if (unison) {
    nameText_->SetText(unison->Name());
    conditionText_->SetText(unison->Condition());
    detailText_->SetText(unison->Detail());
  }
  // Icons are only appended, so a second call on the same view would show the members twice.
  for (const auto& member : unisonUnits.UnitList)
    unitIcon_->Instantiate<Unit::View::UnisonUnitIcon>(*content_).SetUnit(member.Unit);
}

void UnisonList::SetUnisonList(const std::vector<Domain::Unit::Model::UnisonUnits>& list) {
  if (scroll_) scroll_->SetNormalizedPosition({0, 1});
  for (const auto& shown : unisons_) {
    if (shown) shown->Object().Destroy();
  }
  unisons_.clear();
  for (const auto& entry : list) {
    if (!entry.IsActivated) continue;
    auto& view = unison_->Instantiate<Unison>(*content_);
    view.SetUnison(entry);
    unisons_.emplace_back(view);
  }
  // Skipped entries do not count: three entries with none activated still show the empty text.
  if (emptyText_) emptyText_->SetActive(unisons_.empty());
}

}  // namespace Vorlan::Presentation::Team::View
