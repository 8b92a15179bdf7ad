#pragma once

namespace Vorlan::Sandbox {

struct Call;

/// How a new account begins; data/starts.table says with what.
/// `Rookie` has finished the guided battles, with the choice of a hero and every feature's first lesson ahead. `Graduate` has
/// finished the whole first-run tutorial, the choice of a hero too, and has the first chapter's fifth quest ahead. `Cadet` has
/// won the first guided battle and learnt the auto battle and the level-up, with the second guided battle ahead. `Apprentice` is
/// a rookie past the lessons on skill and type levels, the hard quests and the attribute tiles, with the gadgets' ahead.
enum class Start { New, Veteran, Rookie, Graduate, Cadet, Apprentice };

/// Fills the empty player of `call`.
void Equip(Call& call, Start start);

}  // namespace Vorlan::Sandbox
