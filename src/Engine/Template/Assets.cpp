#include "Engine/Template/Assets.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "Core/Log.h"
#include "Engine/Template/Element.h"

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

}  // namespace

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
    const auto relative = std::filesystem::path(path).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
    std::error_code error;
    if (!std::filesystem::is_regular_file(folder / relative, error)) return std::nullopt;
    std::ifstream file(folder / relative, std::ios::binary);
    if (!file) Fail("{} cannot be read.", (folder / relative).string());
    return (std::ostringstream() << file.rdbuf()).str();
  };
}

std::optional<std::string> Read(std::string_view path) {
  auto bytes = ReadOverlays(path);
  return bytes ? bytes : FolderReader(Folder())(path);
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
  // A template read ahead is worked out on a worker while the main thread loads others. A file is read and parsed outside
  // the lock; when two threads parse one at once, the first to finish is kept.
  static std::mutex mutex;
  static std::map<std::string, std::shared_ptr<const Element>, std::less<>> builtIn;
  const std::string path = fmt::format("{}.xml", address);
  if (const auto xml = ReadOverlays(path)) return std::make_shared<const Element>(Element::Parse(*xml, path));
  {
    const std::scoped_lock lock(mutex);
    if (const auto found = builtIn.find(path); found != builtIn.end()) return found->second;
  }
  const auto xml = Read(path);
  if (!xml) return nullptr;
  auto parsed = std::make_shared<const Element>(Element::Parse(*xml, path));
  const std::scoped_lock lock(mutex);
  return builtIn.emplace(path, std::move(parsed)).first->second;
}

}  // namespace Assets
}  // namespace Vorlan::Engine
