#pragma once
// target NAME: the player's ship targets the nearest object of the current system named NAME, as
// the player's right-click on it does. The targeting keys reach only the objects near the ship,
// and a script cannot see where a farther one is drawn to click it.

#include <string>

#include "engine/shell/script/script_runner.h"

namespace engine::shell {

std::string Check_Target_Command(const TScript_Line& line);
bool Run_Target_Command(TScript_Runner& runner, const TScript_Line& line, std::string& error);

// The player's ship targets the nearest object named Name (its map name, its displayed name or a
// ship's own name, as the target readout shows it; a dying ship no more); without one the ship
// has no target, which the conditions that follow see.
void Target_Nearest_Named(const std::string& name);

}  // namespace engine::shell
