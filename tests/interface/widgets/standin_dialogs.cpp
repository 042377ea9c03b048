#include "standin_dialogs.h"

#include <utility>

namespace widgets_test {

namespace {

// A chronological log: each Make appends, and so does Dlg_Inventory_Load_Store, which shows its
// calls in order among the dialogs.
std::vector<std::string> opened;
int live = 0;
// The one component slot that the DisplayInv_ hand functions share.
TShip_Component* hand = nullptr;
int forgotten = 0;
// Empty by default, so with no hooks set the overrides below only do the base work.
std::function<void()> process_messages_hook;
std::function<void(int32_t)> position_hook;

// A stand-in's process step and position change: the hooks, when set.
class Standin_Progress_Dialog final : public Standin_Dialog {
public:
    using Standin_Dialog::Standin_Dialog;
    void Process_Messages() override {
        if (process_messages_hook) process_messages_hook();
    }
    // The base records the percent first, so a hook already sees it in positions.
    void Set_Position(int32_t percent) override {
        Standin_Dialog::Set_Position(percent);
        if (position_hook) position_hook(percent);
    }
};

std::unique_ptr<Standin_Dialog> Make(const std::string& kind, const std::string& arguments = "", int32_t width = 400,
                                     int32_t height = 542, int32_t cancel = 0) {
    opened.push_back(kind + "(" + arguments + ")");
    auto d = std::make_unique<Standin_Progress_Dialog>(kind, arguments, width, height);
    d->cancel_result = cancel;
    return d;
}

Standin_Dialog& As(TDisplay_Class& dialog) { return dynamic_cast<Standin_Dialog&>(dialog); }

// The area's object ID, section name, area code and centre ID, joined with commas in that order.
std::string Area_Text(const TPlanet_Area& a) {
    return std::to_string(a.Object_ID) + "," + a.Section_Name + "," + std::to_string(a.Area_Code) + "," + a.Centre_ID;
}

}  // namespace

// No device and no owner, as in the root tests that draw nothing.
Standin_Dialog::Standin_Dialog(std::string kind_, std::string arguments_, int32_t width_, int32_t height_)
    : TDisplay_Class(nullptr, nullptr),
      kind(std::move(kind_)),
      arguments(std::move(arguments_)),
      width(width_),
      height(height_) {
    ++live;
}

Standin_Dialog::~Standin_Dialog() { --live; }

// Every key is recorded, including Esc (27), which alone is handled: it closes the dialog with
// cancel_result and returns true.
bool Standin_Dialog::On_KeyDown(uint16_t& key, TShift_State) {
    keys.push_back(key);
    if (key != 27) return false;
    Close(cancel_result);
    return true;
}

// Only marks the dialog; the root removes it on its next kill pass, as Root_World::Close runs at
// once.
void Standin_Dialog::Close(int32_t value) {
    result = value;
    Set_Kill_Object(true);
}

std::vector<std::string>& Opened() { return opened; }
int Live_Standins() { return live; }
TShip_Component*& Standin_Hand() { return hand; }
int Dialog_Memory_Forgotten() { return forgotten; }
void Reset_Standins() {
    opened.clear();
    hand = nullptr;
    forgotten = 0;
    process_messages_hook = nullptr;
    position_hook = nullptr;
}
void Set_Process_Messages_Hook(std::function<void()> hook) { process_messages_hook = std::move(hook); }
void Set_Position_Hook(std::function<void(int32_t)> hook) { position_hook = std::move(hook); }

}  // namespace widgets_test

using widgets_test::As;
using widgets_test::Make;

// Logged as "title|text|kind"; Esc gives result 1.
TDialog_Ptr Create_Dlg_Message(TDialog_Device*, TDialog_Owner*, const std::string& title, const std::string& text,
                               uint8_t kind, uint8_t answer_2, uint8_t answer_1) {
    auto d = Make("Message", title + "|" + text + "|" + std::to_string(kind), 400, 200);
    d->answer_1 = answer_1;
    d->answer_2 = answer_2;
    d->cancel_result = 1;
    return d;
}
// Result 2 picks answer_2; any other result, including Esc's 1, picks answer_1.
uint8_t Dlg_Message_Get_Answer(TDisplay_Class& dialog) {
    const auto& d = As(dialog);
    return d.result == 2 ? d.answer_2 : d.answer_1;
}

TDialog_Ptr Create_Dlg_StartMenu(TDialog_Device*, TDialog_Owner*) { return Make("StartMenu", "", 1024, 768); }
int32_t Dlg_StartMenu_Get_Result(TDisplay_Class& dialog) { return As(dialog).result; }
bool Dlg_StartMenu_Credits_Shown(TDisplay_Class&) { return false; }

TDialog_Ptr Create_Dlg_Select_Campaign(TDialog_Device*, TDialog_Owner*) { return Make("Select_Campaign"); }
int32_t Dlg_Select_Campaign_Get_Result(TDisplay_Class& dialog) { return As(dialog).result; }
// The campaign name is whatever the test stored in text.
std::string Dlg_Select_Campaign_Get_Campaign_Name(TDisplay_Class& dialog) { return As(dialog).text; }

TDialog_Ptr Create_Dlg_Difficulty(TDialog_Device*, TDialog_Owner*) { return Make("Difficulty", "", 400, 542, 5); }
int32_t Dlg_Difficulty_Get_Result(TDisplay_Class& dialog) { return As(dialog).result; }

TDialog_Ptr Create_Dlg_Starting_Ship(TDialog_Device*, TDialog_Owner*) { return Make("Starting_Ship", "", 700, 594); }
int32_t Dlg_Starting_Ship_Get_Result(TDisplay_Class& dialog) { return As(dialog).result; }
void Dlg_Starting_Ship_Get_Choice(TDisplay_Class& dialog, std::string& class_name, std::string& ship_name,
                                  std::string& captain_name) {
    const auto& d = As(dialog);
    class_name = d.ship_class;
    ship_name = d.ship_name;
    captain_name = d.captain_name;
}

TDialog_Ptr Create_Dlg_Progress(TDialog_Device*, TDialog_Owner*) { return Make("Progress", "", 300, 100); }
TProgress_Box& Dlg_Progress_Box(TDisplay_Class& dialog) { return As(dialog); }

TDialog_Ptr Create_Dlg_Game_Menu(TDialog_Device*, TDialog_Owner*) { return Make("Game_Menu"); }
int32_t Dlg_Game_Menu_Get_Result(TDisplay_Class& dialog) { return As(dialog).result; }

// The progress opener is ignored; only the mode is logged.
TDialog_Ptr Create_Dlg_Load_Save(TDialog_Device*, TDialog_Owner*, TProgress_Opener&, bool save_mode) {
    return Make("Load_Save", save_mode ? "save" : "load", 400, 542, 2);
}
int32_t Dlg_Load_Save_Get_Result(TDisplay_Class& dialog) { return As(dialog).result; }

TDialog_Ptr Create_Dlg_Mission_Status(TDialog_Device*, TDialog_Owner*) { return Make("Mission_Status"); }

// The return dialog is logged and also kept in text, so Get_Return_Dialog echoes it back.
TDialog_Ptr Create_Dlg_Galaxy_Map(TDialog_Device*, TDialog_Owner*, const std::string& return_dialog) {
    auto d = Make("Galaxy_Map", return_dialog, 1024, 768, 1);
    d->text = return_dialog;
    return d;
}
std::string Dlg_Galaxy_Map_Get_Return_Dialog(TDisplay_Class& dialog) { return As(dialog).text; }

// Example: mode 4 at a dock logs "Inventory(4,dock)" and sets planet mode, which only modes 1 and
// 4 do.
TDialog_Ptr Create_Dlg_Inventory(TDialog_Device*, TDialog_Owner*, bool at_space_dock, int32_t mode) {
    auto d = Make("Inventory", std::to_string(mode) + (at_space_dock ? ",dock" : ""), 1024, 768);
    d->planet_mode = mode == 1 || mode == 4;
    return d;
}
// Opens nothing; only the log entry is added.
void Dlg_Inventory_Load_Store(TDisplay_Class& dialog, uint16_t site_id, const std::string& section_name,
                              const std::string& parameter, uint8_t area_kind) {
    widgets_test::Opened().push_back("Load_Store(" + std::to_string(site_id) + "," + section_name + "," + parameter +
                                     "," + std::to_string(area_kind) + ")");
}
bool Dlg_Inventory_Is_Planet_Mode(TDisplay_Class& dialog) { return As(dialog).planet_mode; }

TDialog_Ptr Create_Dlg_System_Map(TDialog_Device*, TDialog_Owner*) { return Make("System_Map", "", 1024, 768, 1); }
TDialog_Ptr Create_Dlg_Ship_Status(TDialog_Device*, TDialog_Owner*) { return Make("Ship_Status"); }
TDialog_Ptr Create_Dlg_Highscores(TDialog_Device*, TDialog_Owner*) { return Make("Highscores", "", 600, 542, 1); }
TDialog_Ptr Create_Dlg_Game_Options(TDialog_Device*, TDialog_Owner*) { return Make("Game_Options"); }
TDialog_Ptr Create_Dlg_Controls(TDialog_Device*, TDialog_Owner*) { return Make("Controls", "", 700, 594, 1); }
TDialog_Ptr Create_Dlg_Dead(TDialog_Device*, TDialog_Owner*) { return Make("Dead", "", 700, 594); }

TDialog_Ptr Create_Dlg_Planet(TDialog_Device*, TDialog_Owner*, uint16_t planet_id, bool by_shuttle) {
    return Make("Planet", std::to_string(planet_id) + (by_shuttle ? ",shuttle" : ""), 1024, 768);
}
TPlanet_Choice Dlg_Planet_Get_Result(TDisplay_Class& dialog) { return As(dialog).planet; }

TDialog_Ptr Create_Dlg_Jobs(TDialog_Device*, TDialog_Owner*, const TPlanet_Area& area) {
    return Make("Jobs", widgets_test::Area_Text(area), 1024, 768, 1);
}
int32_t Dlg_Jobs_Get_Result(TDisplay_Class& dialog) { return As(dialog).result; }

TDialog_Ptr Create_Dlg_Ship_Purchase(TDialog_Device*, TDialog_Owner*, const TPlanet_Area& area) {
    return Make("Ship_Purchase", widgets_test::Area_Text(area), 1024, 768);
}

TDialog_Ptr Create_Dlg_Mission_Text(TDialog_Device*, TDialog_Owner*, const std::string& heading,
                                    const std::string& text_name) {
    return Make("Mission_Text", heading + "," + text_name);
}
TDialog_Ptr Create_Dlg_Planet_Mission_Text(TDialog_Device*, TDialog_Owner*, const TPlanet_Area& area) {
    return Make("Planet_Mission_Text", widgets_test::Area_Text(area));
}

TDialog_Ptr Create_Dlg_Commodities_Lists(TDialog_Device*, TDialog_Owner*) {
    return Make("Commodities_Lists", "", 1024, 768, 1);
}
int32_t Dlg_Commodities_Lists_Get_Result(TDisplay_Class& dialog) { return As(dialog).result; }

bool DisplayInv_Comp_In_Hand() { return widgets_test::Standin_Hand() != nullptr; }
TShip_Component* DisplayInv_Ptr_Comp_In_Hand() { return widgets_test::Standin_Hand(); }
// Hands over the held pointer and empties the slot, so a second take returns null.
TShip_Component* DisplayInv_Take_Comp_From_Hand() { return std::exchange(widgets_test::Standin_Hand(), nullptr); }
void DisplayInv_Add_Comp_To_Hand(TShip_Component* component) { widgets_test::Standin_Hand() = component; }
void DisplayInv_Empty_Hand() { widgets_test::Standin_Hand() = nullptr; }
// Runs the write at once; the hand is not touched.
bool Write_With_Hand_Stowed(const std::function<bool()>& write) { return write(); }
// Empties the hand and counts the call, which Dialog_Memory_Forgotten reports.
void Forget_Game_In_Dialogs() {
    widgets_test::Standin_Hand() = nullptr;
    ++widgets_test::forgotten;
}
void Draw_Component_Report() {}
