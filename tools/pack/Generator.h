#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "Engine/Content/Bundle.h"
#include "Engine/Template/Element.h"

namespace Vorlan::Pack {

using Engine::FileSet;

/// A content file that is not published itself, but says how to make files that are.
class Recipe {
 public:
  Recipe(std::string path, std::string_view suffix, const FileSet& sources)
      : path_(std::move(path)), address_(path_.substr(0, path_.size() - suffix.size())), sources_(sources) {}

  [[nodiscard]] const std::string& Path() const { return path_; }
  /// The path without its generator's suffix: "Sounds/Se/Tap" for "Sounds/Se/Tap.sound.xml".
  [[nodiscard]] const std::string& Address() const { return address_; }
  [[nodiscard]] Engine::Element Markup() { return Engine::Element::Parse(Read(path_), path_); }

  /// A content file, by its path with the extension. A generator reads nothing any other way, so that it runs again exactly when
  /// one of its inputs has changed.
  const std::string& Read(const std::string& path);
  /// Every content file below `folder` ("_Data/"), by its path; each counts as read.
  FileSet ReadFolder(std::string_view folder);
  [[nodiscard]] const std::set<std::string>& Inputs() const { return inputs_; }

 private:
  std::string path_;
  std::string address_;
  const FileSet& sources_;
  std::set<std::string> inputs_;
};

/// Makes files from the recipes whose names end in its suffix. Defining one in a source file of this folder registers it:
///
///     const Generator sounds(".sound.xml", [](Recipe& recipe) { return FileSet{{recipe.Address() + ".wav", Play(recipe)}}; });
///
/// Recipes run on several threads at once, and may make further recipes.
class Generator {
 public:
  using Make = std::function<FileSet(Recipe&)>;

  Generator(std::string suffix, Make make);
  Generator(const Generator&) = delete;
  Generator& operator=(const Generator&) = delete;
  ~Generator();

  /// Null for a file that is no recipe.
  static const Generator* For(std::string_view path);

  [[nodiscard]] const std::string& Suffix() const { return suffix_; }
  FileSet Run(Recipe& recipe) const { return make_(recipe); }

 private:
  std::string suffix_;
  Make make_;
};

}  // namespace Vorlan::Pack
