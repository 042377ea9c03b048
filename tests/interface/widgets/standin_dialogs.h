#pragma once
// Stand-ins of the dialogs the root opens, under the names the dialogs library defines: each
// Create_ makes a Standin_Dialog that remembers how it was made (Opened() lists them in order)
// and answers what the test stored in it. A test closes one as the real dialog would: it stores
// the result and sets the kill flag (Close).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "campaign/saves/progress_box.h"
#include "interface/widgets/dialog_seam.h"

class TShip_Component;

namespace widgets_test {

class Standin_Dialog : public TDisplay_Class, public TProgress_Box {
public:
    Standin_Dialog(std::string kind, std::string arguments, int32_t width, int32_t height);
    ~Standin_Dialog() override;

    int32_t Get_Width() override { return width; }
    int32_t Get_Height() override { return height; }
    // Esc closes it as its cancel button would (Cancel_Result); every key is recorded.
    bool On_KeyDown(uint16_t& key, TShift_State shift) override;

    void Set_Caption(const std::string& caption) override { captions.push_back(caption); }
    void Set_Position(int32_t percent) override { positions.push_back(percent); }

    // Stores the result and sets the kill flag.
    void Close(int32_t value);

    std::string kind;       // "Message", "StartMenu", "Galaxy_Map" ... as in the Create_ name
    std::string arguments;  // the creation arguments, as text
    int32_t width, height;
    int32_t result = 0;
    int32_t cancel_result = 0;
    std::string text;  // campaign folder, return dialog
    std::string ship_class, ship_name, captain_name;
    TPlanet_Choice planet;
    bool planet_mode = false;
    uint8_t answer_1 = 0, answer_2 = 0;
    std::vector<uint16_t> keys;
    std::vector<std::string> captions;
    std::vector<int32_t> positions;
};

// "Kind(arguments)" of every stand-in made since the last Reset_Standins, in order.
std::vector<std::string>& Opened();
// Stand-ins alive now.
int Live_Standins();
// The component the stand-in hand holds (none).
TShip_Component*& Standin_Hand();
// Calls of Forget_Game_In_Dialogs since the last Reset_Standins.
int Dialog_Memory_Forgotten();
void Reset_Standins();

// A call of the progress box's Process_Messages runs this (to imitate input arriving meanwhile).
void Set_Process_Messages_Hook(std::function<void()> hook);
// A position given to a stand-in progress box runs this (to imitate a frame drawn meanwhile).
void Set_Position_Hook(std::function<void(int32_t)> hook);

}  // namespace widgets_test
