/*
 * Keeps a text with a caret and an anchor, between which the selection lies. Every edit goes
 * through Insert: erasing selects a character if nothing is selected, then inserts nothing over
 * it.
 */
#include "Engine/Ui/TextEditor.h"

#include "Core/Text.h"

namespace Vorlan::Engine {

int TextEditor::Length() const { return static_cast<int>(Text::Length(text_)); }

std::string TextEditor::Slice(int begin, int end) const {
  return std::string(Text::Substring(text_, static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin)));
}

void TextEditor::MoveCaret(int position, bool select) {
  caret_ = std::clamp(position, 0, Length());
  if (!select) anchor_ = caret_;
}

void TextEditor::Step(int direction, bool select) {
  if (select || caret_ == anchor_) return MoveCaret(caret_ + direction, select);
  MoveCaret(direction < 0 ? SelectionBegin() : SelectionEnd());
}

void TextEditor::SelectAll() {
  anchor_ = 0;
  caret_ = Length();
}

void TextEditor::Insert(std::string_view text, int limit) {
  // The limit counts the text as it will be after the edit: with "bc" selected in "abcd" and a
  // limit of 4, caret and after start at 1 each, so two characters fit.
  const int after = Length() - SelectionEnd();
  int caret = SelectionBegin();
  std::string edited = Slice(0, caret);
  for (const std::string_view character : Text::Characters(text)) {
    if (limit > 0 && caret + after >= limit) break;
    if (Text::HasControlCharacters(character)) continue;
    edited += character;
    ++caret;
  }
  text_ = edited + Slice(SelectionEnd(), Length());
  MoveCaret(caret);
}

void TextEditor::Erase(int direction) {
  if (caret_ == anchor_) MoveCaret(caret_ + direction, true);
  Insert({});
}

}  // namespace Vorlan::Engine
