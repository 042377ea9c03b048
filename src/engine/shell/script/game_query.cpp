#include "engine/shell/script/game_query.h"

#include "campaign/campaign.h"
#include "campaign/character/character.h"
#include "campaign/game_objects.h"
#include "engine/shell/script/script_runner.h"
#include "engine/shell/script/script_tree_view.h"
#include "foundation/game_singletons.h"
#include "foundation/services/game_options_services.h"
#include "platform/sys/text.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/ships/inventory_list.h"
#include "simulation/ships/ship.h"
#include "simulation/ships/ship_component.h"

namespace engine::shell {

namespace {

using TWords = std::vector<std::string>;

const std::string None = "none";

// A query: its name (one or two words), whether an argument follows (a number of at least 1, or
// with Text_Argument the rest of the words), and its answer.
struct TQuery_Row {
    const char* name;
    bool number_argument;
    bool text_argument;
    std::string (*answer)(const TScript_Tree_View* tree, int32_t number, const std::string& text);
};

std::string Component_Text(const TShip_Component* component) {
    if (!component) return None;
    return component->Class_Name + " level " + platform::Int_To_Str(component->Level);
}

std::string Dialogs(const TScript_Tree_View* tree, int32_t, const std::string&) {
    std::string list;
    if (tree)
        for (const std::string& name : tree->Open_Dialogs()) list += (list.empty() ? "" : ", ") + name;
    return list.empty() ? None : list;
}

std::string Control(const TScript_Tree_View* tree, int32_t, const std::string& name) {
    const std::string state = tree ? tree->Control_State(name) : std::string();
    return state.empty() ? None : state;
}

std::string Credits(const TScript_Tree_View*, int32_t, const std::string&) {
    return Character ? platform::Int_To_Str(Character->Credits) : None;
}

std::string Map_Number(const TScript_Tree_View*, int32_t, const std::string&) {
    return Campaign && Campaign->Current_Map_Number > 0 ? platform::Int_To_Str(Campaign->Current_Map_Number) : None;
}

std::string System(const TScript_Tree_View*, int32_t, const std::string&) {
    return Campaign && Campaign->Current_Map_Number > 0 ? Campaign->Current_Map_Display_Name : None;
}

std::string Target(const TScript_Tree_View*, int32_t, const std::string&) {
    const TShip* ship = Find_Player_Ship();
    const TSpace_Object* target =
        ship && ship->Get_Target_ID() != 0 && Space_Object_List ? Space_Object_List->Find_By_ID(ship->Get_Target_ID())
                                                                : nullptr;
    return target ? target->Name : None;
}

std::string Ship_Class(const TScript_Tree_View*, int32_t, const std::string&) {
    const TShip* ship = Find_Player_Ship();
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
    if (!ship || !ship->Inventory || n > TShip::Cargo_Positions) return None;
    return Component_Text(ship->Inventory->Component_In_Slot(ship->Mount_Count() + n));
}

std::string Hand(const TScript_Tree_View* tree, int32_t, const std::string&) {
    return Component_Text(tree ? tree->Component_In_Hand() : nullptr);
}

std::string Jobs(const TScript_Tree_View*, int32_t, const std::string&) {
    const auto* campaign = dynamic_cast<const TCampaign*>(Campaign);
    return campaign ? platform::Int_To_Str(static_cast<int64_t>(campaign->Jobs_In_Progress.size())) : None;
}

std::string Stardate(const TScript_Tree_View*, int32_t, const std::string&) {
    return Game_Options ? Game_Options->Stardate_Text() : None;
}

std::string Difficulty(const TScript_Tree_View*, int32_t, const std::string&) {
    return Game_Options ? platform::Int_To_Str(Game_Options->Difficulty) : None;
}

constexpr TQuery_Row Rows[] = {
    {"dialogs", false, false, Dialogs},     {"control", false, true, Control},
    {"credits", false, false, Credits},     {"map", false, false, Map_Number},
    {"system", false, false, System},       {"target", false, false, Target},
    {"ship class", false, false, Ship_Class}, {"ship name", false, false, Ship_Name},
    {"captain", false, false, Captain},     {"position", false, false, Position},
    {"mount damage", true, false, Mount_Damage},  // before "mount", which would take its words
    {"mount", true, false, Mount},          {"cargo", true, false, Cargo},
    {"hand", false, false, Hand},           {"jobs", false, false, Jobs},
    {"stardate", false, false, Stardate},   {"difficulty", false, false, Difficulty},
};

// The row the words name and where its arguments start; none when no row has that name.
const TQuery_Row* Find_Row(const TWords& words, size_t& arguments) {
    for (const TQuery_Row& row : Rows) {
        const std::string_view name = row.name;
        const size_t blank = name.find(' ');
        if (blank == std::string_view::npos) {
            if (!words.empty() && words[0] == name) return arguments = 1, &row;
        } else if (words.size() >= 2 && words[0] == name.substr(0, blank) && words[1] == name.substr(blank + 1)) {
            return arguments = 2, &row;
        }
    }
    return nullptr;
}

// An empty name (a captain not yet named) answers none too: a condition cannot name an empty text.
std::string Or_None(std::string answer) { return answer.empty() ? None : answer; }

}  // namespace

std::string TGame_Query::Check(const TWords& words) {
    size_t arguments = 0;
    const TQuery_Row* row = Find_Row(words, arguments);
    if (!row) return "unknown query \"" + Join_Words(words, 0, words.size()) + "\"";
    const size_t count = words.size() - arguments;
    if (row->text_argument) return count == 0 ? std::string(row->name) + " needs a name" : std::string();
    if (!row->number_argument) return count == 0 ? std::string() : std::string(row->name) + " takes no argument";
    const auto n = count == 1 ? platform::Parse_Int32(words[arguments]) : std::nullopt;
    if (!n || *n < 1) return std::string(row->name) + " takes one number of at least 1";
    return {};
}

std::string TGame_Query::Answer(const TWords& words) const {
    size_t arguments = 0;
    const TQuery_Row* row = Find_Row(words, arguments);
    if (!row) return None;
    const int32_t number = row->number_argument && arguments < words.size()
                               ? platform::Parse_Int32(words[arguments]).value_or(0)
                               : 0;
    return Or_None(row->answer(tree_, number, Join_Words(words, arguments, words.size())));
}

std::string TGame_Query::State() const {
    std::string text;
    for (const TQuery_Row& row : Rows) {
        if (row.number_argument || row.text_argument) continue;
        text += std::string(row.name) + " = " + Or_None(row.answer(tree_, 0, {})) + "\n";
    }
    const TShip* ship = Find_Player_Ship();
    if (!ship || !ship->Inventory) return text;
    for (int32_t n = 1; n <= ship->Mount_Count(); ++n) text += "mount " + platform::Int_To_Str(n) + " = " + Mount(tree_, n, {}) + "\n";
    for (int32_t n = 1; n <= TShip::Cargo_Positions; ++n) {
        const std::string cargo = Cargo(tree_, n, {});
        if (cargo != None) text += "cargo " + platform::Int_To_Str(n) + " = " + cargo + "\n";
    }
    return text;
}

}  // namespace engine::shell
