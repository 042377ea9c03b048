#pragma once
// The commands of a script that read the game: wait, step, expect, print and dump (rows of the
// command table).

#include <string>

#include "engine/shell/script/script_runner.h"

namespace engine::shell {

// wait CONDITION max N
std::string Check_Wait_Command(const TScript_Line& line);
bool Run_Wait_Command(TScript_Runner& runner, const TScript_Line& line, std::string& error);

// step MS [until CONDITION]: MS of play in turns of 20 ms whose frames are not drawn; with a
// condition, until it holds, and the run fails when it has not held after MS.
std::string Check_Step_Command(const TScript_Line& line);
bool Run_Step_Command(TScript_Runner& runner, const TScript_Line& line, std::string& error);

// expect CONDITION | expect pixel X Y R G B TOL
std::string Check_Expect_Command(const TScript_Line& line);
bool Run_Expect_Command(TScript_Runner& runner, const TScript_Line& line, std::string& error);

// print QUERY: "QUERY = answer" on a line of the standard output.
std::string Check_Print_Command(const TScript_Line& line);
bool Run_Print_Command(TScript_Runner& runner, const TScript_Line& line, std::string& error);

// dump state FILE
std::string Check_Dump_Command(const TScript_Line& line);
bool Run_Dump_Command(TScript_Runner& runner, const TScript_Line& line, std::string& error);

// A path of a script: absolute, or from the base folder.
std::string Script_Path(TScript_Runner& runner, const std::string& path);

}  // namespace engine::shell
