#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vorlan::Engine::Story {

/// One row of a story script: a command with its arguments, or a line that someone says (or, without a speaker, narration).
struct ScriptRow {
  /// Empty for a line of text.
  std::string Command;
  std::vector<std::string> Arguments;
  std::string Speaker;
  std::string Text;
  int Line = 0;

  bool operator==(const ScriptRow&) const = default;
};

/// A story script as written, in plain text, one row a line:
///
///     # A comment.
///     *main_quest_1_1_1          the start of a scenario, by its label
///     @Bg Sprites/Story/Street   a command and its arguments, split at spaces
///     ソラ：ここが黄昏の大通り。   a speaker and a line; "\n" breaks it
///     街に灯がともる。              narration
///
/// A scenario runs from its label to the next label, or to the end of the chapter. Immutable.
class Chapter {
 public:
  /// Fails, naming the line, on a row that cannot be read.
  static Chapter Parse(std::string_view text, std::string name);

  [[nodiscard]] const std::string& Name() const { return name_; }
  [[nodiscard]] const std::vector<ScriptRow>& Rows() const { return rows_; }
  /// The first row and the end of the scenario with that label.
  [[nodiscard]] std::optional<std::pair<std::size_t, std::size_t>> Find(std::string_view label) const;

 private:
  struct Label {
    std::string name;
    std::size_t begin;
  };

  std::string name_;
  std::vector<ScriptRow> rows_;
  std::vector<Label> labels_;
};

}  // namespace Vorlan::Engine::Story
