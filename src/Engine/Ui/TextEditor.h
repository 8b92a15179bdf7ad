#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace Vorlan::Engine {

/// One line of text with a caret and a selection. Positions count characters.
class TextEditor {
 public:
  [[nodiscard]] const std::string& Text() const { return text_; }
  [[nodiscard]] int Length() const;
  [[nodiscard]] int Caret() const { return caret_; }
  [[nodiscard]] int SelectionBegin() const { return std::min(caret_, anchor_); }
  [[nodiscard]] int SelectionEnd() const { return std::max(caret_, anchor_); }
  [[nodiscard]] std::string Selection() const { return Slice(SelectionBegin(), SelectionEnd()); }

  /// Moves the caret, clamped to the text, and either drags the selection along or drops it.
  void MoveCaret(int position, bool select = false);
  /// One character left (-1) or right (1); without `select`, a selection collapses to that end instead.
  void Step(int direction, bool select);
  void SelectAll();

  /// Replaces the selection, leaving out control characters and whatever would exceed `limit` characters (0: no limit).
  void Insert(std::string_view text, int limit = 0);
  /// Removes the selection, or else the character before (-1) or after (1) the caret.
  void Erase(int direction);

 private:
  [[nodiscard]] std::string Slice(int begin, int end) const;

  std::string text_;
  int caret_ = 0;
  int anchor_ = 0;
};

}  // namespace Vorlan::Engine
