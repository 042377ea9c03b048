/*
 * Stands in for the main window in tests. Message boxes, campaign prompts and HUD lines are
 * appended to lists in call order. The light's last position, its colours and its on flag are kept
 * as fields.
 */
#pragma once
// A main window for tests, recording messages and light changes.

#include <string>
#include <vector>

#include "foundation/services/main_window_services.h"

namespace test_fakes {

class Fake_Main_Window : public TMain_Window_Services {
public:
    struct Message {
        std::string Title, Text;
        int32_t Kind = 0;
    };
    struct Hud_Line {
        std::string Text;
        uint32_t Colour = 0;
    };
    std::vector<Message> Messages;
    std::vector<std::string> Next_Campaigns_Asked;
    std::vector<Hud_Line> Hud_Lines;
    double Light_X = 0, Light_Y = 0, Light_Z = 0;
    // Counts Set_Light_Position calls, so a test can tell the light was moved even when the new
    // coordinates equal the old ones.
    int Light_Moves = 0;
    bool Light_On = false;

    void Show_Message(const std::string& title, const std::string& text, int32_t kind) override {
        Messages.push_back({title, text, kind});
    }
    void Ask_Next_Campaign(const std::string& campaign) override { Next_Campaigns_Asked.push_back(campaign); }
    void Add_Message(const std::string& text, uint32_t colour) override { Hud_Lines.push_back({text, colour}); }
    void Set_Light_Position(double x, double y, double z) override {
        Light_X = x;
        Light_Y = y;
        Light_Z = z;
        ++Light_Moves;
    }
    void Set_Light_On(bool on) override { Light_On = on; }
    // The three colours from the last Set_Light_Colors call, or zero until one is made.
    uint32_t Light_Ambient = 0, Light_Diffuse = 0, Light_Specular = 0;
    void Set_Light_Colors(uint32_t ambient, uint32_t diffuse, uint32_t specular) override {
        Light_Ambient = ambient;
        Light_Diffuse = diffuse;
        Light_Specular = specular;
    }
};

}  // namespace test_fakes
