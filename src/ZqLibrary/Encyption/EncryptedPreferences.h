#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "ZqLibrary/Encyption/Encrypt.h"

namespace Vorlan::Engine {
class Preferences;
}

namespace Vorlan::ZqLibrary::Encyption {

/// Entries of the preference store whose names and values are both enciphered. A number or flag that is missing or cannot be read
/// gives the caller's default.
class EncryptedPreferences {
 public:
  EncryptedPreferences(Engine::Preferences& preferences, Encrypt cipher)
      : preferences_(preferences), cipher_(std::move(cipher)) {}

  void SetKeyIv(std::string_view key, std::string_view iv) { cipher_ = Encrypt(key, iv); }

  void SetString(std::string_view name, std::string_view value);
  void SetInt(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  void SetBool(std::string_view name, bool value);

  /// None, with an error log, for a value that does not decipher.
  [[nodiscard]] std::optional<std::string> GetString(std::string_view name, std::string_view fallback) const;
  [[nodiscard]] int GetInt(std::string_view name, int fallback) const;
  [[nodiscard]] float GetFloat(std::string_view name, float fallback) const;
  [[nodiscard]] bool GetBool(std::string_view name, bool fallback) const;

  void DeleteKey(std::string_view name);
  /// Empties the whole store, its plain entries too.
  void DeleteAll();
  void Save();
  /// Saves what changed, and answers whether the entries `names` are still on their way to the disk: see
  /// `Preferences::IsSaving`.
  [[nodiscard]] bool IsSaving(std::initializer_list<std::string_view> names);
  /// Whether the last write of the entries `names` failed: see `Preferences::HasFailedToSave`.
  [[nodiscard]] bool HasFailedToSave(std::initializer_list<std::string_view> names);

 private:
  [[nodiscard]] std::string TextOf(std::string_view name) const { return GetString(name, "").value_or(""); }
  [[nodiscard]] std::vector<std::string> KeysOf(std::initializer_list<std::string_view> names) const;

  Engine::Preferences& preferences_;
  Encrypt cipher_;
};

}  // namespace Vorlan::ZqLibrary::Encyption
