/*
 * Mirrors a stored array in memory: the constructor reads it, lookups scan the copy, and a new
 * entry rewrites the whole array and flushes it.
 */
#include "Domain/User/Model/SeenList.h"

#include <algorithm>
#include <utility>

#include "App/PreferencesUtility.h"

namespace Vorlan::Domain::User::Model {

template <class Entry>
SeenList<Entry>::SeenList(Engine::Preferences& store, std::string key)
    : store_(store), key_(std::move(key)), entries_(App::PreferencesUtility::GetArray<Entry>(store_, key_)) {
  if (store_.GetString(key_).empty()) App::PreferencesUtility::SetArray(store_, key_, entries_);
}

template <class Entry>
bool SeenList<Entry>::Contains(const Entry& entry) const {
  return std::ranges::find(entries_, entry) != entries_.end();
}

template <class Entry>
void SeenList<Entry>::Register(Entry entry) {
  // A known entry returns early, which keeps the list free of duplicates and spares a write.
  if (Contains(entry)) return;
  entries_.push_back(std::move(entry));
  App::PreferencesUtility::SetArray(store_, key_, entries_);
  store_.Save();
}

// The template bodies are in this source file, so another entry type needs its own instantiation
// here to link.
template class SeenList<int>;
template class SeenList<std::string>;

int SeenNewest::Id() const { return store_.GetInt(key_, None); }

void SeenNewest::Register(int id) {
  if (id == Id()) return;
  store_.SetInt(key_, id);
  store_.Save();
}

}  // namespace Vorlan::Domain::User::Model
