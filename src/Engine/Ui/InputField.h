#pragma once

#include <string>

#include "Engine/Input/EventSystem.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/TextEditor.h"

namespace Vorlan::Engine {

/// One line of text that the player edits, with an input method, a selection and the clipboard.
class InputField final : public Control, public IDragHandler, public IFocusable {
 public:
  [[nodiscard]] const std::string& Text() const { return text_; }
  /// Cuts the text to the character limit.
  void SetText(const std::string& text);
  void SetTextWithoutNotify(const std::string& text);
  /// 0 is no limit.
  void SetCharacterLimit(int limit) { characterLimit_ = limit; }

  [[nodiscard]] bool IsFocused() const { return focused_; }
  /// Takes the keyboard, with the caret at the end.
  void Focus();
  void Unfocus();

  [[nodiscard]] Stream<std::string> OnValueChanged() const { return changed_; }
  [[nodiscard]] Stream<> OnFocused() const { return gainedFocus_; }
  /// The player pressed Enter; the end of the edit follows.
  [[nodiscard]] Stream<std::string> OnSubmit() const { return submitted_; }
  /// The field lost the keyboard, for whatever reason. The back key restores the former text first.
  [[nodiscard]] Stream<std::string> OnEndEdit() const { return endedEdit_; }

 private:
  void Awake() override { SetTextWithoutNotify(text_); }
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& event) override;
  [[nodiscard]] bool WantsDrag(const PointerEvent&) const override { return focused_; }
  void OnDrag(const PointerEvent& event) override;
  void OnKeyboard(const KeyboardEvent& event) override;
  void OnFocusLost() override;
  [[nodiscard]] Rect CaretOnScreen() override;
  void DrawOver(DrawList& list, const Rect& rect, const Paint& paint) override;

  void OnKey(const KeyPress& press);
  void Commit();
  void Show();
  [[nodiscard]] int ShownCaret() const;
  [[nodiscard]] Rect CaretRect(int character) const;
  [[nodiscard]] int CharacterUnder(const PointerEvent& event) const;

  Field<std::string> text_{this, "text"};
  Field<int> characterLimit_{this, "characterLimit"};
  Field<Color> caretColor_{this, "caretColor", Color::White()};
  Ref<Label> label_{this, "label"};
  Ref<SceneObject> placeholder_{this, "placeholder"};
  Ref<SceneObject> focusMark_{this, "focusMark"};
  TextEditor editor_;
  std::string composition_;
  std::string textBeforeEdit_;
  bool focused_ = false;
  double lastEditTime_ = 0;
  Subject<std::string> changed_;
  Subject<> gainedFocus_;
  Subject<std::string> submitted_;
  Subject<std::string> endedEdit_;
};

}  // namespace Vorlan::Engine
