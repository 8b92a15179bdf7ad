/*
 * Derives answers from the stored passes: the expirations to show, the summed experience boost and
 * whether some effect is present.
 */
#include "Data/Repository/Shop/UsefulPassRepository.h"

#include <algorithm>
#include <utility>

namespace Vorlan::Data::Repository {

namespace Model = Domain::UsefulPass::Model;

std::vector<Model::PassExpirationModel> UsefulPassRepository::GetExpirationModels() {
  // `exchange` sets the flag and yields its old value, so the first call alone gets past this
  // line, even if its list turns out empty.
  if (std::exchange(isShowedExpirationPass_, true)) return {};
  return translation_.GetPassExpirationList(passes_);
}

int UsefulPassRepository::GetBoostExpMultiple() const {
  std::int64_t perTenThousand = 0;
  for (const auto& pass : passes_) {
    for (const auto& effect : pass.Effect) {
      if (effect.EffectType == Model::UsefulPassEffectType::BoostExp) perTenThousand += effect.EffectValue;
    }
  }
  // Dividing after the sum keeps the fractions: two effects of 150 give 300 / 100 = 3, where
  // dividing each first would give 2.
  return static_cast<int>(perTenThousand / 100);
}

bool UsefulPassRepository::HasEffect(Model::UsefulPassEffectType type) const {
  return std::ranges::any_of(passes_, [type](const auto& pass) {
    return std::ranges::count(pass.Effect, type, &Model::UsefulPassEffect::EffectType) > 0;
  });
}

}  // namespace Vorlan::Data::Repository
