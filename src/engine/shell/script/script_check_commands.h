#pragma once
// The commands of a script that read the game: wait, expect and dump (rows of the command table).

#include <string>

#include "engine/shell/script/script_runner.h"

namespace engine::shell {

// wait CONDITION max N
std::string Check_Wait_Command(const TScript_Line& line);
bool Run_Wait_Command(TScript_Runner& runner, const TScript_Line& line, std::string& error);

// expect CONDITION | expect pixel X Y R G B TOL
std::string Check_Expect_Command(const TScript_Line& line);
bool Run_Expect_Command(TScript_Runner& runner, const TScript_Line& line, std::string& error);

// dump state FILE
std::string Check_Dump_Command(const TScript_Line& line);
bool Run_Dump_Command(TScript_Runner& runner, const TScript_Line& line, std::string& error);

// A path of a script: absolute, or from the base folder.
std::string Script_Path(TScript_Runner& runner, const std::string& path);

}  // namespace engine::shell
