#pragma once

#include <set>
#include <string>

#include "Core/Json/JsonValue.h"

namespace Vorlan::Testing {

/// The path of every key in a value, such as "/Result/Units/UnitId". The sandbox and the game share no record, so comparing
/// these shows a key that one of them misspells.
inline std::set<std::string> KeysOf(const Json::Value& value, const std::string& path = {}) {
  std::set<std::string> keys;
  if (value.IsArray()) {
    for (const Json::Value& element : value.AsArray()) keys.merge(KeysOf(element, path));
  } else if (value.IsObject()) {
    for (const auto& [key, member] : value.AsObject()) keys.merge(KeysOf(member, *keys.insert(path + "/" + key).first));
  }
  return keys;
}

}  // namespace Vorlan::Testing
