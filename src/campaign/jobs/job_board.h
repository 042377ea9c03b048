#pragma once
// The job board: the jobs offered at the job centres of the planet or base the player lands at,
// generated from the campaign's job templates and kept until the player lands elsewhere, and the
// job the event result "Job Execute" makes by name. The board works on the live campaign
// (Current_Campaign) and does nothing without one.

#include <string>

#include "foundation/game_types.h"

class TCampaign;

// The planet or base the board was generated for last; 0 = none.
extern Object_ID Job_Board_Planet;

// Rebuilds the board for the object with that ID, unless it was built for that object last. The
// component, enemy and enemy ship class definitions are loaded anew (a new component list
// replaces the one Comp_Class_List named), then the enemy groups and the templates, which are
// freed again afterwards. Each job centre of the object's site offers every template naming its
// centre ID (a substring, any case) from the template's minimum level on, each try with the
// template's chance. A failed load, a missing object or site, or a site without sections leaves
// the board empty.
void Generate_Available_Jobs(Object_ID planet_id);

// The next landing builds a new board, even at the same object (a move to another system).
void Reset_Job_Board_Planet();

// Empties the board and forgets its object: a game loaded or a campaign started never shows the
// jobs of the game before, even at an object of the same ID. Called by Reset_Game_Objects.
void Reset_Job_Board(TCampaign& campaign);

// Replaces the board with one job of the last template of that name (any case): available job 1.
// The board forgets its planet, so the next visit to a job centre builds that centre's offers
// again, even at the planet the player is landed on. False when no template has the name, a load fails or the job cannot be
// made.
bool Execute_Job_By_Name(const std::string& job_name);
