#pragma once
// The settings that belong to this computer rather than to a saved game, kept in the config store
// under the key "Software\Tobrecht\Kestrune": sound and music, the chosen display driver, video
// mode and 3D device, the far clipping distance, detail levels, brightness, the last save slot and
// the 48 key bindings.

#include <array>
#include <cstdint>
#include <string>

class TMachine_Options {
public:
    static constexpr int Key_Binding_Count = 48;
    // Key bindings 1..48 (binding N belongs to control command N); element [0] is unused. A binding
    // is a virtual-key code, 1000 + the code for a key pressed with Ctrl, or -1 for none.
    using TKey_Bindings = std::array<int32_t, Key_Binding_Count + 1>;

    // The defaults, except that the install folder starts empty and every binding at -1.
    TMachine_Options();

    bool Play_Sounds = true;
    bool Play_Music = true;
    bool Generate_Debug_Output = false;
    uint8_t Sound_Volume = 10;
    uint8_t Music_Volume = 6;
    std::string Install_Directory;
    std::string Display_Driver_Text;
    int32_t Display_Driver_Index = -1;
    std::string Video_Mode_Text;
    int32_t Video_Mode_Index = -1;
    std::string Device_3D_Text;
    int32_t Device_3D_Index = -1;
    bool Device_Flag = false;  // not stored
    int32_t Back_Clipping_Plane = 1000;  // the far plane of the projection, in world units
    bool Video_Memory_Usage = false;
    bool Stellar_Detail_High = true;
    bool Background_Detail_High = true;
    uint8_t Last_Saved_Game_Slot = 0;
    double Brightness = 0.0;  // -255..255, added to every colour channel drawn
    TKey_Bindings Key_Bindings;

    // Reads the store. Without the key (or its "Play Sounds" value), or when any of the value block
    // fails to read (missing, another kind, out of range), every value takes its default; the
    // bindings are read on their own up to the first one that fails. Unset bindings then get their
    // defaults. Nothing is raised.
    void Load();
    // Writes every stored value; "Install Directory" gets the current program folder in lower
    // case. Quietly writes nothing when the store cannot be written.
    void Save() const;
    // Gives every binding that is -1 its default; with Force, every binding.
    void Set_Default_Keys(bool force);

    // Channel + the brightness truncated towards zero, clamped to 0..255.
    uint8_t Apply_Brightness_To_Channel(uint8_t channel) const;
    // The channel rule on red (bits 16..23), green (8..15) and blue (0..7); alpha comes back 0.
    uint32_t Apply_Brightness(uint32_t colour) const;
    // +5 up to 255, -5 down to -255.
    void Increase_Brightness();
    void Decrease_Brightness();

    // The default binding of control command 1..48.
    static int32_t Default_Key(int command);

private:
    void Set_Value_Defaults();
};

// Writes only "Install Directory" (the program folder in lower case), creating the key.
void Write_Install_Directory();
