#pragma once

namespace Vorlan::Sandbox {

struct Call;

/// How a new account begins; data/starts.table says with what.
/// `Rookie` has finished the guided battles, with the choice of a hero and every feature's first lesson ahead.
enum class Start { New, Veteran, Rookie };

/// Fills the empty player of `call`.
void Equip(Call& call, Start start);

}  // namespace Vorlan::Sandbox
