/*
 * Parses the table files into game data in two passes over all their lines. The first collects the
 * names of numbers, so the second can resolve a name even when a later file defines it. In the
 * second pass a heading picks the table, the next line names its columns, and each further line
 * adds one row, or one for each level when the heading gives a range. Ranges inside cells are
 * worked out per level before the text becomes a value.
 */
#include "sandbox/Tables/TableReader.h"

#include <cmath>

#include "Core/Log.h"
#include "Core/Text.h"

namespace Vorlan::Sandbox {
namespace {

// Empty cells stay, unlike in `Pieces`, because a cell belongs to its column by position.
std::vector<std::string> Cells(std::string_view line) {
  auto cells = Text::Split(line, "|");
  for (std::string& cell : cells) cell = std::string(Text::Trim(cell));
  return cells;
}

/// "Akari=1001"
std::optional<std::pair<std::string, Int>> AsDefinition(std::string_view word) {
  const auto [name, digits] = Text::Cut(word, "=");
  const auto number = Text::ParseNumber<Int>(digits);
  // Only letters and digits make a name, so a text such as "Max Level=5" is no definition.
  if (!number || !std::ranges::all_of(name, [](unsigned char letter) { return std::isalnum(letter); })) return std::nullopt;
  return std::pair(std::string(name), *number);
}

/// "100..600", or "0..9000^2" for a value that grows with the square.
struct Curve {
  Int first;
  Int last;
  int power;

  static std::optional<Curve> Read(std::string_view word) {
    // "0..9000^2" splits into 0, 9000 and 2; without "^" the power is 1.
    const auto [start, rest] = Text::Cut(word, "..");
    const auto [end, power] = Text::Cut(rest, "^");
    const auto first = Text::ParseNumber<Int>(start);
    const auto last = Text::ParseNumber<Int>(end);
    if (!first || !last) return std::nullopt;
    return Curve{*first, *last, Text::ParseNumber<int>(power).value_or(1)};
  }

  // Multiplies before the whole-number division, which drops the fraction. "100..600" at step 2 of
  // 5 gives 100 + 500 * 2 / 5 = 300; "0..9000^2" at step 1 of 3 gives 9000 * 1 / 9 = 1000. The
  // early return for step 0 also keeps a table without levels, whose last step is 0, from dividing
  // by zero.
  [[nodiscard]] Int At(Int step, Int lastStep) const {
    if (step == 0) return first;
    return first + (last - first) * std::llround(std::pow(step, power)) / std::llround(std::pow(lastStep, power));
  }
};

std::string FollowCurves(const std::string& cell, Int step, Int lastStep) {
  if (!Text::Contains(cell, "..")) return cell;
  // The space before each comma makes it a word of its own, since "5," would not parse as a
  // number. "1..5, 10..50" thus becomes "5, 50" at the last step.
  auto words = Text::Split(Text::Replace(cell, ",", " ,"), " ");
  for (std::string& word : words) {
    if (const auto curve = Curve::Read(word)) word = std::to_string(curve->At(step, lastStep));
  }
  return Text::Replace(Text::Join(words, " "), " ,", ",");
}

/// Takes the lines of all files twice: first for the names of numbers, which any file may use, then for the rows.
class Reader {
 public:
  void ReadNames(std::string_view line) {
    const bool isLet = line.starts_with("let ");
    // Every word of a `let` line must be a definition. In other lines a cell may be one, and the
    // rest are passed over.
    for (const std::string& word : isLet ? Pieces(Text::Cut(line.substr(4), "#").first, " ") : Cells(line)) {
      const auto definition = AsDefinition(word);
      if (isLet && !definition) Fail("\"{}\" is not Name=number", word);
      // `insert` refuses a name that is there already, so a name is defined once across all files,
      // even with the same number.
      if (definition && !data_.codes.insert(*definition).second) Fail("{} has a number already", definition->first);
    }
  }

  void ReadRows(std::string_view line) {
    if (line.starts_with("let ")) return;
    if (line.starts_with('[')) return Open(data_.master, line.substr(1), "]");
    if (line.starts_with('(')) return Open(data_.own, line.substr(1), ")");
    if (!table_) Fail("a row comes before any [Table]");
    if (columns_.empty()) {
      columns_ = Cells(line);
    } else {
      AddRows(Cells(line));
    }
  }

  // Without this, rows at the top of the next file would run on into this file's last table.
  void EndFile() { table_ = nullptr; }
  GameData Finish() { return std::move(data_); }

 private:
  void Open(GameData::Tables& tables, std::string_view heading, std::string_view closer) {
    if (!Text::Contains(heading, closer)) Fail("the table's name lacks its {}", closer);
    const auto [name, rest] = Text::Cut(heading, closer);
    // A heading that comes again, in any file, adds to the same table. The pointer stays valid as
    // tables are added, because a map does not move its entries.
    table_ = &tables[std::string(name)];
    columns_.clear();
    shared_.clear();
    for (const std::string& piece : Pieces(rest, "|")) {
      const auto [column, cell] = Text::Cut(piece, ":");
      shared_.emplace_back(column, Text::Trim(cell));
    }
    // Only the first shared column sets the number of rows: "Level: 1..5" gives a last step of 4,
    // so steps 0 to 4 make five rows of each line.
    const auto levels = shared_.empty() ? std::nullopt : Curve::Read(shared_.front().second);
    lastStep_ = levels ? levels->last - levels->first : 0;
  }

  void AddRows(const std::vector<std::string>& cells) {
    if (cells.size() != columns_.size()) Fail("{} cells for {} columns", cells.size(), columns_.size());
    for (Int step = 0; step <= lastStep_; ++step) {
      Row& row = table_->emplace_back();
      // Shared columns go in first, so a line's own cell replaces a shared one of the same name.
      for (const auto& [column, cell] : shared_) row.Set(column, ToValue(FollowCurves(cell, step, lastStep_)));
      for (std::size_t i = 0; i < cells.size(); ++i) row.Set(columns_[i], ToValue(FollowCurves(cells[i], step, lastStep_)));
    }
  }

  // The order matters: quotes come first, so that "5" in quotes stays text. A cell such as
  // Akari=1001 holds its number as well as defining it, and a word that nothing defines stays
  // text.
  [[nodiscard]] Json::Value ToValue(const std::string& cell) const {
    if (cell.size() >= 2 && cell.starts_with('"') && cell.ends_with('"')) return cell.substr(1, cell.size() - 2);
    if (cell == "true" || cell == "false") return cell == "true";
    if (const auto definition = AsDefinition(cell)) return definition->second;
    if (data_.codes.contains(cell) || Text::ParseNumber<Int>(cell)) return data_.Code(cell);
    return cell;
  }

  GameData data_;
  Table* table_ = nullptr;
  std::vector<std::string> columns_;
  std::vector<std::pair<std::string, std::string>> shared_;
  Int lastStep_ = 0;
};

}  // namespace

GameData ReadTables(const std::map<std::string, std::string>& files) {
  Reader reader;
  // The order of the passes is what lets `ToValue` rely on `codes` being complete.
  for (const auto pass : {&Reader::ReadNames, &Reader::ReadRows}) {
    for (const auto& [name, text] : files) {
      for (int number = 1; const std::string& written : Text::Split(text, "\n")) {
        try {
          if (const auto line = Text::Trim(written); !line.empty() && !line.starts_with('#')) (reader.*pass)(line);
        } catch (const Failure& mistake) {
          // Puts the place in front of the message, with lines counted from 1 in each file, blank
          // ones and comments included.
          Fail("{}:{}: {}", name, number, mistake.what());
        }
        ++number;
      }
      reader.EndFile();
    }
  }
  return reader.Finish();
}

}  // namespace Vorlan::Sandbox
