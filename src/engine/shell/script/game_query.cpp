/*
 * Answers script queries about the game from a fixed table of rows. Each row names a query, the
 * kind of argument it takes and a function that reads the answer from the global game objects or
 * the script's tree view. Check reports what is wrong with a query's words, or nothing when they
 * fit their row. Answer finds the row and passes its number or text. State lists each argumentless
 * row marked for the dump, then each mount and each filled cargo position of the player's ship.
 * Any answer with nothing to show comes back as "none".
 */
#include "engine/shell/script/game_query.h"

#include <cmath>
#include <numbers>

#include "campaign/campaign.h"
#include "campaign/character/character.h"
#include "campaign/game_objects.h"
#include "engine/shell/script/script_runner.h"
#include "engine/shell/script/script_tree_view.h"
#include "foundation/game_singletons.h"
#include "foundation/services/display_services.h"
#include "foundation/services/game_options_services.h"
#include "platform/sys/text.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/ships/inventory_list.h"
#include "simulation/ships/ship.h"
#include "simulation/ships/ship_component.h"

namespace engine::shell {

namespace {

using TWords = std::vector<std::string>;

// Returned for any missing object, and by Or_None for any empty answer.
const std::string None = "none";

// What follows a query's name: nothing, a number of at least 1, or a text (the rest of the words).
enum class TArgument : uint8_t { None, Number, Text };

// A query: its name (one or two words), its argument, its answer, and whether the state dump
// shows it (readouts that change from frame to frame in flight do not).
struct TQuery_Row {
    // One word, or two words separated by a single space, which Find_Row splits on.
    const char* name;
    TArgument argument;
    // Receives the tree view, the parsed number (0 when there is none) and the words after the
    // name, joined.
    std::string (*answer)(const TScript_Tree_View* tree, int32_t number, const std::string& text);
    // Shown by default; only the three target readouts below turn it off.
    bool in_state = true;
};

std::string Component_Text(const TShip_Component* component) {
    if (!component) return None;
    // A component of class Laser at level 2 reads "Laser level 2".
    return component->Class_Name + " level " + platform::Int_To_Str(component->Level);
}

std::string Dialogs(const TScript_Tree_View* tree, int32_t, const std::string&) {
    std::string list;
    if (tree)
        for (const std::string& name : tree->Open_Dialogs()) list += (list.empty() ? "" : ", ") + name;
    return list.empty() ? None : list;
}

std::string Control(const TScript_Tree_View* tree, int32_t, const std::string& name) {
    // The tree reports an unknown control as an empty state, which becomes none.
    const std::string state = tree ? tree->Control_State(name) : std::string();
    return state.empty() ? None : state;
}

std::string Credits(const TScript_Tree_View*, int32_t, const std::string&) {
    return Character ? platform::Int_To_Str(Character->Credits) : None;
}

std::string Map_Number(const TScript_Tree_View*, int32_t, const std::string&) {
    // A map number of 0 or less counts as being on no map.
    return Campaign && Campaign->Current_Map_Number > 0 ? platform::Int_To_Str(Campaign->Current_Map_Number) : None;
}

std::string System(const TScript_Tree_View*, int32_t, const std::string&) {
    return Campaign && Campaign->Current_Map_Number > 0 ? Campaign->Current_Map_Display_Name : None;
}

const TSpace_Object* Target_Of(const TShip* ship) {
    // A target ID of 0 means no target; the lookup also needs the global object list to exist.
    return ship && ship->Get_Target_ID() != 0 && Space_Object_List ? Space_Object_List->Find_By_ID(ship->Get_Target_ID())
                                                                   : nullptr;
}

// Ships made by the game (appearances, a job's targets) have no map name: their displayed one.
std::string Target(const TScript_Tree_View*, int32_t, const std::string&) {
    const TSpace_Object* target = Target_Of(Find_Player_Ship());
    if (!target) return None;
    return target->Name.empty() ? target->Displayed_Name : target->Name;
}

std::string Target_Distance(const TScript_Tree_View*, int32_t, const std::string&) {
    const TShip* ship = Find_Player_Ship();
    const TSpace_Object* target = Target_Of(ship);
    return target ? platform::Format_Fixed(ship->Distance_To_Object(target), 2) : None;
}

std::string Target_Bearing(const TScript_Tree_View*, int32_t, const std::string&) {
    const TShip* ship = Find_Player_Ship();
    const TSpace_Object* target = Target_Of(ship);
    if (!target) return None;
    const double toward = TDisplay_Services::Angle_Between(ship->Position.x, ship->Position.y, target->Position.x,
                                                           target->Position.y);
    // remainder brings the difference into [-pi, pi] and fabs into [0, pi], giving 0 to 180
    // degrees off the heading. For example, toward 350 degrees with heading 10 degrees is a
    // difference of 340, which becomes -20 and then 20.0.
    const double off = std::fabs(std::remainder(toward - ship->Heading, 2 * std::numbers::pi));
    return platform::Format_Fixed(off * 180 / std::numbers::pi, 1);
}

std::string Target_Hull(const TScript_Tree_View*, int32_t, const std::string&) {
    // Only a ship target has a hull; any other object answers none.
    const auto* target = dynamic_cast<const TShip*>(Target_Of(Find_Player_Ship()));
    return target ? platform::Format_Fixed(target->Hull, 2) : None;
}

std::string Ship_Class(const TScript_Tree_View*, int32_t, const std::string&) {
    const TShip* ship = Find_Player_Ship();
    // Answers the ship's Name field; "ship name" below answers Ship_Name.
    return ship ? ship->Name : None;
}

std::string Ship_Name(const TScript_Tree_View*, int32_t, const std::string&) {
    const TShip* ship = Find_Player_Ship();
    return ship ? ship->Ship_Name : None;
}

std::string Captain(const TScript_Tree_View*, int32_t, const std::string&) {
    const TCharacter* character = Current_Character();
    return character ? character->Name : None;
}

std::string Position(const TScript_Tree_View*, int32_t, const std::string&) {
    const TShip* ship = Find_Player_Ship();
    if (!ship) return None;
    double x = 0, y = 0, z = 0;
    ship->Get_Position(x, y, z);
    return platform::Format_Fixed(x, 2) + " " + platform::Format_Fixed(y, 2) + " " + platform::Format_Fixed(z, 2);
}

std::string Mount(const TScript_Tree_View*, int32_t n, const std::string&) {
    const TShip* ship = Find_Player_Ship();
    // Slots 1 to Mount_Count hold the mounts; a number above that answers none.
    if (!ship || !ship->Inventory || n > ship->Mount_Count()) return None;
    return Component_Text(ship->Inventory->Component_In_Slot(n));
}

std::string Mount_Damage(const TScript_Tree_View*, int32_t n, const std::string&) {
    const TShip* ship = Find_Player_Ship();
    const TShip_Component* component =
        ship && ship->Inventory && n <= ship->Mount_Count() ? ship->Inventory->Component_In_Slot(n) : nullptr;
    return component ? platform::Format_Fixed(component->Damage, 2) : None;
}

std::string Cargo(const TScript_Tree_View*, int32_t n, const std::string&) {
    const TShip* ship = Find_Player_Ship();
    // Cargo positions follow the mounts in the same slot numbering: with 4 mounts, cargo 1 is slot
    // 5.
    if (!ship || !ship->Inventory || n > TShip::Cargo_Positions) return None;
    return Component_Text(ship->Inventory->Component_In_Slot(ship->Mount_Count() + n));
}

// How many cargo positions hold a component of that class, at any level.
std::string Cargo_Count(const TScript_Tree_View*, int32_t, const std::string& class_name) {
    const TShip* ship = Find_Player_Ship();
    if (!ship || !ship->Inventory) return None;
    int32_t count = 0;
    // Counts positions, not levels: two level-1 components and one level-3 component of the class
    // give 3.
    for (int32_t n = 1; n <= TShip::Cargo_Positions; ++n)
        if (const TShip_Component* c = ship->Inventory->Component_In_Slot(ship->Mount_Count() + n); c && c->Class_Name == class_name)
            ++count;
    return platform::Int_To_Str(count);
}

std::string Hand(const TScript_Tree_View* tree, int32_t, const std::string&) {
    return Component_Text(tree ? tree->Component_In_Hand() : nullptr);
}

std::string Jobs(const TScript_Tree_View*, int32_t, const std::string&) {
    // The global Campaign is narrowed to TCampaign; a campaign of any other type answers none.
    const auto* campaign = dynamic_cast<const TCampaign*>(Campaign);
    return campaign ? platform::Int_To_Str(static_cast<int64_t>(campaign->Jobs_In_Progress.size())) : None;
}

std::string Stardate(const TScript_Tree_View*, int32_t, const std::string&) {
    return Game_Options ? Game_Options->Stardate_Text() : None;
}

std::string Difficulty(const TScript_Tree_View*, int32_t, const std::string&) {
    return Game_Options ? platform::Int_To_Str(Game_Options->Difficulty) : None;
}

// The order sets the order of lines in State. For one-word names, the first matching row wins.
constexpr TQuery_Row Rows[] = {
    {"dialogs", TArgument::None, Dialogs},
    {"control", TArgument::Text, Control},
    {"credits", TArgument::None, Credits},
    {"map", TArgument::None, Map_Number},
    {"system", TArgument::None, System},
    {"target", TArgument::None, Target},
    {"target distance", TArgument::None, Target_Distance, false},
    {"target bearing", TArgument::None, Target_Bearing, false},
    {"target hull", TArgument::None, Target_Hull, false},
    {"ship class", TArgument::None, Ship_Class},
    {"ship name", TArgument::None, Ship_Name},
    {"captain", TArgument::None, Captain},
    {"position", TArgument::None, Position},
    {"mount", TArgument::Number, Mount},
    {"mount damage", TArgument::Number, Mount_Damage},
    {"cargo", TArgument::Number, Cargo},
    {"cargo count", TArgument::Text, Cargo_Count},
    {"hand", TArgument::None, Hand},
    {"jobs", TArgument::None, Jobs},
    {"stardate", TArgument::None, Stardate},
    {"difficulty", TArgument::None, Difficulty},
};

// The row the words name and where its arguments start; none when no row has that name. A
// two-word name goes before a one-word name that is its first word ("target distance", "target").
const TQuery_Row* Find_Row(const TWords& words, size_t& arguments) {
    // A one-word match is kept and the scan goes on, while a two-word match returns at once. For
    // the words "target distance 5", the row "target" is kept first, then "target distance"
    // returns with arguments 2.
    const TQuery_Row* found = nullptr;
    for (const TQuery_Row& row : Rows) {
        const std::string_view name = row.name;
        const size_t blank = name.find(' ');
        if (blank == std::string_view::npos) {
            if (!found && !words.empty() && words[0] == name) arguments = 1, found = &row;
        } else if (words.size() >= 2 && words[0] == name.substr(0, blank) && words[1] == name.substr(blank + 1)) {
            return arguments = 2, &row;
        }
    }
    return found;
}

// An empty name (a captain not yet named) answers none too: a condition cannot name an empty text.
std::string Or_None(std::string answer) { return answer.empty() ? None : answer; }

}  // namespace

std::string TGame_Query::Check(const TWords& words) {
    size_t arguments = 0;
    const TQuery_Row* row = Find_Row(words, arguments);
    if (!row) return "unknown query \"" + Join_Words(words, 0, words.size()) + "\"";
    const size_t count = words.size() - arguments;
    // A text query needs at least one word after its name and may take several, which Answer
    // joins.
    if (row->argument == TArgument::Text) return count == 0 ? std::string(row->name) + " needs a name" : std::string();
    if (row->argument == TArgument::None) return count == 0 ? std::string() : std::string(row->name) + " takes no argument";
    // Exactly one word must follow, and it must parse as a whole number of at least 1: "mount 0",
    // "mount x" and "mount 1 2" all fail.
    const auto n = count == 1 ? platform::Parse_Int32(words[arguments]) : std::nullopt;
    if (!n || *n < 1) return std::string(row->name) + " takes one number of at least 1";
    return {};
}

std::string TGame_Query::Answer(const TWords& words) const {
    size_t arguments = 0;
    const TQuery_Row* row = Find_Row(words, arguments);
    // An unknown name answers none rather than the message Check would give.
    if (!row) return None;
    // A missing or unreadable number is passed as 0.
    const int32_t number = row->argument == TArgument::Number && arguments < words.size()
                               ? platform::Parse_Int32(words[arguments]).value_or(0)
                               : 0;
    return Or_None(row->answer(tree_, number, Join_Words(words, arguments, words.size())));
}

std::string TGame_Query::State() const {
    std::string text;
    for (const TQuery_Row& row : Rows) {
        // Only argumentless rows marked for the state go in, each called with no number and no
        // text.
        if (row.argument != TArgument::None || !row.in_state) continue;
        text += std::string(row.name) + " = " + Or_None(row.answer(tree_, 0, {})) + "\n";
    }
    const TShip* ship = Find_Player_Ship();
    // With no player ship or no inventory, the dump ends after the table rows.
    if (!ship || !ship->Inventory) return text;
    // Every mount is listed, an empty one as none; cargo lines appear below only for filled
    // positions.
    for (int32_t n = 1; n <= ship->Mount_Count(); ++n) text += "mount " + platform::Int_To_Str(n) + " = " + Mount(tree_, n, {}) + "\n";
    for (int32_t n = 1; n <= TShip::Cargo_Positions; ++n) {
        const std::string cargo = Cargo(tree_, n, {});
        if (cargo != None) text += "cargo " + platform::Int_To_Str(n) + " = " + cargo + "\n";
    }
    return text;
}

}  // namespace engine::shell
