#pragma once

#include <chrono>

/// A test that runs on for far longer than any test takes is stopped with a report: which test, how many frames it stepped, and
/// what the game's thread was waiting for. Without it a test that never ends would hold a whole run of its program for ever, and
/// say nothing of where it stood.
namespace Vorlan::Testing {

/// What the game's thread waits for from now on; none for the test's own code. `what` outlives the program, as a literal does.
void NoteWaiting(const char* what);

/// Counts a frame that the test steps.
void NoteFrame();

/// Stops the program with the report once a test has run for `limit`. The test programs' `main` calls it.
void WatchForHangs(std::chrono::seconds limit);

}  // namespace Vorlan::Testing
