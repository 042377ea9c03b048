/*
 * Numbers the kinds of event triggers and results as byte constants in two namespaces.
 * Execute_Result and Status_Trigger_Holds switch on these values, and job acceptance builds its
 * events with them. Trigger values 1, 2, 6, 9, 10, 16 and 17 have no named constant. Highest gives
 * the largest value of each set.
 */
#pragma once
// The trigger and result kinds of events by name; their texts are the enumeration tables'
// (Trigger_Type_To_Str, Result_Type_To_Str).

#include <cstdint>

namespace Trigger_Type {
inline constexpr uint8_t None = 0;
inline constexpr uint8_t Job_Completed = 3;
inline constexpr uint8_t Job_Failed = 4;
// Fired by both the Job Completed and Job Failed results, each time before its own job event.
inline constexpr uint8_t Job_Any_Completed_Or_Failed = 5;
inline constexpr uint8_t Mission_Completed = 7;
inline constexpr uint8_t Mission_Failed = 8;
inline constexpr uint8_t Player_Within_Range_Of_Space_Obj = 11;
inline constexpr uint8_t Player_Enters_Site = 12;
inline constexpr uint8_t Player_Enters_Site_Center = 13;
inline constexpr uint8_t Player_Changes_Credits = 14;
inline constexpr uint8_t Ship_Killed = 15;
// Job deadlines use this with the acceptance game time plus the job's time limit as the parameter.
inline constexpr uint8_t Time_Elapsed = 18;
// Values 19 to 26 are status tests, matching the first range of Is_Status.
inline constexpr uint8_t Status_Mission_Complete = 19;
inline constexpr uint8_t Status_Mission_Failed = 20;
inline constexpr uint8_t Status_Mission_In_Progress = 21;
inline constexpr uint8_t Status_Component_On_Player_Ship = 22;
inline constexpr uint8_t Status_Player_Has_Cargo_Space = 23;
inline constexpr uint8_t Status_No_Enemy_Ships_In_System = 24;
inline constexpr uint8_t Status_Player_Has_Credits = 25;
inline constexpr uint8_t Status_Player_Num_Jobs_Completed = 26;
inline constexpr uint8_t Player_Enters_System = 27;
inline constexpr uint8_t Player_Leaves_Site = 28;
inline constexpr uint8_t Status_Game_Date_After_Date = 29;
inline constexpr uint8_t Status_Game_Date_Before_Date = 30;
// Made only by job acceptance; they have no text.
inline constexpr uint8_t Status_Job_Ship_Alive = 31;
inline constexpr uint8_t Status_Not_In_System = 32;
// Equals the last status type, so the upper bound in Is_Status has to move together with this
// value.
inline constexpr uint8_t Highest = 32;

// The state tests: they hold or not whatever trigger was fired.
constexpr bool Is_Status(uint8_t type) { return (type >= 19 && type <= 26) || (type >= 29 && type <= 32); }
}  // namespace Trigger_Type

namespace Result_Type {
inline constexpr uint8_t None = 0;
inline constexpr uint8_t Change_Mission_Description = 1;
inline constexpr uint8_t Change_Topic_Section = 2;
inline constexpr uint8_t Display_Site_Text = 3;
inline constexpr uint8_t Display_Text = 4;
inline constexpr uint8_t End_Game = 5;
inline constexpr uint8_t Event_Enable = 6;
inline constexpr uint8_t Job_Completed = 7;
inline constexpr uint8_t Job_Failed = 8;
inline constexpr uint8_t Job_Execute = 9;
inline constexpr uint8_t Mission_Completed = 10;
inline constexpr uint8_t Mission_Failed = 11;
inline constexpr uint8_t Mission_Set_Visible = 12;
inline constexpr uint8_t Move_Ship_To_Location = 13;
inline constexpr uint8_t Move_Player_To_Location = 14;
inline constexpr uint8_t Move_Ship_Within_Range_Of_Space_Object = 15;
inline constexpr uint8_t Move_Player_Within_Range_Of_Space_Object = 16;
inline constexpr uint8_t Play_Music = 17;
inline constexpr uint8_t Quadrant_Map_System_Visible = 18;
inline constexpr uint8_t Change_Player_Credits = 19;
inline constexpr uint8_t Remove_Player_Cargo = 20;
inline constexpr uint8_t Remove_Player_Job = 21;
// Its parameter is a group ID; job acceptance adds one such result per job so that the job's
// events are deleted when its mission ends.
inline constexpr uint8_t Delete_Event_Group_ID = 22;
inline constexpr uint8_t Add_Player_Cargo = 23;
inline constexpr uint8_t Change_Race_Allies = 24;
inline constexpr uint8_t Change_Enemy_Appearance_Group = 25;
inline constexpr uint8_t Change_Map_System_Type = 26;
inline constexpr uint8_t Change_Quad_Map_System_Type = 27;
inline constexpr uint8_t Change_Quad_Map_Link_Types = 28;
inline constexpr uint8_t Go_To_Next_Campaign = 29;
inline constexpr uint8_t Change_Player_Experience = 30;
inline constexpr uint8_t Remove_Job_Appearances = 31;
inline constexpr uint8_t Highest = 31;
}  // namespace Result_Type
