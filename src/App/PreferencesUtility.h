#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Core/Json/Json.h"
#include "Core/Log.h"
#include "Engine/Storage/Preferences.h"

namespace Vorlan::App::PreferencesUtility {

// Records and arrays as JSON texts in the preference store. Nothing here flushes the store.

/// The stored form of an array.
template <class T>
struct ArrayWrap {
  std::vector<T> array;
  VORLAN_FIELDS(array)
};

template <class T>
void SetObject(Engine::Preferences& store, std::string_view key, const T& value) {
  store.SetString(key, Json::Write(value));
}

/// Gives `fallback` when nothing is stored, and also, with a warning, when the text is damaged.
template <class T>
T GetObject(const Engine::Preferences& store, std::string_view key, T fallback = {}) {
  const std::string text = store.GetString(key);
  if (text.empty()) return fallback;
  if (auto value = Json::TryParse<T>(text)) return std::move(*value);
  Log::Warning("The preference {} is damaged and is ignored.", key);
  return fallback;
}

template <class T>
void SetArray(Engine::Preferences& store, std::string_view key, std::vector<T> array) {
  SetObject(store, key, ArrayWrap<T>{std::move(array)});
}

template <class T>
std::vector<T> GetArray(const Engine::Preferences& store, std::string_view key, std::vector<T> fallback = {}) {
  return GetObject(store, key, ArrayWrap<T>{std::move(fallback)}).array;
}

/// Sets the flag under `key`, and tells whether it was set before.
inline bool TestAndSet(Engine::Preferences& store, std::string_view key) {
  const bool wasSet = store.GetInt(key) == 1;
  if (!wasSet) store.SetInt(key, 1);
  return wasSet;
}

}  // namespace Vorlan::App::PreferencesUtility
