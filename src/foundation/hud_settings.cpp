/*
 * Loads HUD element positions from a data file into a fresh THUD_Settings that this file owns and
 * HUD_Settings points at. Load_HUD_Settings frees the old settings first, so pointers kept into
 * the previous object go stale. A missing file leaves every value 0 and counts as success. The
 * loader subclass reads keys in a fixed order through TData_File_Loader's Read_Word and Read_Int,
 * writing straight into *HUD_Settings.
 */
#include "foundation/hud_settings.h"

#include <memory>

#include "foundation/data_converters.h"
#include "foundation/data_file_loader.h"
#include "foundation/game_singletons.h"
#include "platform/sys/paths.h"
#include "platform/sys/text.h"

namespace {

// Owner of the settings HUD_Settings points at.
std::unique_ptr<THUD_Settings> owned_hud_settings;

class THUD_Settings_Data_File_Loader : public TData_File_Loader {
public:
    using TData_File_Loader::TData_File_Loader;

protected:
    void Load_Record(int32_t) override {
        Set_Record_Name("HUD Settings");
        // HUD_Settings must already point at the new object, which Load_HUD_Settings sets before
        // it runs the loader.
        THUD_Settings& s = *HUD_Settings;
        Word("Radar Map X", s.Radar_Map_X);
        Word("Radar Map Y", s.Radar_Map_Y);
        // Keys are numbered from 1 and fill slots 1..6, e.g. n = 2 reads "Main Button 2 X" into
        // Main_Button_X[2]; slot 0 is never written.
        for (int n = 1; n <= 6; ++n) {
            Word("Main Button " + platform::Int_To_Str(n) + " X", s.Main_Button_X[n]);
            Word("Main Button " + platform::Int_To_Str(n) + " Y", s.Main_Button_Y[n]);
        }
        Word("Compass X", s.Compass_X);
        Word("Compass Y", s.Compass_Y);
        for (int n = 1; n <= 4; ++n) {
            Word("Weapon Bank " + platform::Int_To_Str(n) + " X", s.Weapon_Bank_X[n]);
            Word("Weapon Bank " + platform::Int_To_Str(n) + " Y", s.Weapon_Bank_Y[n]);
        }
        Word("Comps For Use Start X", s.Comps_For_Use_Start_X);
        Word("Comps For Use Start Y", s.Comps_For_Use_Start_Y);
        Word("Stardate Title Middle X", s.Stardate_Title_Middle_X);
        Word("Stardate Title Middle Y", s.Stardate_Title_Middle_Y);
        Word("Stardate Middle X", s.Stardate_Middle_X);
        Word("Stardate Middle Y", s.Stardate_Middle_Y);
        Word("Time Rate Middle X", s.Time_Rate_Middle_X);
        Word("Time Rate Middle Y", s.Time_Rate_Middle_Y);
        Word("Speed Bar X", s.Speed_Bar_X);
        Word("Speed Bar Y", s.Speed_Bar_Y);
        Word("Crew Bar X", s.Crew_Bar_X);
        Word("Crew Bar Y", s.Crew_Bar_Y);
        Word("Energy Bar X", s.Energy_Bar_X);
        Word("Energy Bar Y", s.Energy_Bar_Y);
        Word("Target Readout Display X", s.Target_Readout_X);
        Word("Target Readout Display Y", s.Target_Readout_Y);
        Word("Target Readout Display Width", s.Target_Readout_Width);
        Word("Target Readout Display Height", s.Target_Readout_Height);
        Word("Self Readout Display X", s.Self_Readout_X);
        Word("Self Readout Display Y", s.Self_Readout_Y);
        Word("Self Readout Display Width", s.Self_Readout_Width);
        Word("Self Readout Display Height", s.Self_Readout_Height);
        // These four go through Read_Int because their fields are int32_t, unlike the uint16_t
        // fields above.
        Int("Shuttle Over Button X", s.Shuttle_Over_Button_X);
        Int("Shuttle Over Button Y", s.Shuttle_Over_Button_Y);
        Int("Fighter Control X", s.Fighter_Control_X);
        Int("Fighter Control Y", s.Fighter_Control_Y);
    }

private:
    void Word(const std::string& key, uint16_t& target) { Read_Word(key, target); }
    void Int(const std::string& key, int32_t& target) { Read_Int(key, target); }
};

}  // namespace

bool Load_HUD_Settings(const std::string& file_name) {
    Free_HUD_Settings();
    owned_hud_settings = std::make_unique<THUD_Settings>();
    HUD_Settings = owned_hud_settings.get();
    if (!platform::File_Exists(file_name)) return true;
    THUD_Settings_Data_File_Loader loader(file_name);
    loader.Load();
    // The new settings stay in place whether or not faults were reported; only the result tells
    // the caller.
    return Report_Data_File_Errors(loader, "HUD Settings File Errors: ");
}

void Free_HUD_Settings() {
    owned_hud_settings.reset();
    HUD_Settings = nullptr;
}
