#pragma once
// Turning a bare ship into a ship of a class: names and base statistics, neutral computer-control
// data, the mounts of the class's slot layout, the components the class comes with, then the
// statistics recomputed and crew, shields and energy refilled.

#include <string>
#include <vector>

class TClass_Starting_Player_Ship;
class TShip;
class TCampaign_Services;
class TComp_Config_Class;

// Load_Layouts / Load_Component_Classes read the given campaign files first (a failed read ends
// the fitting before the mounts or the components); Race names the ship's race (faction 0 when
// the campaign has no such race). Errors receives the component file's faults when given.
void Setup_Ship_From_Class(const TClass_Starting_Player_Ship& ship_class, TShip& ship, TCampaign_Services& campaign,
                           bool load_component_classes, const std::string& component_file, bool load_layouts,
                           const std::string& layout_file, const std::string& race,
                           std::vector<std::string>* errors);

// Copies the nine mount lists of Layout into the ship (the arcs stay with the layout).
void Copy_Slot_Layout(TShip& ship, const TComp_Config_Class& layout);
