#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Json/Json.h"
#include "Domain/User/Model/Announcements.h"

namespace Vorlan::Data::Api::Response {
namespace User {
struct UserUpdate;
}

/// The envelope of every answer. A version of 0 is not given.
struct JsonResponseBase {
  virtual ~JsonResponseBase() = default;

  [[nodiscard]] bool IsSucceeded() const { return Code == 0 || Code == 200; }
  [[nodiscard]] bool IsError() const { return !IsSucceeded(); }
  [[nodiscard]] bool IsChangedMaster(int version) const { return MasterVersionSum != 0 && MasterVersionSum != version; }
  [[nodiscard]] bool IsChangedAssetBundle(int version) const { return AssetBundleVersion != 0 && AssetBundleVersion != version; }
  [[nodiscard]] std::optional<DateTime> GetServerTime() const { return DateTime::TryParse(ServerTime); }

  std::string Message;
  int Code = 0;
  std::string ServerTime;
  std::string FakeTime;
  int MasterVersionSum = 0;
  int AssetBundleVersion = 0;
  std::string MaintenanceTelop;
  std::string FeatureShowUntilVersion;
  std::vector<Domain::User::Model::MissionCleared> MissionCleared;
  std::vector<std::int64_t> NewUnits;
  std::vector<Domain::User::Model::UnitRarity> UnitRarities;
  std::vector<Domain::User::Model::ConvertUnitRarityItem> ConvertUnitRarityItems;
  std::vector<Domain::User::Model::GadgetLevelUp> GadgetLevelUps;
  std::vector<Domain::User::Model::ConvertGadget> ConvertGadgets;
  std::shared_ptr<User::UserUpdate> UserUpdate;
  VORLAN_FIELDS(Message, Code, ServerTime, FakeTime, MasterVersionSum, AssetBundleVersion, MaintenanceTelop,
                FeatureShowUntilVersion, MissionCleared, NewUnits, UnitRarities, ConvertUnitRarityItems, GadgetLevelUps,
                ConvertGadgets, UserUpdate)

  /// The raw text of an answer that could not be read. It may hold secrets: never log it.
  std::optional<std::string> JsonData;
};

/// An answer with a payload. The server may leave `Result` out even of a success.
template <class Payload>
struct ApiResponse : JsonResponseBase {
  using ResponseData = Payload;

  std::optional<Payload> Result;
  VORLAN_DERIVED_FIELDS(JsonResponseBase, Result)
};

}  // namespace Vorlan::Data::Api::Response
