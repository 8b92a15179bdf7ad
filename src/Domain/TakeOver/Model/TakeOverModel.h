#pragma once

#include <string>

#include "App/Modal/ParametersOf.h"

namespace Vorlan::Domain::TakeOver::Model {

/// What moves an account to another device. Never log the password.
struct TakeOverModel {
  std::string UserId;
  std::string Password;
};

using ModalTakeOverCheckParameters = App::Modal::ParametersOf<"ModalTakeOverCheck", TakeOverModel>;
using ModalTakeOverInputParameters = App::Modal::ParametersOf<"ModalTakeOverInput">;

}  // namespace Vorlan::Domain::TakeOver::Model
