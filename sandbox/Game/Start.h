#pragma once

namespace Vorlan::Sandbox {

struct Call;

/// How a new account begins; data/starts.table says with what.
enum class Start { New, Veteran };

/// Fills the empty player of `call`.
void Equip(Call& call, Start start);

}  // namespace Vorlan::Sandbox
