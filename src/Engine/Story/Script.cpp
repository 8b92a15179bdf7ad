/*
 * Turns the text of a story into a flat list of rows, plus labels that index into it. `Parse` goes
 * through the text once, top to bottom, so the labels end up in row order. `Find` relies on that
 * order to give a scenario as a half-open range of rows.
 */
#include "Engine/Story/Script.h"

#include "Core/Log.h"
#include "Core/Text.h"

namespace Vorlan::Engine::Story {
namespace {

/// A speaker's name is short and has no sentence in it; a longer head is narration with a colon in it.
constexpr std::size_t LongestSpeaker = 16;

// The full-width colon is tried over the whole line first, so "A: B：C" gives the speaker "A: B"
// and the text "C".
std::optional<std::pair<std::string_view, std::string_view>> SpeakerAndText(std::string_view line) {
  for (const std::string_view colon : {"：", ":"}) {
    const auto [speaker, text] = Text::Cut(line, colon);
    if (speaker.size() == line.size()) continue;
    const std::string_view name = Text::Trim(speaker);
    if (name.empty() || Text::Length(name) > LongestSpeaker) continue;
    return std::pair{name, Text::Trim(text)};
  }
  return std::nullopt;
}

}  // namespace

Chapter Chapter::Parse(std::string_view text, std::string name) {
  Chapter chapter;
  chapter.name_ = std::move(name);
  // Blank, comment and label lines count too, so that `Line` and the failures name the line as the
  // text has it.
  int number = 0;
  for (const std::string& raw : Text::Split(text, "\n")) {
    ++number;
    const std::string_view line = Text::Trim(raw);
    if (line.empty() || line.front() == '#') continue;
    if (line.front() == '*') {
      const std::string_view label = Text::Trim(line.substr(1));
      if (label.empty()) Fail("{}:{}: a label needs a name", chapter.name_, number);
      // A label after three rows begins at 3; one with no rows before the next label is an empty
      // scenario.
      chapter.labels_.push_back({std::string(label), chapter.rows_.size()});
      continue;
    }
    ScriptRow row{.Line = number};
    if (line.front() == '@') {
      std::vector<std::string> words;
      for (const std::string& word : Text::Split(line.substr(1), " ")) {
        if (!Text::Trim(word).empty()) words.emplace_back(Text::Trim(word));
      }
      if (words.empty()) Fail("{}:{}: a command needs a name", chapter.name_, number);
      row.Command = std::move(words.front());
      row.Arguments.assign(words.begin() + 1, words.end());
    } else if (const auto said = SpeakerAndText(line)) {
      row.Speaker = said->first;
      row.Text = Text::Replace(said->second, "\\n", "\n");
    } else {
      row.Text = Text::Replace(line, "\\n", "\n");
    }
    chapter.rows_.push_back(std::move(row));
  }
  return chapter;
}

// Of labels with the same name, the first in the chapter wins.
std::optional<std::pair<std::size_t, std::size_t>> Chapter::Find(std::string_view label) const {
  for (std::size_t i = 0; i < labels_.size(); ++i) {
    if (labels_[i].name != label) continue;
    const std::size_t end = i + 1 < labels_.size() ? labels_[i + 1].begin : rows_.size();
    return std::pair{labels_[i].begin, end};
  }
  return std::nullopt;
}

}  // namespace Vorlan::Engine::Story
