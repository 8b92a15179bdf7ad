#pragma once

#include "Domain/Load/Model/ConnectionModel.h"

namespace Vorlan::Domain::Load::UseCase {

/// What the connecting screen may show.
class ILoadService {
 public:
  virtual ~ILoadService() = default;
  /// The built-in banners and tips, shuffled.
  [[nodiscard]] virtual Model::ConnectionModels GetDefaultList() const = 0;
  /// The server's banners whose period includes now, like the tips below.
  [[nodiscard]] virtual Model::ConnectionModels GetBannerList() const = 0;
  [[nodiscard]] virtual Model::ConnectionModels GetTipsList() const = 0;
};

}  // namespace Vorlan::Domain::Load::UseCase
