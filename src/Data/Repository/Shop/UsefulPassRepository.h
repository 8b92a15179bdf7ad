/*
 * Keeps the player's passes in memory and answers from them. `SetUsefulPassList` has to run first,
 * since until then the list is empty and the cells, the boost and the effects are derived from
 * nothing.
 */
#pragma once

#include <vector>

#include "Data/Translation/Shop/UsefulPass.h"
#include "Domain/UsefulPass/UseCase/UsefulPassPorts.h"

namespace Vorlan::Data::Repository {

/// Holds the owned passes from one login to the next.
class UsefulPassRepository final : public Domain::UsefulPass::UseCase::IUsefulPassService {
 public:
  using Passes = Translation::UsefulPass::Passes;

  explicit UsefulPassRepository(const Translation::UsefulPass& translation) : translation_(translation) {}

  [[nodiscard]] Passes GetUsefulPassList() const override { return passes_; }
  // Replaces the whole list and leaves `isShowedExpirationPass_` as it is, so new passes do not
  // bring the expirations back.
  void SetUsefulPassList(Passes passes) override { passes_ = std::move(passes); }
  [[nodiscard]] std::vector<Translation::PassModel::UsefulPassCellModel> GetUsefulPassCellList() const override {
    return translation_.GetUsefulPassCellList(passes_);
  }
  [[nodiscard]] std::vector<Translation::PassModel::PassExpirationModel> GetExpirationModels() override;
  [[nodiscard]] int GetBoostExpMultiple() const override;
  [[nodiscard]] bool HasEffect(Translation::PassModel::UsefulPassEffectType type) const override;

 private:
  const Translation::UsefulPass& translation_;
  Passes passes_;
  // Set by the first `GetExpirationModels` and not reset in this class.
  bool isShowedExpirationPass_ = false;
};

}  // namespace Vorlan::Data::Repository
