/*
 * Keeps typed entries in a preference store that sees only enciphered names and values. Every
 * setter turns its value into text and ends in SetString; the typed getters go through TextOf and
 * GetString and then parse. Look-ups work because the cipher gives the same result for the same
 * name, so a new key or vector makes entries written earlier unfindable.
 */
#include "ZqLibrary/Encyption/EncryptedPreferences.h"

#include <vector>

#include "Core/Log.h"
#include "Core/Text.h"
#include "Engine/Storage/Preferences.h"

namespace Vorlan::ZqLibrary::Encyption {

void EncryptedPreferences::SetString(std::string_view name, std::string_view value) {
  preferences_.SetString(cipher_.EncryptData(name), cipher_.EncryptData(value));
}

void EncryptedPreferences::SetInt(std::string_view name, int value) { SetString(name, fmt::to_string(value)); }

// Written as the shortest decimal that reads back as the same float, so 0.1f is stored as the text
// 0.1.
void EncryptedPreferences::SetFloat(std::string_view name, float value) { SetString(name, fmt::to_string(value)); }

void EncryptedPreferences::SetBool(std::string_view name, bool value) { SetString(name, value ? "True" : "False"); }

// An empty stored text counts as a missing entry and gives the fallback. A value that fails to
// decipher gives none instead, so a caller can tell damage from absence.
std::optional<std::string> EncryptedPreferences::GetString(std::string_view name, std::string_view fallback) const {
  const std::string stored = preferences_.GetString(cipher_.EncryptData(name));
  if (stored.empty()) return std::string(fallback);
  auto deciphered = cipher_.TryDecryptData(stored);
  // The cipher's message alone: it tells what is wrong without naming the entry or showing any of its value.
  if (!deciphered.text) Log::Error("{}", deciphered.failure);
  return std::move(deciphered.text);
}

// TextOf turns a damaged entry into an empty text, which does not parse, so it ends at the
// fallback just as a missing one does.
int EncryptedPreferences::GetInt(std::string_view name, int fallback) const {
  return Text::ParseNumber<int>(TextOf(name)).value_or(fallback);
}

float EncryptedPreferences::GetFloat(std::string_view name, float fallback) const {
  return Text::ParseNumber<float>(TextOf(name)).value_or(fallback);
}

// Only the two words decide, in any case; other text gives the fallback. With a fallback of true,
// "false" gives false and "yes" gives true.
bool EncryptedPreferences::GetBool(std::string_view name, bool fallback) const {
  const std::string text = TextOf(name);
  return Text::EqualsIgnoreCase(text, "True") || (fallback && !Text::EqualsIgnoreCase(text, "False"));
}

void EncryptedPreferences::DeleteKey(std::string_view name) { preferences_.DeleteKey(cipher_.EncryptData(name)); }

void EncryptedPreferences::DeleteAll() { preferences_.DeleteAll(); }

void EncryptedPreferences::Save() { preferences_.Save(); }

// The store knows its entries by enciphered name alone, so questions about them must use the same
// form that SetString wrote.
std::vector<std::string> EncryptedPreferences::KeysOf(std::initializer_list<std::string_view> names) const {
  std::vector<std::string> keys;
  for (const std::string_view name : names) keys.push_back(cipher_.EncryptData(name));
  return keys;
}

bool EncryptedPreferences::IsSaving(std::initializer_list<std::string_view> names) {
  return preferences_.IsSaving(KeysOf(names));
}

bool EncryptedPreferences::HasFailedToSave(std::initializer_list<std::string_view> names) {
  return preferences_.HasFailedToSave(KeysOf(names));
}

}  // namespace Vorlan::ZqLibrary::Encyption
