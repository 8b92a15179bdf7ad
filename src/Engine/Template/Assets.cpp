#include "Engine/Template/Assets.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "Core/Log.h"
#include "Engine/Template/Element.h"
#include "Engine/Template/MarkupAhead.h"

namespace Vorlan::Engine {
namespace Assets {
namespace {

// Each thread has its own, as the packer reads rigs on several. The list is made by a thread's first overlay and freed with its
// last, rather than being a thread-local object: at exit those are destroyed before static ones, and an overlay held by a
// static object would then pop from a list that is gone.
thread_local std::vector<Reader>* overlays = nullptr;

std::optional<std::string> ReadOverlays(std::string_view path) {
  if (!overlays) return std::nullopt;
  for (std::size_t i = overlays->size(); i-- > 0;) {
    if (auto bytes = Reader((*overlays)[i])(path)) return bytes;
  }
  return std::nullopt;
}

/// The built-in markup read ahead and not yet parsed.
MarkupAhead& BuiltInAhead() {
  static MarkupAhead ahead;
  return ahead;
}

/// A file's path within a folder, or nothing if it would lead out of it.
std::optional<std::filesystem::path> Inside(std::string_view path) {
  auto relative = std::filesystem::path(path).lexically_normal();
  if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
  return relative;
}

/// The built-in markup parsed so far, by path, which is kept. A file is read and parsed outside the lock; when two threads parse
/// one at once, the first to finish is kept.
struct Parsed {
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<const Element>, std::less<>> files;

  std::shared_ptr<const Element> Find(std::string_view path) {
    const std::scoped_lock lock(mutex);
    const auto found = files.find(path);
    return found == files.end() ? nullptr : found->second;
  }
};

Parsed& ParsedBuiltIn() {
  static Parsed parsed;
  return parsed;
}

/// The bytes of a built-in markup file that were read ahead, which are then let go.
std::optional<std::string> TakeAhead(std::string_view path) {
  const auto relative = Inside(path);
  return relative ? BuiltInAhead().Take(relative->generic_string()) : std::nullopt;
}

}  // namespace

void MarkupAhead::ReadFrom(const std::filesystem::path& folder) {
  std::error_code error;
  for (auto entry = std::filesystem::recursive_directory_iterator(folder, error);
       !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
    std::error_code kind;
    if (entry->path().extension() != ".xml" || !entry->is_regular_file(kind)) continue;
    const std::string path = entry->path().lexically_relative(folder).generic_string();
    {
      const std::scoped_lock lock(mutex_);
      if (held_.contains(path) || taken_.contains(path)) continue;
    }
    std::ifstream file(entry->path(), std::ios::binary);
    if (!file) continue;  // The first to ask for it reads it and reports what is wrong.
    std::string bytes = (std::ostringstream() << file.rdbuf()).str();
    const std::scoped_lock lock(mutex_);
    // Taken while it was being read, by a reader who found it on the disk.
    if (!taken_.contains(path)) held_.emplace(path, std::move(bytes));
  }
}

std::optional<std::string> MarkupAhead::Find(std::string_view path) const {
  const std::scoped_lock lock(mutex_);
  const auto found = held_.find(path);
  return found == held_.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::string> MarkupAhead::Take(std::string_view path) {
  const std::scoped_lock lock(mutex_);
  taken_.emplace(path);
  const auto found = held_.find(path);
  if (found == held_.end()) return std::nullopt;
  std::string bytes = std::move(found->second);
  held_.erase(found);
  return bytes;
}

Overlay::Overlay(Reader reader) {
  if (!overlays) overlays = new std::vector<Reader>;
  overlays->push_back(std::move(reader));
}

Overlay::~Overlay() {
  overlays->pop_back();
  if (overlays->empty()) {
    delete overlays;
    overlays = nullptr;
  }
}

bool Overlay::Has(std::string_view path) { return ReadOverlays(path).has_value(); }

bool Overlay::Any() { return overlays != nullptr; }

const std::filesystem::path& Folder() {
  static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
  return folder;
}

Reader FolderReader(std::filesystem::path folder) {
  return [folder = std::move(folder)](std::string_view path) -> std::optional<std::string> {
    const auto relative = Inside(path);
    if (!relative) return std::nullopt;
    std::error_code error;
    if (!std::filesystem::is_regular_file(folder / *relative, error)) return std::nullopt;
    std::ifstream file(folder / *relative, std::ios::binary);
    if (!file) Fail("{} cannot be read.", (folder / *relative).string());
    return (std::ostringstream() << file.rdbuf()).str();
  };
}

void ReadMarkupAhead() { BuiltInAhead().ReadFrom(Folder()); }

std::optional<std::string> Read(std::string_view path) {
  if (auto bytes = ReadOverlays(path)) return bytes;
  if (const auto relative = Inside(path)) {
    if (auto bytes = BuiltInAhead().Find(relative->generic_string())) return bytes;
  }
  return FolderReader(Folder())(path);
}

std::vector<std::string> MarkupUnder(std::string_view folder) {
  std::vector<std::string> addresses;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Folder() / folder)) {
    if (entry.path().extension() == ".xml") addresses.push_back(entry.path().lexically_relative(Folder()).replace_extension());
  }
  std::sort(addresses.begin(), addresses.end());
  return addresses;
}

std::shared_ptr<const Element> FindMarkup(std::string_view address) {
  // A template read ahead is worked out on a worker while the main thread loads others.
  const std::string path = fmt::format("{}.xml", address);
  if (const auto xml = ReadOverlays(path)) return std::make_shared<const Element>(Element::Parse(*xml, path));
  Parsed& parsed = ParsedBuiltIn();
  if (auto found = parsed.Find(path)) return found;
  // Parsed once and kept, so that the bytes read ahead are no longer needed.
  auto xml = TakeAhead(path);
  if (!xml) xml = FolderReader(Folder())(path);
  if (!xml) return nullptr;
  auto element = std::make_shared<const Element>(Element::Parse(*xml, path));
  const std::scoped_lock lock(parsed.mutex);
  return parsed.files.emplace(path, std::move(element)).first->second;
}

bool HasMarkup(std::string_view address) {
  const std::string path = fmt::format("{}.xml", address);
  if (Overlay::Has(path) || ParsedBuiltIn().Find(path)) return true;
  const auto relative = Inside(path);
  if (!relative) return false;
  std::error_code error;
  return BuiltInAhead().Find(relative->generic_string()) || std::filesystem::is_regular_file(Folder() / *relative, error);
}

}  // namespace Assets
}  // namespace Vorlan::Engine
