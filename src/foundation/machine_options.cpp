/*
 * Reads and writes this computer's settings in the config store under a three-level key opened by
 * Open_Game_Key. Load reads the value block in one try, so a single failure throws away the lot
 * and falls back to defaults; it reads the key bindings in a separate try, mends out-of-range
 * values, then fills any still-unset binding from Default_Keys. Save and Write_Install_Directory
 * create the key if needed and swallow every exception.
 */
#include "foundation/machine_options.h"

#include <algorithm>
#include <cmath>

#include "foundation/program_strings.h"
#include "platform/sys/checked.h"
#include "platform/sys/config_store.h"
#include "platform/sys/text.h"

namespace {

// Default binding of each command at index command - 1; Default_Key does the lookup and range
// check.
constexpr int32_t Default_Keys[TMachine_Options::Key_Binding_Count] = {
    49,  50,  51,  52,  221, 219, 220, 8,   81,  87,  69,  73,  85,   89,   84,   79,
    187, 189, 82,  90,  88,  67,  86,  66,  78,  112, 113, 114, 115,  116,  117,  118,
    119, 71,  32,  75,  76,  70,  83,  37,  39,  77,  1082, 1084, 1065, 1070, 1066, 1076,
};

// Opens "Software", the maker's key and the game's key one after the other.
bool Open_Game_Key(platform::TConfig_Store& store, bool can_create) {
    // The && chain stops at the first key that cannot be opened and gives false; can_create
    // decides whether a missing level may be made.
    return store.Open_Key("Software", can_create) && store.Open_Key("Tobrecht", can_create) &&
           store.Open_Key("Kestrune", can_create);
}

std::string Key_Name(int n) { return "Key " + platform::Int_To_Str(n); }

const char* Bool_Text(bool value) { return value ? "true" : "false"; }

// True unless the text is "false" in some letter case.
bool Read_True_Unless_False(const platform::TConfig_Store& store, const char* name) {
    // So any other text, e.g. "no" or "0", reads as true.
    return !platform::Same_Text(store.Read_String(name), "false");
}

}  // namespace

// Every binding starts at -1 so Set_Default_Keys can tell unset bindings from chosen ones.
TMachine_Options::TMachine_Options() { Key_Bindings.fill(-1); }

int32_t TMachine_Options::Default_Key(int command) {
    return (command >= 1 && command <= Key_Binding_Count) ? Default_Keys[command - 1] : -1;
}

// Resets every value to a default-constructed object's while keeping the current bindings, which
// Set_Default_Keys handles separately; the install folder then becomes the program folder in lower
// case.
void TMachine_Options::Set_Value_Defaults() {
    const TMachine_Options defaults;
    const TKey_Bindings bindings = Key_Bindings;
    *this = defaults;
    Key_Bindings = bindings;
    Install_Directory = platform::Lower_Case(Exe_Directory);
}

void TMachine_Options::Load() {
    bool values_read = false;
    try {
        platform::TConfig_Store store;
        // "Play Sounds" serves as the marker that values were saved; without it values_read stays
        // false and every value defaults.
        if (Open_Game_Key(store, false) && store.Value_Exists("Play Sounds")) {
            try {
                Play_Sounds = Read_True_Unless_False(store, "Play Sounds");
                Play_Music = Read_True_Unless_False(store, "Play Music");
                Generate_Debug_Output = Read_True_Unless_False(store, "Generate Debug Output");
                // An out-of-range volume ends the block like any other failed read, so every value
                // defaults.
                Sound_Volume = platform::Range_Checked<uint8_t>(store.Read_Integer("Sound Volume Level"));
                Music_Volume = platform::Range_Checked<uint8_t>(store.Read_Integer("Music Volume Level"));
                Install_Directory = store.Read_String("Install Directory");
                Display_Driver_Text = store.Read_String("Display Driver Text");
                Display_Driver_Index = store.Read_Integer("Display Driver Index");
                Video_Mode_Text = store.Read_String("Video Mode Text");
                Video_Mode_Index = store.Read_Integer("Video Mode Index");
                Device_3D_Text = store.Read_String("3D Device Text");
                Device_3D_Index = store.Read_Integer("3D Device Index");
                Device_Flag = false;
                Back_Clipping_Plane = store.Read_Integer("Back Clipping Plane");
                // Unlike the detail flags, this one is false unless the text is "true".
                Video_Memory_Usage = platform::Same_Text(store.Read_String("Video Memory Usage"), "true");
                Stellar_Detail_High = Read_True_Unless_False(store, "Stellar Detail Level High");
                Background_Detail_High = Read_True_Unless_False(store, "Background Detail Level High");
                Last_Saved_Game_Slot = platform::Range_Checked<uint8_t>(store.Read_Integer("Last Saved Game Slot"));
                Brightness = store.Read_Double("Brightness Increase");
                // Set only after the last read, so a failure above leaves it false even though
                // some fields were already overwritten; Set_Value_Defaults then resets them.
                values_read = true;
            } catch (const std::exception&) {
            }
            try {
                // Bindings are read in order; the first that fails stops the loop, leaving it and
                // the later ones unchanged for Set_Default_Keys.
                for (int n = 1; n <= Key_Binding_Count; ++n) Key_Bindings[n] = store.Read_Integer(Key_Name(n));
            } catch (const std::exception&) {
            }
        }
    } catch (const std::exception&) {
        // a store that cannot be read at all gives the defaults
    }
    if (!values_read) {
        Set_Value_Defaults();
    } else {
        // Values that would break the game are mended: a far plane at or inside the near plane,
        // a save slot beyond the ten slots, a brightness outside the steps' range.
        if (Back_Clipping_Plane <= 1) Back_Clipping_Plane = 1000;
        // E.g. a stored slot of 11 becomes 0; slots 0..10 are kept.
        if (Last_Saved_Game_Slot > 10) Last_Saved_Game_Slot = 0;
        // A NaN would pass through std::clamp unchanged, so non-finite values are reset first.
        if (!std::isfinite(Brightness))
            Brightness = 0.0;
        else
            Brightness = std::clamp(Brightness, -255.0, 255.0);
    }
    // Runs on both paths, so bindings the store lacks get defaults while the ones read stay.
    Set_Default_Keys(false);
}

void TMachine_Options::Save() const {
    try {
        platform::TConfig_Store store;
        if (!Open_Game_Key(store, true)) return;
        store.Write_String("Play Sounds", Bool_Text(Play_Sounds));
        store.Write_String("Play Music", Bool_Text(Play_Music));
        store.Write_String("Generate Debug Output", Bool_Text(Generate_Debug_Output));
        store.Write_Integer("Sound Volume Level", Sound_Volume);
        store.Write_Integer("Music Volume Level", Music_Volume);
        // The current program folder is written, not the Install_Directory read at load.
        store.Write_String("Install Directory", platform::Lower_Case(Exe_Directory));
        store.Write_String("Display Driver Text", Display_Driver_Text);
        store.Write_Integer("Display Driver Index", Display_Driver_Index);
        store.Write_String("Video Mode Text", Video_Mode_Text);
        store.Write_Integer("Video Mode Index", Video_Mode_Index);
        store.Write_String("3D Device Text", Device_3D_Text);
        store.Write_Integer("3D Device Index", Device_3D_Index);
        store.Write_Integer("Back Clipping Plane", Back_Clipping_Plane);
        store.Write_String("Video Memory Usage", Bool_Text(Video_Memory_Usage));
        store.Write_String("Stellar Detail Level High", Bool_Text(Stellar_Detail_High));
        store.Write_String("Background Detail Level High", Bool_Text(Background_Detail_High));
        store.Write_Integer("Last Saved Game Slot", Last_Saved_Game_Slot);
        store.Write_Double("Brightness Increase", Brightness);
        for (int n = 1; n <= Key_Binding_Count; ++n) store.Write_Integer(Key_Name(n), Key_Bindings[n]);
        store.Close_Key();
    } catch (const std::exception&) {
    }
}

void TMachine_Options::Set_Default_Keys(bool force) {
    for (int n = 1; n <= Key_Binding_Count; ++n)
        if (force || Key_Bindings[n] == -1) Key_Bindings[n] = Default_Key(n);
}

uint8_t TMachine_Options::Apply_Brightness_To_Channel(uint8_t channel) const {
    // Example: channel 250 with brightness 7.9 gives 250 + 7 = 257, returned as 255; channel 3
    // with brightness -4.5 gives -1, returned as 0.
    const double sum = static_cast<double>(channel) + std::trunc(Brightness);
    if (!(sum > 0.0)) return 0;  // also a non-finite brightness
    return sum >= 255.0 ? 255 : static_cast<uint8_t>(sum);
}

uint32_t TMachine_Options::Apply_Brightness(uint32_t colour) const {
    const uint32_t red = Apply_Brightness_To_Channel(static_cast<uint8_t>(colour >> 16));
    const uint32_t green = Apply_Brightness_To_Channel(static_cast<uint8_t>(colour >> 8));
    const uint32_t blue = Apply_Brightness_To_Channel(static_cast<uint8_t>(colour));
    // E.g. 0xFF102030 with brightness 5 gives 0x00152535.
    return red * 65536u + green * 256u + blue;
}

void TMachine_Options::Increase_Brightness() {
    Brightness += 5.0;
    if (Brightness > 255.0) Brightness = 255.0;
}

void TMachine_Options::Decrease_Brightness() {
    Brightness -= 5.0;
    if (Brightness < -255.0) Brightness = -255.0;
}

void Write_Install_Directory() {
    try {
        platform::TConfig_Store store;
        if (!Open_Game_Key(store, true)) return;
        store.Write_String("Install Directory", platform::Lower_Case(Exe_Directory));
        store.Close_Key();
    } catch (const std::exception&) {
    }
}
