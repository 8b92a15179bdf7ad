#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vorlan::Engine {

class Sprite;
struct Element;

/// The files that are built into the app, in the folder "assets" beside the programs' own. An address is a file's path
/// in that folder without the extension; none leads out of it.
namespace Assets {

/// Answers the bytes of a file, given its path with the extension.
using Reader = std::function<std::optional<std::string>(std::string_view path)>;

/// While one exists, its files come before the built-in ones: how a downloaded template finds its includes and pictures.
class Overlay {
 public:
  explicit Overlay(Reader reader);
  Overlay(const Overlay&) = delete;
  Overlay& operator=(const Overlay&) = delete;
  ~Overlay();

  /// Whether any overlay has this file.
  [[nodiscard]] static bool Has(std::string_view path);
  /// Whether this thread has an overlay. Each thread has its own, so that a worker sees none of the main thread's.
  [[nodiscard]] static bool Any();
};

[[nodiscard]] const std::filesystem::path& Folder();
/// Reads from a folder on disk.
[[nodiscard]] Reader FolderReader(std::filesystem::path folder);

/// The bytes of a file, given its path with the extension.
[[nodiscard]] std::optional<std::string> Read(std::string_view path);
/// The addresses of the built-in XML files in a folder and below it, sorted.
[[nodiscard]] std::vector<std::string> MarkupUnder(std::string_view folder);

/// The root of "<address>.xml", or null when there is no such file. Bad markup is an error. Any thread may ask.
[[nodiscard]] std::shared_ptr<const Element> FindMarkup(std::string_view address);

/// "<address>.svg" or ".png", or null. A drawing takes parameters: "Sprites/Icons/Gem?tint=#39d5ff&edge=#0b1026".
[[nodiscard]] std::shared_ptr<const Sprite> FindSprite(std::string_view address);

}  // namespace Assets

/// A sprite by its address; an empty text is none.
void ParseValue(std::string_view text, std::shared_ptr<const Sprite>& sprite);

}  // namespace Vorlan::Engine
