#pragma once

#include <string>
#include <vector>

#include "App/Modal/ParametersOf.h"
#include "Domain/UsefulPass/Model/UsefulPassEffect.h"

namespace Vorlan::Domain::UsefulPass::Model {

struct UsefulPassEffectDetailModel {
  UsefulPassEffectType Type{};
  std::string Description;
  std::string ImageName;
};

/// A row of the list of owned passes.
struct UsefulPassCellModel {
  std::string Title;
  int UsefulPassId = 0;
  /// The time left, in words.
  std::string EndDate;
  std::string ImageName;
  std::vector<UsefulPassEffectDetailModel> EffectDetails;
};

/// A line of the notice about passes that have ended or soon will.
struct PassExpirationModel {
  std::string PassName;
  std::string ExpirationDate;
  std::vector<std::string> Effects;

  bool operator==(const PassExpirationModel&) const = default;
};

struct ExpirationNotice {
  std::vector<PassExpirationModel> Description;
};
using ModalExpirationPassParameters = App::Modal::ParametersOf<"UsefulPass/ModalExpirationPass", ExpirationNotice>;

struct PurchasedPasses {
  std::vector<UsefulPassCellModel> Models;
};
using ModalPurchasedPassListParameters = App::Modal::ParametersOf<"UsefulPass/ModalPurchasedPassList", PurchasedPasses>;

struct PassDetail {
  std::vector<UsefulPassEffectDetailModel> Models;
  std::string Title;
};
using ModalPassDetailParameters = App::Modal::ParametersOf<"UsefulPass/ModalPassDetail", PassDetail>;

}  // namespace Vorlan::Domain::UsefulPass::Model
