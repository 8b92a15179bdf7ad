#pragma once

#include <map>

#include "Core/Json/JsonValue.h"
#include "Data/Api/Response/JsonResponseBase.h"

namespace Vorlan::Data::Api::Response {

/// A table's version, of which only equality matters, and the group that it is downloaded with.
struct MasterVersionApiResponseVersion {
  std::string Name;
  int Version = 0;
  std::string Group;
  VORLAN_FIELDS(Name, Version, Group)
};

struct MasterVersionApiResponseData {
  std::optional<std::vector<MasterVersionApiResponseVersion>> VersionList;
  VORLAN_FIELDS(VersionList)
};
using MasterVersionApiResponse = ApiResponse<MasterVersionApiResponseData>;

/// The rows of each requested table, under the table's name.
using MasterResponseData = std::map<std::string, Json::Value, std::less<>>;
using MasterApiResponse = ApiResponse<MasterResponseData>;

}  // namespace Vorlan::Data::Api::Response
