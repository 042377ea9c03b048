/*
 * Implements the shell tests' shared fixture. Shell_Test builds a private program folder holding
 * debug settings and one-colour UI pictures, and points KESTRUNE_CONFIG_DIR at a config folder
 * inside it. On teardown it restores that variable and Exe_Directory, and fails the test if any
 * game singleton is still set. Main_Window_Fixture builds on it with a main window whose
 * Root_Maker hands out Recording_Root objects, and Start saves display choices through
 * Machine_Options before starting the device. The fakes record what reaches them as strings or
 * sizes so tests can compare them.
 */
#include "shell_fixture.h"

#include <fstream>
#include <sstream>

#include "engine/shell/game_objects.h"
#include "engine/shell/startup_globals.h"
#include "foundation/game_singletons.h"
#include "foundation/machine_options.h"
#include "platform/video/memory_surface.h"
#include "platform/video/video_system.h"

namespace shell_test {

// The size is recorded even when refuse_pictures makes the call fail, so a test sees the attempt
// as well as the refusal.
bool Fake_Window_Host::Show_Picture(platform::video::TMemory_Surface& picture) {
    pictures_shown.emplace_back(picture.Width(), picture.Height());
    return !refuse_pictures;
}

// Each handler appends one readable line to calls; the key code and shift state are written as
// decimal numbers.
void Recording_Root::KeyDown(uint16_t& key, engine::shell::TShift_State shift) {
    calls.push_back("key " + std::to_string(key) + " shift " + std::to_string(shift));
}
void Recording_Root::MouseDown(engine::shell::TMouse_Button, engine::shell::TShift_State, int32_t x, int32_t y) {
    calls.push_back("down " + std::to_string(x) + "," + std::to_string(y));
}
void Recording_Root::MouseUp(engine::shell::TMouse_Button, engine::shell::TShift_State, int32_t x, int32_t y,
                             bool outside) {
    calls.push_back("up " + std::to_string(x) + "," + std::to_string(y) + (outside ? " outside" : ""));
}
void Recording_Root::MouseMove(engine::shell::TShift_State, int32_t x, int32_t y) {
    calls.push_back("move " + std::to_string(x) + "," + std::to_string(y));
}
// The call is recorded before the throw, so a test that sets throw_in_timer still sees that the
// timer fired.
void Recording_Root::TimerFired() {
    calls.push_back("timer");
    if (throw_in_timer) throw std::runtime_error("broken tick");
}
void Recording_Root::Show_Message(const std::string& title, const std::string& text, int32_t kind) {
    calls.push_back("message " + title + ": " + text + " " + std::to_string(kind));
}
// Counts only entries equal to call as a whole, so Count("up 1,2") ignores "up 1,2 outside".
int Recording_Root::Count(const std::string& call) const {
    int n = 0;
    for (const auto& c : calls) n += c == call;
    return n;
}

Startup_Scope::Startup_Scope(const std::string& program) { Startup_Globals(program, 7); }

// Frees the game objects before shutting the start-up globals down; as a destructor it runs
// however the test left the window.
Startup_Scope::~Startup_Scope() {
    Free_Game_Objects();
    Shutdown_Globals();
}

// Checks each listed pointer in order and appends the name of every set one with a trailing space:
// Campaign and Character set give "Campaign Character ", none set gives "".
std::string Singletons_Left() {
    const std::pair<const void*, const char*> singletons[] = {
        {Display_Object, "Display_Object"},
        {Space_Object_List, "Space_Object_List"},
        {Ship_Component_List, "Ship_Component_List"},
        {Path_Settings, "Path_Settings"},
        {Texture_List, "Texture_List"},
        {Machine_Options, "Machine_Options"},
        {Campaign, "Campaign"},
        {Game_Options, "Game_Options"},
        {Character, "Character"},
        {Debug_Settings, "Debug_Settings"},
        {HUD_Settings, "HUD_Settings"},
        {Enemy_Class_List, "Enemy_Class_List"},
        {Comp_Class_List, "Comp_Class_List"},
        {Class_XFile_List, "Class_XFile_List"},
        {Frm_Main, "Frm_Main"},
        {Sound_System, "Sound_System"},
        {Store_Info, "Store_Info"},
        {Ship_Purchase_Info, "Ship_Purchase_Info"},
        {Missing_Files, "Missing_Files"},
    };
    std::string names;
    for (const auto& [pointer, name] : singletons)
        if (pointer) names += std::string(name) + " ";
    return names;
}

// The previous KESTRUNE_CONFIG_DIR is kept, with whether it existed, so the destructor can restore
// or unset it; the variable then points at <temp>/config so the settings store lands inside the
// test's own folder.
Shell_Test::Shell_Test() {
    program = folder.Path().string() + "/game/";
    if (const char* dir = std::getenv("KESTRUNE_CONFIG_DIR")) saved_config_dir_ = dir, had_config_dir_ = true;
    setenv("KESTRUNE_CONFIG_DIR", (folder.Path() / "config").c_str(), 1);
    // One "name := value" line per setting between *BEGIN* and *END*: the game debug log and the
    // engine start-up section on, and each listed section off.
    std::string settings = "*BEGIN*\n--\n\nGenerate Game Debug Log := Yes\nGenerate Engine Debug Log := No\n"
                           "Debug Section Engine Startup := Yes\n";
    for (const char* off : {"Start Campaign", "Change Maps", "Sound Base", "Display Class", "Sobj Ship",
                            "Display Object"})
        settings += std::string("Debug Section ") + off + " := No\n";
    folder.Write("game/Data/DebugSettings.txt", settings + "*END*\n");
    Write_Picture("Dlg_Startup.bmp", 295, 498);
    Write_Picture("ButtonsMetalLong.bmp", 196, 4 * 39);
    Write_Picture("Dlg_DisplaySettings.bmp", 700, 560);
    Write_Picture("ButtonsMetal.bmp", 133, 4 * 39);
    Write_Picture("ButtonsArrow.bmp", 58, 4 * 30);
    Write_Picture("Dlg_Base.bmp", 480, 384);  // the game's picture's size
    // Only this picture gets its own colour; the others use Write_Picture's default 0x203040.
    Write_Picture("MiscBackgrounds.bmp", 256, 320, 0xC0E0FF);
}

// The singleton check is an EXPECT, so the environment and Exe_Directory are still restored when
// it fails; Exe_Directory goes back to the value copied when the fixture was built.
Shell_Test::~Shell_Test() {
    EXPECT_EQ(Singletons_Left(), "") << "left set by the test";
    if (had_config_dir_) setenv("KESTRUNE_CONFIG_DIR", saved_config_dir_.c_str(), 1);
    else unsetenv("KESTRUNE_CONFIG_DIR");
    Exe_Directory = saved_exe_directory_;
}

// Creates Images/UI under the program folder if needed and fills every pixel with rgb plus full
// alpha; a 295 x 498 picture is 146,910 pixels. A failing ASSERT_TRUE returns only from this
// function, not from the constructor.
void Shell_Test::Write_Picture(const std::string& name, uint32_t width, uint32_t height, uint32_t rgb) {
    std::filesystem::create_directories(program + "Images/UI");
    const std::vector<uint32_t> pixels(size_t(width) * height, 0xFF000000u | rgb);
    ASSERT_TRUE(platform::video::Write_BMP_File(program + "Images/UI/" + name, pixels, width, height));
}

// Reads all of Log.txt in the program folder; if the file is missing nothing is read and the
// result is "".
std::string Shell_Test::Log() const {
    std::ifstream file(program + "Log.txt");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Each dialog becomes a "caption: text" line followed by its own lines, each indented by two
// spaces.
std::string Shell_Test::Shown_Dialogs() const {
    std::string text;
    for (const auto& shown : dialogs.shown) {
        text += shown.caption + ": " + shown.text + "\n";
        for (const auto& line : shown.lines) text += "  " + line + "\n";
    }
    return text;
}

// Returns what follows the first line starting with the quoted name and '=': for name X the line
// "X"=5 gives "5", since the 3 skips the two quotes and the '='. No match or no file gives "".
std::string Shell_Test::Stored(const std::string& name) const {
    std::ifstream file(folder.Path() / "config" / "registry.cfg");
    std::string line;
    while (std::getline(file, line))
        if (line.rfind("\"" + name + "\"=", 0) == 0) return line.substr(name.size() + 3);
    return {};
}

// Root_Maker is set before FormCreate, so any root the window makes is a Recording_Root; root
// points at the newest one, which the window owns, and roots_made counts how many were made.
Main_Window_Fixture::Main_Window_Fixture() {
    main = std::make_unique<engine::shell::TFrm_Main>(app, video, window);
    main->Root_Maker = [this](engine::device::TWDirectX&, engine::shell::TFrm_Main&) {
        auto r = std::make_unique<Recording_Root>();
        root = r.get();
        ++roots_made;
        return r;
    };
    main->FormCreate();
}

// The window is closed before it is destroyed. The startup member is destroyed after this body and
// Shell_Test's singleton check runs after that, so game objects are freed only once the window is
// gone.
Main_Window_Fixture::~Main_Window_Fixture() {
    main->Close();
    main.reset();
}

// Writes driver 0, 3D device 0 and the given mode into Machine_Options and saves them, so
// Start_With_Saved_Settings reads back those choices; Machine_Options must already be set.
void Main_Window_Fixture::Start(int32_t mode_index) {
    Machine_Options->Display_Driver_Index = 0;
    Machine_Options->Video_Mode_Index = mode_index;
    Machine_Options->Device_3D_Index = 0;
    Machine_Options->Save();
    main->Start_With_Saved_Settings();
}

}  // namespace shell_test
