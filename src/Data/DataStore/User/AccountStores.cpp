/*
 * Fills the list of finished tutorials, by merging or by replacement.
 */
#include "Data/DataStore/User/AccountStores.h"

namespace Vorlan::Data::DataStore::User {

void Tutorials::Update(const Wire::User& user) {
  if (!user.Tutorials) return LogAbsentList();
  for (const Wire::Tutorial& tutorial : *user.Tutorials) {
    // An id already held is skipped, so a repeat within the received list is added once.
    if (std::ranges::count(tutorials_, tutorial.TutorialId, &Wire::Tutorial::TutorialId) == 0) tutorials_.Add(tutorial);
  }
}

void Tutorials::Refresh(const Wire::User& user) {
  if (!user.Tutorials) return LogAbsentList();
  // Cleared only after the check above, so an absent list leaves the held entries alone.
  tutorials_.Clear();
  for (const Wire::Tutorial& tutorial : *user.Tutorials) tutorials_.Add(tutorial);
}

}  // namespace Vorlan::Data::DataStore::User
