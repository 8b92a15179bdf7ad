#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Scene/Value.h"

namespace Vorlan::Engine {

/// An error in markup. Its message starts with the file and line.
class MarkupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A line of a markup file.
struct SourceLine {
  std::shared_ptr<const std::string> file;
  int line = 0;

  [[nodiscard]] std::string ToString() const;
  [[noreturn]] void Fail(std::string_view message) const;
  /// Runs `action`, and blames this line for any error that names none yet.
  void Blame(std::string_view subject, const std::function<void()>& action) const;
  /// The same for the field `owner.field`, whose name is put together only for an error.
  void Blame(std::string_view owner, std::string_view field, const std::function<void()>& action) const;
};

struct Attribute {
  std::string name;
  std::string value;
};

/// One element of a markup file, as templates, the theme and other data files are written.
struct Element {
  std::string tag;
  std::vector<Attribute> attributes;  ///< Text between the tags counts as the attribute "text".
  std::vector<Element> children;
  SourceLine where;

  /// The root element of an XML text; `file` is its name in messages.
  static Element Parse(std::string_view xml, std::string file);

  [[nodiscard]] const std::string* Find(std::string_view name) const;

  /// An attribute that must be there.
  template <class T = std::string>
  [[nodiscard]] T Get(std::string_view name) const {
    if (!Find(name)) FailOnMissing(name);
    return Get<T>(name, {});
  }
  template <class T>
  [[nodiscard]] T Get(std::string_view name, T value) const {
    if (const std::string* text = Find(name)) where.Blame(name, [&] { ParseValue(*text, value); });
    return value;
  }

 private:
  [[noreturn]] void FailOnMissing(std::string_view name) const;
};

}  // namespace Vorlan::Engine
