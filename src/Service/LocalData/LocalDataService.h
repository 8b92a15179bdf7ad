/*
 * Forwards pending notices about units, awakenings and gadgets from a repository to the interface
 * that the pop-ups use. Each kind of notice pairs a Has check with a getter for the whole list,
 * and new units can also be fetched singly by id. The service stores nothing, so what a later call
 * returns depends on the repository alone.
 */
#pragma once

#include "Data/Repository/Player/LocalDataRepository.h"
#include "Domain/Unit/UseCase/UnitPorts.h"

namespace Vorlan::Service::LocalData {

namespace Model = Domain::Unit::Model;

/// Hands the pop-ups what the last answers announced.
class LocalDataService final : public Domain::Unit::UseCase::ILocalDataService {
 public:
  explicit LocalDataService(Data::Repository::LocalDataRepository& notices) : notices_(notices) {}

  [[nodiscard]] bool HasNewUnits() const override { return notices_.HasNewUnits(); }
  // The list getters are non-const while the Has checks are const, so treat fetching a list as an
  // operation that may change the notices: check first, then fetch once and keep the result.
  std::vector<Model::NewUnit> GetNewUnits() override { return notices_.GetNewUnits(); }
  [[nodiscard]] Model::NewUnit GetNewUnit(std::int64_t unitId) const override { return notices_.GetNewUnit(unitId); }
  [[nodiscard]] bool HasUnitAwakingConvertItems() const override { return notices_.HasUnitAwakingConvertItems(); }
  std::vector<Model::UnitAwakingConvertItem> GetUnitAwakingConvertItems() override {
    return notices_.GetUnitAwakingConvertItems();
  }
  [[nodiscard]] bool HasUnitAwakingLevelUps() const override { return notices_.HasUnitAwakingLevelUps(); }
  std::vector<Model::UnitAwakingLevelUp> GetUnitAwakingLevelUps() override { return notices_.GetUnitAwakingLevelUps(); }
  [[nodiscard]] bool HasGadgetLevelUps() const override { return notices_.HasGadgetLevelUps(); }
  std::vector<Domain::Gadget::Model::GadgetLevelUp> GetGadgetLevelUps() override { return notices_.GetGadgetLevelUps(); }
  [[nodiscard]] bool HasConvertGadgets() const override { return notices_.HasConvertGadgets(); }
  std::vector<Domain::Gadget::Model::ConvertGadget> GetConvertGadgets() override { return notices_.GetConvertGadgets(); }

 private:
  // Non-const because the list getters above need a repository that they may modify.
  Data::Repository::LocalDataRepository& notices_;
};

}  // namespace Vorlan::Service::LocalData
