#pragma once

#include <vector>

#include "Domain/UsefulPass/Model/UsefulPass.h"

namespace Vorlan::Domain::UsefulPass::UseCase {

/// The passes that the last login reported.
class IUsefulPassService : public Model::IUsefulPassList {
 public:
  virtual void SetUsefulPassList(std::vector<Model::UsefulPassListModel> passes) = 0;
  [[nodiscard]] virtual std::vector<Model::UsefulPassCellModel> GetUsefulPassCellList() const = 0;
  /// The lines of the expiry notice; only the first call of a run gives any.
  [[nodiscard]] virtual std::vector<Model::PassExpirationModel> GetExpirationModels() = 0;
  /// The extra hero experience, in percent.
  [[nodiscard]] virtual int GetBoostExpMultiple() const = 0;
  [[nodiscard]] virtual bool HasEffect(Model::UsefulPassEffectType type) const = 0;

  [[nodiscard]] bool IsPassReward() const { return HasEffect(Model::UsefulPassEffectType::PassReward); }
  [[nodiscard]] bool IsAdSkip() const { return HasEffect(Model::UsefulPassEffectType::AdSkip); }
  [[nodiscard]] bool IsExpBoost() const { return HasEffect(Model::UsefulPassEffectType::BoostExp); }
};

class IModalUsefulPassRenderable {
 public:
  virtual ~IModalUsefulPassRenderable() = default;
  /// Opens nothing when there is nothing to tell.
  virtual void ShowExpirationPass() = 0;
  virtual void ShowPurchasedPass() = 0;
};

}  // namespace Vorlan::Domain::UsefulPass::UseCase
