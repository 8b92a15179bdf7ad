#pragma once

#include <string>

namespace Vorlan::Domain::Apps::Model {

/// A forbidden word, as a regular expression, and what replaces it; "$1" there is the first group.
struct NgWord {
  std::string TargetStr;
  std::string ChangeStr;
};

}  // namespace Vorlan::Domain::Apps::Model
