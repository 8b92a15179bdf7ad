#pragma once

#include <cstddef>

namespace Vorlan::inline Core::Heap {

/// Returns to the system the free pages inside the heap. The C library gives back only the top of its heap by itself, so the
/// holes that a screen leaves once it is gone would otherwise stay resident. It takes from a fraction of a millisecond to tens
/// of them on a loaded machine, in which other threads wait to allocate, so it belongs where a slow frame does not show. It
/// does nothing where the C library has no such call.
void GiveFreePagesBack();

/// Gives the free pages inside the heap back, as `GiveFreePagesBack` does, where more than `most` bytes of the memory that the
/// process holds resident, and did not map from a file, are not in use: for a worker that has just freed much, such as one that
/// makes pictures, whose bursts otherwise leave their scratch resident until the workers rest, and the longer the busier the
/// machine. It looks at most every `Interval`, from whichever thread calls it first, and only once that resident memory has
/// grown by a `GrowthBeforeALook`th of `most` since it last looked or gave pages back; it answers whether it gave them back.
bool GiveFreePagesBackOver(std::size_t most);

/// How often `GiveFreePagesBackOver` looks, at most, in milliseconds.
inline constexpr int IntervalMilliseconds = 250;
/// The part of its bound by which the resident memory must grow before `GiveFreePagesBackOver` looks again.
inline constexpr std::size_t GrowthBeforeALook = 4;

/// The resident memory that the process did not map from a file and the heap does not use: the heap's free pages, the threads'
/// stacks and what else was mapped apart from the heap. None where the C library does not tell what it uses.
std::size_t UnusedResident();

}  // namespace Vorlan::inline Core::Heap
