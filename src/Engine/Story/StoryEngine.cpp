/*
 * Plays a scenario as a small state machine that is always ended, waiting, or showing a line.
 * `JumpScenario` picks the range of rows, and `RunUntilLine` carries out commands until a line, a
 * wait or the end stops it. From there `Update` and `Tap` finish the typing or move on by calling
 * `RunUntilLine` again. What is to be seen and heard goes out through the stage.
 */
#include "Engine/Story/StoryEngine.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Core/Log.h"
#include "Core/Text.h"

namespace Vorlan::Engine::Story {

void StoryEngine::AddChapter(Chapter chapter) {
  std::string name = chapter.Name();
  chapters_.insert_or_assign(std::move(name), std::move(chapter));
}

// Chapters are searched in order of name, so the first by name wins a shared label. The commands
// before the first line have run by the time this returns, and a scenario without a line or a wait
// has already ended although the answer is true.
bool StoryEngine::JumpScenario(const std::string& label) {
  line_ = nullptr;
  waiting_ = 0;
  for (const auto& [name, chapter] : chapters_) {
    const auto found = chapter.Find(label);
    if (!found) continue;
    chapter_ = &chapter;
    std::tie(next_, end_) = *found;
    isEnded_ = false;
    RunUntilLine();
    return true;
  }
  isEnded_ = true;
  return false;
}

void StoryEngine::ResetParameters() {
  isAutoPage_ = false;
  backlog_.clear();
  ClearFigures();
  SetUiStatus(UiStatus::Default);
}

void StoryEngine::ClearFigures() {
  for (const FigurePlace place : std::exchange(figures_, {})) stage_.SetFigure(place, "", "");
}

// Each call advances one phase only, and time left over is dropped: 0.8 s on a wait of 0.5 s does
// not pass 0.3 s on to the typing. An open backlog holds up only the automatic page turn, not a
// wait or the typing.
void StoryEngine::Update(float seconds) {
  if (isEnded_) return;
  if (waiting_ > 0) {
    waiting_ -= seconds;
    if (waiting_ <= 0) RunUntilLine();
    return;
  }
  if (!line_) return;
  if (!IsTyped()) {
    typed_ = std::min(static_cast<float>(length_), typed_ + seconds * settings_.CharactersPerSecond);
    return ShowTyped();
  }
  if (!isAutoPage_ || status_ != UiStatus::Default) return;
  shownFor_ += seconds;
  if (shownFor_ >= settings_.AutoPageSeconds) {
    line_ = nullptr;
    RunUntilLine();
  }
}

void StoryEngine::Tap() {
  if (isEnded_ || status_ != UiStatus::Default || !line_) return;
  if (!IsTyped()) {
    typed_ = static_cast<float>(length_);
    return ShowTyped();
  }
  // Cleared first, as the rows that follow may start a wait, and a tap during a wait must find no
  // line to act on.
  line_ = nullptr;
  RunUntilLine();
}

void StoryEngine::EndScenario() {
  isEnded_ = true;
  line_ = nullptr;
  waiting_ = 0;
}

void StoryEngine::SetUiStatus(UiStatus status) {
  status_ = status;
  stage_.SetUiStatus(status);
}

// Keys only count up, so the key of a removed factory never comes to mean a later one.
int StoryEngine::AddCustomCommand(CommandFactory factory) {
  factories_.emplace(nextFactoryKey_, std::move(factory));
  return nextFactoryKey_++;
}

void StoryEngine::SetVolumes(float bgm, float se, float ambience, float voice) {
  volumes_[0] = bgm;
  volumes_[1] = se;
  volumes_[2] = ambience;
  volumes_[3] = voice;
}

// A last line does not end the scenario when it appears, but when a tap or auto goes past it. A
// last `@Wait` likewise runs out first.
void StoryEngine::RunUntilLine() {
  while (!isEnded_ && waiting_ <= 0 && next_ < end_) {
    const ScriptRow& row = chapter_->Rows()[next_++];
    if (!row.Command.empty()) {
      Execute(row);
      continue;
    }
    line_ = &row;
    length_ = Text::Length(row.Text);
    typed_ = 0;
    shownFor_ = 0;
    // The whole text is entered as typing begins, so an open backlog may show more than the
    // message does.
    backlog_.push_back({row.Speaker, row.Text});
    if (backlog_.size() > settings_.BacklogLength) backlog_.pop_front();
    return ShowTyped();
  }
  if (waiting_ <= 0 && next_ >= end_) EndScenario();
}

void StoryEngine::Execute(const ScriptRow& row) {
  const auto argument = [&row](std::size_t i) { return i < row.Arguments.size() ? row.Arguments[i] : std::string(); };
  if (row.Command == "Bg") {
    background_ = argument(0);
    return stage_.SetBackground(background_);
  }
  if (row.Command == "Bgm") return stage_.PlayBgm(argument(0));
  if (row.Command == "StopBgm") return stage_.StopBgm();
  if (row.Command == "Se") return stage_.PlaySe(argument(0));
  if (row.Command == "End") return EndScenario();
  if (row.Command == "Chara" || row.Command == "CharaOff") return SetFigure(row);
  if (row.Command == "Wait") {
    // A time that is missing or not a number counts as 0, and the next row runs at once.
    waiting_ = Text::ParseNumber<float>(argument(0)).value_or(0);
    return;
  }
  // Reached only by names not handled above, so a factory cannot replace a built-in command.
  // Factories are asked in the order they were added.
  for (const auto& [key, factory] : factories_) {
    if (auto command = factory(row)) return command->Execute(*this);
  }
  Log::Warning("{}:{}: there is no story command {}", chapter_->Name(), row.Line, row.Command);
}

void StoryEngine::SetFigure(const ScriptRow& row) {
  static constexpr std::pair<std::string_view, FigurePlace> Places[] = {
      {"left", FigurePlace::Left}, {"center", FigurePlace::Center}, {"right", FigurePlace::Right}};
  const bool isShown = row.Command == "Chara";
  if (!isShown && row.Arguments.empty()) return ClearFigures();
  // No arguments at all is treated as an unknown place, so one check covers both.
  const auto place = row.Arguments.empty()
                         ? std::end(Places)
                         : std::ranges::find(Places, row.Arguments.front(), &std::pair<std::string_view, FigurePlace>::first);
  if (place == std::end(Places) || (isShown && row.Arguments.size() < 2)) {
    return Log::Warning("{}:{}: @{} takes a place (left, center or right){}", chapter_->Name(), row.Line, row.Command,
                        isShown ? ", a picture and perhaps its speaker" : "");
  }
  if (!isShown) {
    figures_.erase(place->second);
    return stage_.SetFigure(place->second, "", "");
  }
  figures_.insert(place->second);
  stage_.SetFigure(place->second, row.Arguments[1], row.Arguments.size() > 2 ? row.Arguments[2] : "");
}

// Parts of a character are kept in `typed_` but not shown: at 40 a second, frames of 0.016 s bring
// it to 0.64, 1.28 and 1.92, which show 0, 1 and 1 characters.
void StoryEngine::ShowTyped() {
  const auto shown = static_cast<std::size_t>(std::floor(typed_));
  stage_.SetMessage(line_->Speaker, std::string(Text::Substring(line_->Text, 0, shown)), IsTyped());
}

}  // namespace Vorlan::Engine::Story
