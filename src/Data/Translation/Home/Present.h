#pragma once

#include <optional>

#include "Data/Api/Response/HomeResponses.h"
#include "Data/Translation/Item/Reward.h"
#include "Domain/Menu/HomeMenu/Model/Present.h"

namespace Vorlan::Data::Translation {

namespace HomeModel = Domain::Menu::HomeMenu::Model;

/// Pages of the present box. A present of an unknown item is left out, and one without a readable creation date throws.
class Present {
 public:
  explicit Present(const Reward& rewards) : rewards_(rewards) {}

  [[nodiscard]] HomeModel::Presents TranslatePresents(HomeModel::PresentBoxTabType tab,
                                                      const Api::Response::PresentListData& data) const;
  [[nodiscard]] HomeModel::Presents TranslateReceipt(const Api::Response::PresentReceiveData& data) const;

 private:
  [[nodiscard]] std::optional<HomeModel::Present> TranslatePresent(const Api::Response::PresentEntry& entry) const;

  const Reward& rewards_;
};

}  // namespace Vorlan::Data::Translation
