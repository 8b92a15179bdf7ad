#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vorlan::Driver {

class Session;

using Arguments = std::vector<std::string>;

/// A command of flows. It registers itself, so a feature adds one by defining a constant in any file of this folder:
///
///     const Command back{"back", "", "presses the back key", PressBack};
///
/// In `usage`, each word is one argument, and one in [brackets] may be left out; a usage that ends in "..." takes any number
/// more like its last. A command fails by throwing.
class Command {
 public:
  using Action = void (*)(Session&, const Arguments&);

  Command(std::string_view name, std::string_view usage, std::string_view summary, Action action);
  Command(const Command&) = delete;
  Command& operator=(const Command&) = delete;

  /// An unknown name is an error.
  static const Command& Named(std::string_view name);
  /// A line for each command.
  static std::string Help();

  void CheckCount(std::size_t arguments) const;
  void Run(Session& session, const Arguments& arguments) const { action_(session, arguments); }

 private:
  std::string_view name_;
  std::string_view usage_;
  std::string_view summary_;
  Action action_;
};

/// "1.5s" in seconds; none for any other word.
std::optional<float> AsSeconds(std::string_view word);
/// Likewise, but any other word is an error.
float ToSeconds(std::string_view word);

}  // namespace Vorlan::Driver
