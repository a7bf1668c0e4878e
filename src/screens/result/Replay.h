#pragma once

/// Playing the current level again costs its energy again.
namespace vork {

bool canAffordReplay();
/// Takes the energy and reports the new attempt. Nothing is saved.
void payForReplay();

} // namespace vork
