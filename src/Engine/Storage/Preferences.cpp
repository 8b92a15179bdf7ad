#include "Engine/Storage/Preferences.h"

#include <algorithm>
#include <optional>

#include "Core/Json/Json.h"
#include "Core/Log.h"
#include "Engine/Storage/Files.h"

namespace Vorlan::Engine {
namespace {

/// How long what must be on the disk before it goes on waits for it there.
constexpr std::chrono::seconds SavePatience(5);

struct StoredPreferences {
  std::map<std::string, int> ints;
  std::map<std::string, float> floats;
  std::map<std::string, std::string> texts;
  VORLAN_FIELDS(ints, floats, texts)

  void Add(const std::string& key, int value) { ints[key] = value; }
  void Add(const std::string& key, float value) { floats[key] = value; }
  void Add(const std::string& key, const std::string& value) { texts[key] = value; }
};

/// An earlier damaged file may be the only copy of an account, so none is ever replaced.
std::filesystem::path KeepAside(const std::filesystem::path& file) {
  std::filesystem::path aside = file.string() + ".damaged";
  for (int number = 2; Files::Exists(aside); ++number) aside = fmt::format("{}.damaged{}", file.string(), number);
  std::error_code error;
  std::filesystem::rename(file, aside, error);
  return error ? file : aside;
}

/// What one of the two copies holds, and its bytes: none when it is missing or damaged. A damaged one is logged and kept aside.
std::optional<std::pair<StoredPreferences, std::string>> Load(const std::filesystem::path& file, bool& isDamaged) {
  try {
    auto bytes = Files::Read(file);
    if (!bytes) return std::nullopt;
    return std::pair(Json::Parse<StoredPreferences>(*bytes), std::move(*bytes));
  } catch (const std::exception& error) {
    isDamaged = true;
    Log::Error("The preferences are damaged ({}) and were kept as {}", error.what(), KeepAside(file).string());
    return std::nullopt;
  }
}

std::optional<std::string> ReadOrNone(const std::filesystem::path& file) {
  try {
    return Files::Read(file);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)), copy_(file_.string() + ".backup") {
  bool isDamaged = false;
  auto loaded = Load(file_, isDamaged);
  if (loaded) {
    // A copy that is missing, from before copies were kept, or spoilt is made whole with the next save.
    isChanged_ = ReadOrNone(copy_) != loaded->second;
  } else {
    // Only a damaged disk or a hand spoils both, as each is replaced whole and the copy is written after the file.
    loaded = Load(copy_, isDamaged);
    if (loaded) Log::Warning("The preferences were taken from their copy {}", copy_.string());
    isReset_ = isDamaged && !loaded;
    isChanged_ = loaded.has_value();
  }
  if (!loaded) return;
  const StoredPreferences& stored = loaded->first;
  entries_.insert(stored.ints.begin(), stored.ints.end());
  entries_.insert(stored.floats.begin(), stored.floats.end());
  entries_.insert(stored.texts.begin(), stored.texts.end());
  // Read from the copy, they are what the next start reads too, as the file is gone or kept aside as damaged.
  onDisk_ = entries_;
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
  const auto entry = entries_.find(key);
  const T* value = entry != entries_.end() ? std::get_if<T>(&entry->second) : nullptr;
  return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) const { return Get(key, fallback); }
std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  return Get(key, std::string(fallback));
}

void Preferences::Set(std::string_view key, Value value) {
  const auto [entry, isNew] = entries_.try_emplace(std::string(key));
  isChanged_ |= isNew || entry->second != value;
  entry->second = std::move(value);
}

void Preferences::DeleteKey(std::string_view key) { isChanged_ |= entries_.erase(std::string(key)) > 0; }

void Preferences::DeleteAll() {
  entries_.clear();
  isChanged_ = true;
}

bool Preferences::TakeResetNotice() { return std::exchange(isReset_, false); }

bool Preferences::IsUnsaved() const {
  return isChanged_ || std::ranges::any_of(written_, [](const auto& outcome) { return outcome->IsFailed(); });
}

void Preferences::Save() {
  if (file_.empty() || !IsUnsaved()) return;
  StoredPreferences stored;
  for (const auto& [key, value] : entries_) std::visit([&](const auto& typed) { stored.Add(key, typed); }, value);
  std::string bytes = Json::Write(stored);
  written_ = {Files::WriteLater(file_, bytes), Files::WriteLater(copy_, std::move(bytes))};
  unwritten_.emplace_back(written_.front(), entries_);
  isChanged_ = false;
  TakeWritten();
}

void Preferences::TakeWritten() {
  // A save handed over while an older one still waited shares its outcome and replaced its bytes, so of those done the
  // newest holds.
  for (; !unwritten_.empty() && unwritten_.front().first->IsDone(); unwritten_.pop_front()) {
    if (!unwritten_.front().first->IsFailed()) onDisk_ = std::move(unwritten_.front().second);
  }
}

bool Preferences::HoldsOnDisk(std::span<const std::string> keys) const {
  const auto isOnDisk = [this](const std::string& key) {
    const auto held = entries_.find(key);
    const auto stored = onDisk_.find(key);
    if (held == entries_.end() || stored == onDisk_.end()) return held == entries_.end() && stored == onDisk_.end();
    return held->second == stored->second;
  };
  return std::ranges::all_of(keys, isOnDisk);
}

bool Preferences::IsSaving(std::span<const std::string> keys) {
  // Only what changed since: a write that failed ends the wait, rather than being tried again every frame that asks.
  if (isChanged_) Save();
  TakeWritten();
  // The file alone: a start reads the copy only when the file is missing or damaged, and the copy is written after it. The
  // file's write of the last save is the newest of the file's, which took the place of any older one that waited.
  const bool isWaiting = !file_.empty() && !HoldsOnDisk(keys) && !written_.empty() && !written_.front()->IsDone();
  if (!isWaiting) {
    savingSince_.reset();
    return false;
  }
  const auto now = std::chrono::steady_clock::now();
  if (!savingSince_) savingSince_ = now;
  if (now - *savingSince_ < SavePatience) return true;
  Log::Warning("The preferences were not on the disk within {} s", SavePatience.count());
  savingSince_.reset();
  return false;
}

bool Preferences::HasFailedToSave(std::span<const std::string> keys) {
  TakeWritten();
  return !file_.empty() && !HoldsOnDisk(keys) && !written_.empty() && written_.front()->IsFailed();
}

}  // namespace Vorlan::Engine
