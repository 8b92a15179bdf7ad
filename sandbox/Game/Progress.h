#pragma once

#include "sandbox/Game/Call.h"

/// Stamina, experience, passes, the missions' tallies and tutorials.
namespace Vorlan::Sandbox {

inline constexpr int StaminaLimit = 9999;

/// Adds what time has restored and then `change`, and answers the stamina. Refuses the request when it would go below 0.
Int ChangeStamina(Call& call, Int change);

/// The experience with which the player reaches a level.
Int PlayerExpAt(const GameData& data, Int level);
/// Each new level refills the stamina. Answers the `PlayerLevelUp` of a battle result.
Row AddPlayerExp(Call& call, Int exp);
/// Stops at the level that the hero's rarity allows. Answers the hero's entry in a battle's or a level-up's result.
Row AddHeroExp(Call& call, Int unitId, Int exp);

/// The day's record of the experience boost that an advert turns on, begun afresh on a new day.
Row& DayExpBoost(Call& call);
/// Uses the boost on up to `laps` clears, and answers on how many.
Int UseExpBoost(Call& call, Int laps);

enum class PassEffect { BoostExp = 1, Reward, QuestCount, QuestTime, AdSkip };

/// Starts a pass, or lengthens one that runs.
void AddPass(Call& call, Int usefulPassId);
/// The `UsefulPassList` of the passes that run.
Table RunningPasses(Call& call);
/// The sum of an effect over them.
Int PassValue(Call& call, PassEffect effect);

/// Moves the missions' tallies of what the player has done on, such as "Wins", and announces each mission that this achieves.
void CountForMissions(Call& call, const std::string& counts, Int amount);
/// The whole of a tally since the account began.
Int AllTimeTally(Call& call, const std::string& counts);

/// The tutorials that rules depend on.
enum class Lesson { FirstBattle = 2, AutoBattle = 3, HeroChoice = 8, Gadget = 12 };

bool IsDone(Call& call, Lesson lesson);
void MarkDone(Call& call, Lesson lesson);

}  // namespace Vorlan::Sandbox
