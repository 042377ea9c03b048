#include "campaign/saves/saved_game.h"

#include <exception>
#include <optional>
#include <stdexcept>

#include "campaign/game_objects.h"
#include "campaign/saves/campaign_file_io.h"
#include "campaign/saves/map_of_system.h"
#include "campaign/saves/progress_box.h"
#include "campaign/saves/save_files.h"
#include "campaign/saves/save_messages.h"
#include "campaign/saves/save_paths.h"
#include "foundation/game_singletons.h"
#include "foundation/path_settings.h"
#include "foundation/program_strings.h"
#include "foundation/save_refusal.h"
#include "foundation/save_stream.h"
#include "foundation/services/display_services.h"
#include "foundation/services/sound_services.h"
#include "gamedata/bitmap_effects.h"
#include "gamedata/campaign_text_keys.h"
#include "platform/stream/stream_errors.h"
#include "platform/sys/paths.h"
#include "simulation/building/dynamic_generation.h"
#include "simulation/ships/ship.h"

// ---- what a reading changes, and puts back

struct TSaved_Game_Reading::TState {
    std::string Version;
    std::string Campaign_Directory;
    bool Has_Camera = false;
    std::string Camera_Record;  // the display's camera record as it was, in a save stream
    bool Effects_Aside = false;
    std::vector<std::unique_ptr<TBitmap_Effect>> Effects;
    uint16_t Effect_Count = 0;
};

TSaved_Game_Reading::TSaved_Game_Reading(TWDirectX* device) : device_(device), state_(std::make_unique<TState>()) {
    state_->Version = Save_File_Version;
    if (Path_Settings) state_->Campaign_Directory = Path_Settings->Get_Campaign_Directory();
    if (Display_Object) {
        try {
            TSave_Writer writer = TSave_Writer::In_Memory();
            Cipher_Begin_Write(writer, 1);
            Display_Object->Save_To_Stream(writer);
            state_->Camera_Record = writer.Bytes();
            state_->Has_Camera = true;
        } catch (const ESave_Refused&) {
            // A camera value no save holds: there is no record of it to put back.
        }
    }
}

TSaved_Game_Reading::~TSaved_Game_Reading() {
    if (kept_) return;
    TState& s = *state_;
    Use_Campaign_Folder(s.Campaign_Directory, device_);
    if (s.Effects_Aside) {
        Bitmap_Effects = std::move(s.Effects);
        Bitmap_Effect_Count = s.Effect_Count;
    }
    if (s.Has_Camera && Display_Object) {
        try {
            Save_File_Version = std::string(Save_Version_Current);
            TSave_Reader reader = TSave_Reader::From_Bytes(s.Camera_Record);
            Cipher_Begin_Read(reader);
            Display_Object->Load_From_Stream(reader);
        } catch (const std::exception&) {
            // The display's own record always reads back.
        }
    }
    Save_File_Version = s.Version;
}

void TSaved_Game_Reading::Set_Aside_Bitmap_Effects() {
    if (state_->Effects_Aside) return;
    state_->Effects = std::move(Bitmap_Effects);
    state_->Effect_Count = Bitmap_Effect_Count;
    state_->Effects_Aside = true;
    Free_Bitmap_Effects();
}

// ---- saving

namespace {

// A file of the game made in memory by Make; reported under Text, and none, when it cannot be.
template <typename Make>
std::optional<TSave_Writer> Made_File(const char* text, const std::string& path, Make&& make) {
    try {
        return make();
    } catch (const std::exception& e) {
        Report_File_Error(text, path, e);
        return std::nullopt;
    }
}

// Writes a file made in memory; reported under Text and false when it cannot be.
bool Close_File(const char* text, const std::string& path, TSave_Writer& file) {
    try {
        file.Close();
        return true;
    } catch (const std::exception& e) {
        Report_File_Error(text, path, e);
        return false;
    }
}

}  // namespace

bool Save_Game(TProgress_Box* progress, const std::string& title, Object_ID player_ship_id,
               const std::string& campaign_file_path, const std::string& map_file_path,
               const std::string& shown_folder) {
    const std::string id_path = In_Folder(Folder_Of(map_file_path), Game_Id_File_Name);
    // The paths the reports name.
    const auto shown = [&](const std::string& path) {
        return shown_folder.empty() ? path : In_Folder(shown_folder, File_Name_Of(path));
    };
    const TCampaign* campaign = Current_Campaign();
    // The three files are made whole in memory before any is written: a value no save holds
    // leaves every file of the folder as it was.
    Show_Progress(progress, "Saving Header Information...", 10);
    std::optional<TSave_Writer> id_file = Made_File("Unable to save game file", shown(id_path), [&] {
        const TGame_Options* options = Current_Game_Options();
        const TCharacter* character = Current_Character();
        if (!campaign || !options || !character || !Display_Object) throw std::runtime_error("no game in play");
        // The reader finds the player's ship among the system's ships, and refuses one that can
        // never move.
        const auto* ship =
            Space_Object_List ? dynamic_cast<const TShip*>(Space_Object_List->Find_By_ID(player_ship_id)) : nullptr;
        if (!ship)
            Refuse_Save("A game whose player's ship (ID " + std::to_string(player_ship_id) + ") is not in the system");
        else if (!(ship->Max_Speed_Cap > 0))
            Refuse_Save("A game whose player's ship can never move (its top speed is " +
                        Refused_Real_Text(ship->Max_Speed_Cap) + ")");
        return Make_Save_File(id_path, [&](TSave_Writer& writer) {
            Io_Write_String(writer, title);
            Io_Write_String(writer, Save_Version_Current);
            Io_Write_String(writer, File_Name_Of(map_file_path));
            Io_Write_String(writer, File_Name_Of(campaign_file_path));
            Io_Write_Word(writer, player_ship_id);
            Io_Write_String(writer, Path_Settings ? Path_Settings->Get_Campaign_Directory() : std::string());
            options->Save(writer);
            Display_Object->Save_To_Stream(writer);
            character->Save(writer);
        });
    });
    if (!id_file) return false;
    Show_Progress(progress, "Saving Campaign...", 20);
    std::optional<TSave_Writer> campaign_file =
        Made_File("Unable to save campaign file", shown(campaign_file_path),
                  [&] { return Make_Campaign_File(*campaign, campaign_file_path); });
    if (!campaign_file) return false;
    Show_Progress(progress, "Saving Map...", 30);
    std::optional<TSave_Writer> map_file =
        Made_File("Unable to save map", shown(map_file_path), [&] { return Make_Map_File(map_file_path, false); });
    return map_file && Close_File("Unable to save game file", shown(id_path), *id_file) &&
           Close_File("Unable to save campaign file", shown(campaign_file_path), *campaign_file) &&
           Close_File("Unable to save map", shown(map_file_path), *map_file);
}

// ---- loading

namespace {

// Game.id up to the campaign folder name, then the options, the camera and the character.
void Read_Game_Id_File(const std::string& path, TSaved_Game& game) {
    TSave_Reader reader = Open_Save_File(path);
    game.Title = Io_Read_String(reader);
    Save_File_Version = Io_Read_String(reader);
    game.Map_File_Name = Io_Read_String(reader);
    game.Campaign_File_Name = Io_Read_String(reader);
    game.Player_Ship_ID = Io_Read_Word(reader);
    game.Campaign_Folder_Name = Io_Read_String(reader);
    Refuse_If_Not_Plain_Name(game.Map_File_Name, "the map");
    Refuse_If_Not_Plain_Name(game.Campaign_File_Name, "the campaign file");
    if (std::string refusal = Campaign_Folder_Name_Refusal(game.Campaign_Folder_Name); !refusal.empty())
        throw ELoad_Refused(refusal);
    game.Options.Load(reader);
    Display_Object->Load_From_Stream(reader);
    game.Character.Load(reader);
}

// The files a loaded campaign names stay in their folders (Leads_Out_Of_Folder), as its data
// files' names do; a refusal says what the file is for.
void Check_File_Names(const TCampaign& campaign) {
    const auto check = [](const std::string& name, const auto& what) {
        if (Leads_Out_Of_Folder(name)) throw ELoad_Refused(Leading_Out_Refusal(name, "for " + std::string(what())));
    };
    for (const TCampaign_Text_Key& t : Campaign_Text_Keys)
        if (t.Kept && t.Use) check(campaign.*t.Kept, [&] { return t.Use; });
    for (const TCampaign_Race& race : campaign.Races) {
        check(race.Ship_Names_File, [&] { return "the ship names of race \"" + race.Name + "\""; });
        check(race.Speech_File, [&] { return "the random speech of race \"" + race.Name + "\""; });
    }
    const std::vector<std::string>& speeches = campaign.Specific_Speech_Files;
    const std::vector<std::string>& identifiers = campaign.Specific_Speech_Identifiers;
    for (size_t i = 0; i < speeches.size(); ++i)
        check(speeches[i], [&] {
            return "specific speech " + std::to_string(i + 1) +
                   Quoted_After(i < identifiers.size() ? identifiers[i] : std::string());
        });
    for (const TCampaign_Map& map : campaign.Maps)
        check(map.Music_File, [&] { return "the music of system \"" + map.Map_Name + "\""; });
    check(campaign.Title_Music_File, [] { return "the title music"; });
    check(campaign.Death_Music_File, [] { return "the death music"; });
}

// The player's ship takes back the names its own record does not keep.
void Give_Player_Ship_Names(const TGame_Options& options) {
    TShip* ship = Find_Player_Ship();
    if (!ship) return;
    if (!options.Ship_Name.empty()) ship->Ship_Name = options.Ship_Name;
    if (!options.Captain_Name.empty()) ship->Captain_Name = options.Captain_Name;
}

}  // namespace

std::unique_ptr<TSaved_Game> Read_Saved_Game(TProgress_Box* progress, const std::string& folder, TWDirectX* device,
                                             TSaved_Game_Reading& reading) {
    const std::string id_path = In_Folder(folder, Game_Id_File_Name);
    const TCampaign* live_campaign = Current_Campaign();
    const TGame_Options* live_options = Current_Game_Options();
    if (!platform::File_Exists(id_path) || !live_campaign || !live_options || !Current_Character() ||
        !Display_Object || !Space_Object_List || !Ship_Component_List) {
        Report_File_Error("Unable to load game file", id_path);
        return nullptr;
    }
    auto game = std::make_unique<TSaved_Game>();
    Show_Progress(progress, "Loading Header Information...", 10);
    try {
        game->Options = *live_options;  // what an older file does not hold stays
        Read_Game_Id_File(id_path, *game);
        Use_Campaign_Folder(game->Campaign_Folder_Name, device);
        // A game of a campaign no longer installed would find none of its data files; a folder
        // without the campaign's definition (".", another folder) holds none of them either.
        if (Path_Settings && !platform::File_Exists(Path_Settings->Get_Campaign_Data_File())) {
            Report_File_Error("Unable to find campaign folder", Path_Settings->Get_Campaign_Path());
            return nullptr;
        }
    } catch (const std::exception& e) {
        Report_File_Error("Unable to load game file", id_path, e);
        return nullptr;
    }
    Show_Progress(progress, "Loading Campaign...", 20);
    const std::string campaign_path = In_Folder(folder, game->Campaign_File_Name);
    try {
        game->Campaign = std::make_unique<TCampaign>(
            Read_Campaign_File(campaign_path, game->Campaign_File_Name, *live_campaign));
        Check_File_Names(*game->Campaign);
    } catch (const std::exception& e) {
        Report_File_Error("Unable to load campaign file", campaign_path, e);
        return nullptr;
    }

    Show_Progress(progress, "Loading Bitmap Effects Data...", 30);
    reading.Set_Aside_Bitmap_Effects();
    Load_Bitmap_Effects(game->Campaign->Bitmap_Effects_Filename);

    Show_Progress(progress, "Loading Map...", 40);
    std::string map_path = In_Folder(folder, game->Map_File_Name);
    try {
        // The objects read meet the game they belong to.
        Scoped_Singleton<TCampaign_Services> campaign(Campaign, game->Campaign.get());
        Scoped_Singleton<TGame_Options_Services> options(Game_Options, &game->Options);
        Scoped_Singleton<TCharacter_Services> character(Character, &game->Character);
        // The other systems are read only at a jump: a damaged one, or one of another game or
        // system, is refused now, while the game in play can still stay. Campaign creation writes
        // the map of every system the campaign names, so one that is missing is refused too. The
        // system in play is read last, so that its file's version is the one left current.
        TCampaign& campaign_read = *game->Campaign;
        for (int32_t m = 1; m <= campaign_read.Map_Count(); ++m) {
            const std::string name = Map_File_Of(m);
            map_path = In_Folder(folder, name);
            if (name == game->Map_File_Name) continue;
            TMap_Contents other;
            Read_Map_File(map_path, nullptr, other);
            Refuse_If_Not_Map_Of(other, name, &campaign_read.Map(m));
        }
        map_path = In_Folder(folder, game->Map_File_Name);
        Read_Map_File(map_path, device, game->Map);
        const int32_t current = campaign_read.Current_Map_Number;
        Refuse_If_Not_Map_Of(game->Map, game->Map_File_Name,
                             current >= 1 && current <= campaign_read.Map_Count() ? &campaign_read.Map(current)
                                                                                 : nullptr);
    } catch (const std::exception& e) {
        Report_File_Error("Unable to load map", map_path, e);
        return nullptr;
    }
    // The player's ship named in game.id is a ship of the system in play.
    const auto* ship = dynamic_cast<const TShip*>(game->Map.Objects.Find_By_ID(game->Player_Ship_ID));
    if (!ship) {
        Report_File_Error("Unable to load game file", id_path,
                          ELoad_Refused("No ship has the player's ship ID " + std::to_string(game->Player_Ship_ID) +
                                        "."));
        return nullptr;
    }
    // It is the ship game.id describes: the player's own, which the AI does not steer, of the class
    // the player's status names (when it names one). A map or game.id of another game's slot names
    // whatever ship carries that number there.
    const std::string& ship_class = game->Options.Ship_Class;
    if (ship->AI_Controlled || (!ship_class.empty() && ship->Descriptive_Class_Name != ship_class)) {
        Report_File_Error("Unable to load game file", id_path,
                          ELoad_Refused("The ship with the player's ship ID " + std::to_string(game->Player_Ship_ID) +
                                        " is not the player's ship" + Quoted_After(game->Options.Ship_Name) + "."));
        return nullptr;
    }
    // A ship without a top speed never moves: the game could not go on.
    if (!(ship->Max_Speed_Cap > 0)) {
        Report_File_Error("Unable to load map", map_path,
                          ELoad_Refused("The player's ship can never move: its top speed is " +
                                        Refused_Real_Text(ship->Max_Speed_Cap) + "."));
        return nullptr;
    }
    return game;
}

void Enter_Saved_Game(TSaved_Game& game, const std::string& folder, TProgress_Box* progress, TWDirectX* device,
                      TMain_Window_Services* owner, TSaved_Game_Reading& reading) {
    reading.Keep();
    *Current_Game_Options() = game.Options;
    *Current_Character() = game.Character;
    Player_Ship_ID = game.Player_Ship_ID;
    game.Campaign->Set_Campaign_Folder(folder);
    Current_Campaign()->Take_Loaded(std::move(*game.Campaign));
    Take_Map_Contents(game.Map, owner);
    Give_Player_Ship_Names(game.Options);
    Display_Object->Update_Ambient_Light();

    Show_Progress(progress, "Loading Sound Effects...", 50);
    if (Sound_System) Sound_System->Load_All_Sound_Effects();
    Generate_Dynamic_Objects(device, owner, *Campaign, 0);

    Show_Progress(progress, "Clearing Space...", 60);
    Display_Object->Remove_All_Loaded_Graphics();
    Show_Progress(progress, "Loading Map Graphics...", 70);
    Display_Object->Reload_Bitmaps_For_Campaign();
    Display_Object->Load_Campaign_Map_Graphics();
    Show_Progress(progress, "Loading Texture Graphics...", 75);
    Display_Object->Load_XFile_Texture_Graphics();
    Show_Progress(progress, "Loading Bitmap Effects...", 80);
    Display_Object->Load_Bitmap_Effect_Graphics();
}

bool Load_Game(TProgress_Box* progress, const std::string& folder, TWDirectX* device, TMain_Window_Services* owner) {
    TSaved_Game_Reading reading(device);
    const std::unique_ptr<TSaved_Game> game = Read_Saved_Game(progress, folder, device, reading);
    if (!game) return false;
    Enter_Saved_Game(*game, folder, progress, device, owner, reading);
    return true;
}
