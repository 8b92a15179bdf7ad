#pragma once

#include <string>
#include <vector>

namespace Vorlan::Domain::Load::Model {

/// A banner or a tip in the rotation of the connecting screen.
struct ConnectionModel {
  std::string Title;
  std::string Description;
  /// Only a banner has one.
  std::string ImageName;
  bool IsBanner = false;
  /// Built into the app, so it needs no download.
  bool IsDefault = false;
  int Weight = 1;
};
using IConnectionModel = ConnectionModel;
using ConnectionModels = std::vector<ConnectionModel>;

ConnectionModels DefaultBannerModels();
ConnectionModels DefaultTipsModels();

}  // namespace Vorlan::Domain::Load::Model
