#pragma once

#include <vector>

#include "Core/Record.h"
#include "Domain/InGame/Model/Value/UnitVocabulary.h"

namespace Vorlan::Domain::Map::Model {

/// What the stage detail tells of a battle map: a data asset of the content, named like the map's picture, under
/// "DataAssets/MapInformation/".
struct MapInformation {
  /// How many lines of defence the map has.
  int DefenseLineCount = 0;
  /// The attributes of its placement points; entries of no attribute are ignored.
  std::vector<InGame::Model::UnitAttribute> UnitAttributes;
  VORLAN_FIELDS(DefenseLineCount, UnitAttributes)
};

}  // namespace Vorlan::Domain::Map::Model
