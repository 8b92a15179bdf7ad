#pragma once

#include <string_view>
#include <vector>

namespace Vorlan::Data::DataStore::User {
class IUserReflectionData;
}

namespace Vorlan::Data::Api {
namespace Response::User {
struct UserUpdate;
}

/// Carries an answer's user update into the stores that it names.
class UserUpdateReflection {
 public:
  explicit UserUpdateReflection(std::vector<DataStore::User::IUserReflectionData*> stores);

  /// Does all merges before any replacement. A name that no store bears is skipped.
  void Reflection(const Response::User::UserUpdate& update);

  /// Empties every store, for when the player's identity changes.
  void ClearAll();

 private:
  [[nodiscard]] DataStore::User::IUserReflectionData* Find(std::string_view tableName) const;

  std::vector<DataStore::User::IUserReflectionData*> stores_;
};

}  // namespace Vorlan::Data::Api
