#pragma once

#include "App/Modal/Parameters.h"

namespace Vorlan::Domain::AdReward::Model {

/// Opens the notice that an advert is loading.
struct AdRewardWaitParameters final : App::Modal::Parameters {
  [[nodiscard]] std::string PrefabName() const override { return "Prefabs/App/Modal/AdReward/ModalAdRewardWait"; }
};

/// Opens the notice that no advert can be shown.
struct AdRewardFailedParameters final : App::Modal::Parameters {
  [[nodiscard]] std::string PrefabName() const override { return "Prefabs/App/Modal/AdReward/ModalAdRewardFailed"; }
};

}  // namespace Vorlan::Domain::AdReward::Model
