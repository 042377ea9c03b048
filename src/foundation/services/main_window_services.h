#pragma once
// What the foundation and the simulation use of the main window. The main window derives from
// TMain_Window_Services; tests use a fake.

#include <cstdint>
#include <string>

class TMain_Window_Services {
public:
    virtual ~TMain_Window_Services() = default;

    // A titled text for the in-game message dialog, shown at once or queued.
    virtual void Show_Message(const std::string& title, const std::string& text, int32_t kind) = 0;
    // Asks the player whether to go on to that campaign.
    virtual void Ask_Next_Campaign(const std::string& campaign) = 0;
    // A line of the HUD message list, in a window-system colour.
    virtual void Add_Message(const std::string& text, uint32_t colour) = 0;
    virtual void Set_Light_Position(double x, double y, double z) = 0;
    virtual void Set_Light_On(bool on) = 0;
    // The scene light's ambient, diffuse and specular colours (0xRRGGBB each), applied at once.
    virtual void Set_Light_Colors(uint32_t ambient, uint32_t diffuse, uint32_t specular) {}
};
