/*
 * Turns keyboard, pointer and input method events into edits of one line of text. The editor holds
 * the working text, caret and selection, and `Commit` copies its text into the field, refreshes
 * the display through `Show` and notifies listeners if the text differs. Text that an input method
 * is still composing stays out of both and is merged in for display alone. `Unfocus` only asks the
 * event system to drop the focus; the field's own state changes in `OnFocusLost`.
 */
#include "Engine/Ui/InputField.h"

#include <cmath>

#include "Core/Text.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Ui/Canvas.h"

namespace Vorlan::Engine {

VORLAN_COMPONENT(InputField);

namespace {

constexpr float CaretWidth = 2;
constexpr double BlinkSeconds = 1.1;

}  // namespace

void InputField::SetText(const std::string& text) {
  editor_.SelectAll();
  editor_.Insert(text, characterLimit_);
  Commit();
}

void InputField::SetTextWithoutNotify(const std::string& text) {
  editor_.SelectAll();
  editor_.Insert(text, characterLimit_);
  text_ = editor_.Text();
  Show();
}

void InputField::Commit() {
  // The exchange stores the new text and yields the old one, so a mere caret move refreshes the
  // display but notifies nobody. Listeners run last, when field and label already agree.
  const bool changed = std::exchange(*text_, editor_.Text()) != editor_.Text();
  Show();
  if (changed) changed_.OnNext(text_);
}

void InputField::Focus() {
  if (focused_ || !Responds()) return;
  GetStage().Events().SetFocus(this);
  focused_ = true;
  // Kept for the back key, which restores it.
  textBeforeEdit_ = text_;
  editor_.MoveCaret(editor_.Length());
  Show();
  gainedFocus_.OnNext();
}

void InputField::Unfocus() {
  if (focused_) GetStage().Events().SetFocus(nullptr);
}

void InputField::OnFocusLost() {
  focused_ = false;
  // An unfinished composition is dropped, not inserted.
  composition_.clear();
  Show();
  endedEdit_.OnNext(text_);
}

void InputField::OnDisable() {
  Control::OnDisable();
  Unfocus();
}

void InputField::OnPointerDown(const PointerEvent& event) {
  Focus();
  // `Focus` may have been refused. During a composition the label holds characters that the editor
  // lacks, so an index taken from the label would not fit the editor.
  if (!focused_ || !composition_.empty()) return;
  editor_.MoveCaret(CharacterUnder(event));
  if (event.clickCount > 1) editor_.SelectAll();
  Show();
}

void InputField::OnDrag(const PointerEvent& event) {
  if (!composition_.empty()) return;
  editor_.MoveCaret(CharacterUnder(event), true);
  Show();
}

void InputField::OnKeyboard(const KeyboardEvent& event) {
  if (const auto* typed = std::get_if<TypedText>(&event)) {
    composition_ = typed->composing ? typed->text : "";
    // Inserting an empty string removes the selection, which a starting composition is to replace.
    // An event with no text at all must therefore not reach the editor.
    if (!typed->text.empty()) editor_.Insert(typed->composing ? "" : typed->text, characterLimit_);
  } else if (composition_.empty()) {  // Otherwise the keys belong to the input method.
    OnKey(std::get<KeyPress>(event));
  }
  // After the back key, whose `SetText` has committed already, this finds no difference and does
  // not notify again.
  Commit();
}

void InputField::OnKey(const KeyPress& press) {
  switch (press.key) {
    case Key::Left:
      return editor_.Step(-1, press.shift);
    case Key::Right:
      return editor_.Step(1, press.shift);
    case Key::Home:
      return editor_.MoveCaret(0, press.shift);
    case Key::End:
      return editor_.MoveCaret(editor_.Length(), press.shift);
    case Key::Backspace:
      return editor_.Erase(-1);
    case Key::Delete:
      return editor_.Erase(1);
    case Key::SelectAll:
      return editor_.SelectAll();
    case Key::Paste:
      return editor_.Insert(GetStage().Events().GetClipboard().Text(), characterLimit_);
    case Key::Copy:
    case Key::Cut:
      if (!editor_.Selection().empty()) GetStage().Events().GetClipboard().SetText(editor_.Selection());
      if (press.key == Key::Cut) editor_.Insert({});
      return;
    case Key::Enter:
      submitted_.OnNext(text_);
      return Unfocus();
    case Key::Back:
      SetText(textBeforeEdit_);
      return Unfocus();
    case Key::P:
      return;
  }
}

// The caret as displayed stands behind the composition: caret 3 with two composed characters gives
// 5.
int InputField::ShownCaret() const { return editor_.Caret() + static_cast<int>(Text::Length(composition_)); }

Rect InputField::CaretRect(int character) const { return label_->Typeset().Caret(character, label_->Object().LocalRect()); }

int InputField::CharacterUnder(const PointerEvent& event) const {
  return label_->Typeset().CharacterAt(ScreenToLocal(label_->Object(), event.position), label_->Object().LocalRect());
}

Rect InputField::CaretOnScreen() { return LocalToScreen(label_->Object()).Bounds(CaretRect(ShownCaret())); }

void InputField::Show() {
  // A copy, so that the composition never enters the real text, caret or selection.
  TextEditor shown = editor_;
  if (!composition_.empty()) shown.Insert(composition_);
  label_->SetText(shown.Text());
  placeholder_->SetActive(shown.Text().empty());
  focusMark_->SetActive(focused_);

  SceneObject& line = label_->Object();
  if (!focused_) return line.SetAnchoredX(0);
  // The line slides within its parent so that the caret stays in sight.
  lastEditTime_ = Loop().UnscaledTime();
  // `SetText` only marks the layout dirty; without this the line's size below would still be that
  // of the former text.
  Layout::Rebuild(line);
  const float room = line.Parent()->Size().x - CaretWidth;
  const float caret = CaretRect(ShownCaret()).x - line.LocalRect().x;
  const float x = std::max(line.AnchoredPosition().x, room - line.Size().x);
  line.SetAnchoredX(std::min(Clamp(x, -caret, room - caret), 0.0F));
}

void InputField::DrawOver(DrawList& list, const Rect&, const Paint& paint) {
  if (!focused_) return;
  const SceneObject& line = label_->Object();
  const auto spaceOf = [&](const SceneObject& object) {
    // Leads from the other object's space through the world into this one's, which is the space
    // that `paint.transform` expects.
    return paint.transform * Object().LocalToWorld().Inverse() * object.LocalToWorld();
  };
  const auto mark = [&](int begin, int end, float alpha, std::optional<float> height = std::nullopt) {
    const Rect from = CaretRect(begin);
    // The least width makes an empty range visible, which is how the caret itself is drawn.
    const Rect box{from.x, from.y, std::max(CaretRect(end).x - from.x, CaretWidth), height.value_or(from.height)};
    list.DrawBox(box, {.transform = spaceOf(line), .color = paint.color * caretColor_->WithAlpha(alpha)});
  };

  list.PushClip(line.Parent()->LocalRect(), spaceOf(*line.Parent()));
  if (!composition_.empty()) mark(editor_.Caret(), ShownCaret(), 1, CaretWidth);
  if (editor_.SelectionBegin() != editor_.SelectionEnd()) {
    mark(editor_.SelectionBegin(), editor_.SelectionEnd(), 0.35F);
  } else if (std::fmod(Loop().UnscaledTime() - lastEditTime_, BlinkSeconds) < BlinkSeconds / 2) {
    // Time counts from the last `Show` with focus, so the caret is lit for 0.55 seconds after each
    // edit or move before it first goes dark.
    mark(ShownCaret(), ShownCaret(), 1);
  }
  list.PopClip();
}

}  // namespace Vorlan::Engine
