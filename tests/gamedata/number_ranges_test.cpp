// The numbers of the campaign's data files that reach credits, prices, percentages of prices,
// sizes and counts, each read through its real loader at four values: negative, zero, its
// largest and one past it. A value the field cannot hold, or a negative price, is named; a price or
// a payment past 32 bits is read as the most they hold.

#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "gamedata/bitmap_effects.h"
#include "gamedata/campaign_class.h"
#include "gamedata/character_class.h"
#include "gamedata/comp_class.h"
#include "gamedata/job_class.h"
#include "gamedata/ship_class.h"
#include "gamedata/store_class.h"
#include "gamedata/system_map_class.h"
#include "gamedata/xfile_class.h"
#include "platform/sys/dialogs.h"
#include "support/temp_folder.h"

namespace number_ranges {
namespace {

// What one load left: the value the definition holds and every error line.
struct Loaded {
    double value = 0;
    std::vector<std::string> lines;
};

// Reads a file of one record through a loader family's own entry point.
using Loader = std::function<Loaded(const std::string& file, platform::TRecording_Dialog_Service& dialogs)>;

std::vector<std::string> Shown_Lines(const platform::TRecording_Dialog_Service& dialogs) {
    std::vector<std::string> lines;
    for (const auto& box : dialogs.shown) lines.insert(lines.end(), box.lines.begin(), box.lines.end());
    return lines;
}

// A family whose Load_ function fills a table and reports in the error-list window.
template <typename Load, typename Value, typename Free>
Loader Reported(Load load, Value value, Free free) {
    return [=](const std::string& file, platform::TRecording_Dialog_Service& dialogs) {
        load(file);
        Loaded loaded{value(), Shown_Lines(dialogs)};
        free();
        return loaded;
    };
}

const char* const Store_Record = "Store Name := S\n";
const char* const Component_Record = "Class Name := C\nRestriction Type := None\nWeapon Type := None\n";
const char* const Character_Record = "Command Points Per Level := 1\n";
const char* const Job_Record = "Job Name := J\n";
const char* const Ship_Record = "Ship Class Name := P\n";
const char* const Campaign_Site_Record = "Number Of Restricted Sites := 1\nRestricted Site 1 Restriction := Credits\n";

Loader Stores(double TStore_Class::*field) {
    return Reported(Load_Store_Classes, [field] { return Store_Classes[1].*field; }, Free_Store_Classes);
}

template <typename T>
Loader Stores_Int(T TStore_Class::*field) {
    return Reported(Load_Store_Classes, [field] { return double(Store_Classes[1].*field); }, Free_Store_Classes);
}

template <typename T>
Loader Components(T TComp_Class::*field) {
    return [field](const std::string& file, platform::TRecording_Dialog_Service&) {
        TComp_Class_List list;
        Loaded loaded;
        list.Load(file, &loaded.lines, 1.0);
        loaded.value = list.Get(1) ? double(list.Get(1)->*field) : -999;
        return loaded;
    };
}

template <typename T>
Loader Characters(T TCharacter_Class::*field) {
    return Reported(Load_Character_Class, [field] { return double((*Character_Class).*field); }, Free_Character_Class);
}

template <typename T>
Loader Jobs(T TJob_Class::*field) {
    return Reported(Load_Job_Classes, [field] { return double(Job_Classes[1].*field); }, Free_Job_Classes);
}

template <typename T>
Loader Ships(T TClass_Starting_Player_Ship::*field) {
    return Reported(
        Load_Starting_Player_Ships, [field] { return double(Starting_Player_Ship_Classes.Get(1)->*field); },
        Free_Starting_Player_Ships);
}

template <typename T>
Loader Campaign(T TClass_Campaign::*field) {
    return [field](const std::string& file, platform::TRecording_Dialog_Service& dialogs) {
        TClass_Campaign campaign;
        campaign.Load(file);
        return Loaded{double(campaign.*field), Shown_Lines(dialogs)};
    };
}

// A component class file read with a weapon scaling factor.
Loader Scaled_Components(double TComp_Class::*field, double weapon_scale) {
    return [=](const std::string& file, platform::TRecording_Dialog_Service&) {
        TComp_Class_List list;
        Loaded loaded;
        list.Load(file, &loaded.lines, weapon_scale);
        loaded.value = list.Get(1) ? list.Get(1)->*field : -999;
        return loaded;
    };
}

Loader Bitmaps(double TBitmap_Effect::*field) {
    return Reported(
        Load_Bitmap_Effects_From_Path,
        [field] { return Get_Bitmap_Effect(1) ? Get_Bitmap_Effect(1)->*field : -999; }, Free_Bitmap_Effects);
}

Loader XFiles(std::function<double(const TClass_XFile&)> get) {
    return [get](const std::string& file, platform::TRecording_Dialog_Service& dialogs) {
        TClass_XFile_List list;
        list.Load_From_File(file);
        return Loaded{list.Get(1) ? get(*list.Get(1)) : -999, Shown_Lines(dialogs)};
    };
}

// The first object of a system map read with a map scaling factor.
Loader Map_Objects(double TClass_Map_Object::*field, double scale = 1.0) {
    return [=](const std::string& file, platform::TRecording_Dialog_Service& dialogs) {
        TClass_Map map;
        map.Load(file, scale);
        return Loaded{map.Get_Object(1) ? map.Get_Object(1)->*field : -999, Shown_Lines(dialogs)};
    };
}

Loader Campaign_Fee() {
    return [](const std::string& file, platform::TRecording_Dialog_Service& dialogs) {
        TClass_Campaign campaign;
        campaign.Load(file);
        const TLongintList& amounts = campaign.Restricted_Site_Amounts;
        return Loaded{amounts.Count() == 1 ? double(amounts[1]) : -999, Shown_Lines(dialogs)};
    };
}

const char* const Weapon_Record = "Class Name := W\nRestriction Type := None\nWeapon Type := Bolt\n";
const char* const Bitmap_Record = "Effect Type := Explosion\n";
const char* const XFile_Record = "Name := M\n";
const char* const Planet_Record = "Name := S\nNumber of Entrances := 0\n\nObj Name := P\nType := planet\n";

struct Field {
    const char* key;
    const char* record;  // the rest of the record
    Loader load;
    const char* largest;
    // What the definition holds for -1, 0, the largest and one past it.
    double negative, zero, largest_value, past;
    bool negative_refused;  // -1 adds a line naming the field
    bool past_refused = true;  // one past the largest too (a whole number past its type)
};

constexpr double Int_Max = 2147483647.0;

TEST(DataFileNumbers, EachFieldIsHeldToItsRangeWhereItIsRead) {
    const Field fields[] = {
        // Repair prices per point: never below 0, and one past 32 bits is the most they hold.
        {"Hull Repair Cost Per Unit", Store_Record, Stores(&TStore_Class::Hull_Repair_Cost_Per_Unit), "2147483647", 0, 0,
         Int_Max, Int_Max, true},
        {"Energy Repair Cost Per Unit", Store_Record, Stores(&TStore_Class::Energy_Repair_Cost_Per_Unit), "2147483647", 0, 0,
         Int_Max, Int_Max, true},
        {"Crew Repair Cost Per Unit", Store_Record, Stores(&TStore_Class::Crew_Repair_Cost_Per_Unit), "2147483647", 0, 0,
         Int_Max, Int_Max, true},
        {"Cargo Repair Cost Per Unit", Store_Record, Stores(&TStore_Class::Cargo_Repair_Cost_Per_Unit), "2147483647", 0, 0,
         Int_Max, Int_Max, true},
        // Price percentages are words: -1 is none.
        {"Buy Cost Modifier Percentage Min", Store_Record, Stores_Int(&TStore_Class::Buy_Cost_Modifier_Pct_Min), "65535", 0,
         0, 65535, 0, true},
        {"Buy Cost Modifier Percentage Max", Store_Record, Stores_Int(&TStore_Class::Buy_Cost_Modifier_Pct_Max), "65535", 0,
         0, 65535, 0, true},
        {"Sell Cost Modifier Percentage Min", Store_Record, Stores_Int(&TStore_Class::Sell_Cost_Modifier_Pct_Min), "65535",
         0, 0, 65535, 0, true},
        {"Sell Cost Modifier Percentage Max", Store_Record, Stores_Int(&TStore_Class::Sell_Cost_Modifier_Pct_Max), "65535",
         0, 0, 65535, 0, true},
        // Level offsets may be negative; the levels they give are held to 0..65535 where stock is rolled.
        {"Comp Min Level Ship Level Offset", Store_Record, Stores_Int(&TStore_Class::Comp_Min_Level_Ship_Level_Offset),
         "2147483647", -1, 0, Int_Max, 0, false},
        {"Comp Max Level Ship Level Offset", Store_Record, Stores_Int(&TStore_Class::Comp_Max_Level_Ship_Level_Offset),
         "2147483647", -1, 0, Int_Max, 0, false},

        {"Base Credit Value", Component_Record, Components(&TComp_Class::Base_Credit_Value), "2147483647", 0, 0,
         Int_Max, Int_Max, true},
        {"Credit Value Inc Pct Per Level", Component_Record, Components(&TComp_Class::Credit_Inc_Pct), "2147483647", 0, 0,
         Int_Max, 0, true},
        {"Tonnage Space Taken", Component_Record, Components(&TComp_Class::Tonnage), "65535", 0, 0, 65535, 0, true},
        {"Tonnage Structure", Component_Record, Components(&TComp_Class::Structure), "65535", 0, 0, 65535, 0, true},
        {"Restriction Value", Component_Record, Components(&TComp_Class::Restriction_Value), "65535", 0, 0, 65535, 0,
         true},
        {"Picture Bitmap Index", Component_Record, Components(&TComp_Class::Picture_Index), "65535", 0, 0, 65535, 0,
         true},
        {"Level Minimum", Component_Record, Components(&TComp_Class::Level_Minimum), "65535", 0, 0, 65535, 0, true},

        {"Starting Credits", Character_Record, Characters(&TCharacter_Class::Starting_Credits), "2147483647", 0, 0, Int_Max,
         Int_Max, true},

        {"Job Min Value", Job_Record, Jobs(&TJob_Class::Min_Value), "2147483647", 0, 0, Int_Max, Int_Max, true},
        {"Job Max Value", Job_Record, Jobs(&TJob_Class::Max_Value), "2147483647", 0, 0, Int_Max, Int_Max, true},
        // No part of a job's payment: a plain whole number, read as it stands.
        {"Job Value Increase Per System Distance", Job_Record, Jobs(&TJob_Class::Value_Increase_Per_Distance), "2147483647",
         -1, 0, Int_Max, 0, false},
        {"Job Failure Cost", Job_Record, Jobs(&TJob_Class::Failure_Cost), "2147483647", 0, 0, Int_Max, Int_Max, true},

        {"Ship Buy Credit Value", Ship_Record, Ships(&TClass_Starting_Player_Ship::Buy_Value), "2147483647", 0, 0,
         Int_Max, Int_Max, true},
        // A trade-in value below 0 only makes the exchange dearer: kept signed. Past 32 bits it is the
        // bound, as every price.
        {"Ship Sell Credit Value", Ship_Record, Ships(&TClass_Starting_Player_Ship::Sell_Value), "2147483647", -1, 0,
         Int_Max, Int_Max, false},

        {"Restricted Site 1 Amount", Campaign_Site_Record, Campaign_Fee(), "2147483647", 0, 0, Int_Max, Int_Max, true},
    };
    test_support::Temp_Folder folder;
    int file_number = 0;
    for (const Field& f : fields) {
        const struct {
            std::string text;
            double expected;
            bool refused;
        } values[] = {{"-1", f.negative, f.negative_refused},
                      {"0", f.zero, false},
                      {f.largest, f.largest_value, false},
                      {std::to_string(std::stoll(f.largest) + 1), f.past, f.past_refused}};
        for (const auto& v : values) {
            SCOPED_TRACE(std::string(f.key) + " := " + v.text);
            platform::TRecording_Dialog_Service dialogs;
            platform::Scoped_Dialog_Service installed{dialogs};
            const std::string file = folder
                                         .Write("f" + std::to_string(++file_number) + ".txt",
                                                std::string("*BEGIN*\n\n\n") + f.record + f.key + " := " + v.text +
                                                    "\n*END*\n")
                                         .string();
            const Loaded loaded = f.load(file, dialogs);
            EXPECT_EQ(loaded.value, v.expected);
            int naming = 0;
            for (const std::string& line : loaded.lines)
                if (line.find("\"" + v.text + "\" for " + f.key + " in record") != std::string::npos) ++naming;
            EXPECT_EQ(naming, v.refused ? 1 : 0) << testing::PrintToString(loaded.lines);
        }
    }
}

// A value with which the game cannot be played (nothing lands, moves or can be hurt) is named and
// read as one that works; the values around it are kept.
TEST(DataFileNumbers, AValueThatMakesTheGameUnplayableIsNamedAndReadAsOneThatWorks) {
    const struct {
        const char* key;
        const char* record;
        Loader load;
        const char* text;
        double expected;
        bool named;
    } cases[] = {
        {"Map Size Width", "", Campaign(&TClass_Campaign::Map_Size_Width), "0", 20000, true},
        {"Map Size Height", "", Campaign(&TClass_Campaign::Map_Size_Height), "-1", 20000, true},
        {"Map Size Width", "", Campaign(&TClass_Campaign::Map_Size_Width), "2147483647", 20000, true},
        {"Map Size Width", "", Campaign(&TClass_Campaign::Map_Size_Width), "5000", 5000, false},
        {"Map Square Size", "", Campaign(&TClass_Campaign::Map_Square_Size), "0", 1, true},
        {"Map Scaling Factor", "", Campaign(&TClass_Campaign::Map_Scaling_Factor), "0", 1, true},
        {"Map Scaling Factor", "", Campaign(&TClass_Campaign::Map_Scaling_Factor), "1e308", 1, true},
        {"Map Scaling Factor", "", Campaign(&TClass_Campaign::Map_Scaling_Factor), "0.5", 0.5, false},
        {"Weapon Scaling Factor", "", Campaign(&TClass_Campaign::Weapon_Scaling_Factor), "-1", 1, true},
        {"Weapon Scaling Factor", "", Campaign(&TClass_Campaign::Weapon_Scaling_Factor), "1e308", 1, true},
        {"Job Time Scaling Factor", "", Campaign(&TClass_Campaign::Job_Time_Scaling_Factor), "0", 1, true},
        {"Base Maximum Speed", Ship_Record, Ships(&TClass_Starting_Player_Ship::Maximum_Speed), "-1", 0, true},
        {"Base Maximum Speed", Ship_Record, Ships(&TClass_Starting_Player_Ship::Maximum_Speed), "1e308", 1000, true},
        {"Base Maximum Speed", Ship_Record, Ships(&TClass_Starting_Player_Ship::Maximum_Speed), "0", 0, false},
        {"Base Hull Tonnage", Ship_Record, Ships(&TClass_Starting_Player_Ship::Hull_Tonnage), "-1", 0, true},
        {"Base Hull", Ship_Record, Ships(&TClass_Starting_Player_Ship::Hull), "-1", 0, true},
    };
    test_support::Temp_Folder folder;
    int file_number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " := " + c.text);
        platform::TRecording_Dialog_Service dialogs;
        platform::Scoped_Dialog_Service installed{dialogs};
        const std::string file =
            folder
                .Write("u" + std::to_string(++file_number) + ".txt",
                       std::string("*BEGIN*\n\n\n") + c.record + c.key + " := " + c.text + "\n*END*\n")
                .string();
        const Loaded loaded = c.load(file, dialogs);
        EXPECT_EQ(loaded.value, c.expected);
        int naming = 0;
        for (const std::string& line : loaded.lines)
            if (line.find("\"" + std::string(c.text) + "\" for " + c.key + " in record") != std::string::npos) ++naming;
        EXPECT_EQ(naming, c.named ? 1 : 0) << testing::PrintToString(loaded.lines);
    }
}


// One case of the kinds' table: Text for Key in a one-record file (Record before it), read through
// its loader, is read as Expected, and named or not.
struct Read_Case {
    const char* key;
    const char* record;
    Loader load;
    std::string text;
    double expected;
    bool named;
};

template <size_t N>
void Expect_Each_Read(const Read_Case (&cases)[N]) {
    test_support::Temp_Folder folder;
    int file_number = 0;
    for (const Read_Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " := " + c.text);
        platform::TRecording_Dialog_Service dialogs;
        platform::Scoped_Dialog_Service installed{dialogs};
        const std::string file = folder
                                     .Write("k" + std::to_string(++file_number) + ".txt",
                                            std::string("*BEGIN*\n\n\n") + c.record + c.key + " := " + c.text +
                                                "\n*END*\n")
                                     .string();
        const Loaded loaded = c.load(file, dialogs);
        EXPECT_EQ(loaded.value, c.expected);
        int naming = 0;
        for (const std::string& line : loaded.lines)
            if (line.find("\"" + c.text + "\" for " + c.key + " in record") != std::string::npos) ++naming;
        EXPECT_EQ(naming, c.named ? 1 : 0) << testing::PrintToString(loaded.lines);
    }
}

constexpr double Turn = 2.0 * std::numbers::pi;
constexpr double Half = 1073741823;  // half the 32-bit range

// Each kind at its bounds and one past them, through a real loader: a value within reads as it
// stands, one past is named and read as the bound (or as the kind's value for outside).
TEST(DataFileNumbers, EachKindKeepsItsBoundsAndReadsOnePastAsTheBound) {
    const Read_Case cases[] = {
        // A system's size: 1..20000, outside as 20000.
        {"Map Size Width", "", Campaign(&TClass_Campaign::Map_Size_Width), "1", 1, false},
        {"Map Size Height", "", Campaign(&TClass_Campaign::Map_Size_Height), "20000", 20000, false},
        {"Map Size Height", "", Campaign(&TClass_Campaign::Map_Size_Height), "20001", 20000, true},
        // A map square: 1..20000.
        {"Map Square Size", "", Campaign(&TClass_Campaign::Map_Square_Size), "1", 1, false},
        {"Map Square Size", "", Campaign(&TClass_Campaign::Map_Square_Size), "20000", 20000, false},
        {"Map Square Size", "", Campaign(&TClass_Campaign::Map_Square_Size), "20001", 20000, true},
        // A scaling factor: 0.01..100, outside as 1.
        {"Map Scaling Factor", "", Campaign(&TClass_Campaign::Map_Scaling_Factor), "0.01", 0.01, false},
        {"Map Scaling Factor", "", Campaign(&TClass_Campaign::Map_Scaling_Factor), "0.0099", 1, true},
        {"Weapon Scaling Factor", "", Campaign(&TClass_Campaign::Weapon_Scaling_Factor), "100", 100, false},
        {"Weapon Scaling Factor", "", Campaign(&TClass_Campaign::Weapon_Scaling_Factor), "100.01", 1, true},
        {"Job Time Scaling Factor", "", Campaign(&TClass_Campaign::Job_Time_Scaling_Factor), "3.4e38", 1, true},
        // A place: within a million units, scaled or not.
        {"Starting X", Planet_Record, Map_Objects(&TClass_Map_Object::Starting_X), "1000000", 1e6, false},
        {"Starting X", Planet_Record, Map_Objects(&TClass_Map_Object::Starting_X), "1000001", 1e6, true},
        {"Starting Y", Planet_Record, Map_Objects(&TClass_Map_Object::Starting_Y), "-1000000", -1e6, false},
        {"Starting Y", Planet_Record, Map_Objects(&TClass_Map_Object::Starting_Y), "-1000001", -1e6, true},
        {"Starting Z", Planet_Record, Map_Objects(&TClass_Map_Object::Starting_Z, 2.0), "250", 500, false},
        {"Starting Z", Planet_Record, Map_Objects(&TClass_Map_Object::Starting_Z, 2.0), "600000", 1e6, false},
        // A ring's radius places on the same ring either side: read as it stands.
        {"Offset Radius", Planet_Record, Map_Objects(&TClass_Map_Object::Offset_Radius), "-300", -300, false},
        {"Offset Radius", Planet_Record, Map_Objects(&TClass_Map_Object::Offset_Radius, 2.0), "-300", -600, false},
        {"Offset Radius", Planet_Record, Map_Objects(&TClass_Map_Object::Offset_Radius), "-1000001", -1e6, true},
        // A distance or size: 0..a million.
        {"Landing Distance", Planet_Record, Map_Objects(&TClass_Map_Object::Landing_Distance), "0", 0, false},
        {"Landing Distance", Planet_Record, Map_Objects(&TClass_Map_Object::Landing_Distance), "-1", 0, true},
        {"Landing Distance", Planet_Record, Map_Objects(&TClass_Map_Object::Landing_Distance), "1000000", 1e6, false},
        {"Landing Distance", Planet_Record, Map_Objects(&TClass_Map_Object::Landing_Distance), "1000001", 1e6, true},
        // A sprite's size and a glow's radius keep their sign, as they did.
        {"Width", Bitmap_Record, Bitmaps(&TBitmap_Effect::Width), "-10", -10, false},
        {"Height", Bitmap_Record, Bitmaps(&TBitmap_Effect::Height), "-12.5", -12.5, false},
        {"Engine Point 1 Glow Radius", "Name := M\nNumber Of Engine Points := 1\n",
         XFiles([](const TClass_XFile& d) { return d.Engine_Points.at(0).Glow_Radius; }), "-2", -2, false},
        // A speed or acceleration: 0..1000 a step, from a ship class and from a shot's effect alike.
        {"Base Maximum Speed", Ship_Record, Ships(&TClass_Starting_Player_Ship::Maximum_Speed), "1000", 1000, false},
        {"Base Maximum Speed", Ship_Record, Ships(&TClass_Starting_Player_Ship::Maximum_Speed), "1000.5", 1000, true},
        {"Base Acceleration", Ship_Record, Ships(&TClass_Starting_Player_Ship::Acceleration), "-0.01", 0, true},
        {"Speed", Bitmap_Record, Bitmaps(&TBitmap_Effect::Speed), "1000", 1000, false},
        {"Speed", Bitmap_Record, Bitmaps(&TBitmap_Effect::Speed), "1e308", 1000, true},
        // A turn rate: 0..a whole turn a step, as a save holds it.
        {"Base Turn Rate", Ship_Record, Ships(&TClass_Starting_Player_Ship::Turn_Rate), "6.283185307179586", Turn,
         false},
        {"Base Turn Rate", Ship_Record, Ships(&TClass_Starting_Player_Ship::Turn_Rate), "6.3", Turn, true},
        {"Base Turn Rate", Ship_Record, Ships(&TClass_Starting_Player_Ship::Turn_Rate), "1000", Turn, true},
        {"Turn Rate", Bitmap_Record, Bitmaps(&TBitmap_Effect::Turn_Rate), "-1", 0, true},
        // A spin: a whole turn a step either way.
        {"Continual Rotation Speed", XFile_Record, XFiles([](const TClass_XFile& d) { return d.Rotation_Speed; }),
         "-6.283185307179586", -Turn, false},
        {"Continual Rotation Speed", XFile_Record, XFiles([](const TClass_XFile& d) { return d.Rotation_Speed; }),
         "6.3", Turn, true},
        {"Continual Rotation Speed", XFile_Record, XFiles([](const TClass_XFile& d) { return d.Rotation_Speed; }),
         "1e308", Turn, true},
        // A real of no other kind: half the 32-bit range.
        {"Base Hull Regeneration Rate Per Second", Character_Record,
         Characters(&TCharacter_Class::Base_Hull_Regeneration), "1073741823", Half, false},
        {"Base Armor Regeneration Rate Per Second", Character_Record,
         Characters(&TCharacter_Class::Base_Armor_Regeneration), "1073741824", Half, true},
        {"Base Shields Regeneration Rate Per Second", Character_Record,
         Characters(&TCharacter_Class::Base_Shields_Regeneration), "-1073741824", -Half, true},
        {"Base Energy Regeneration Rate Per Second", Character_Record,
         Characters(&TCharacter_Class::Base_Energy_Regeneration), "1e308", Half, true},
        // A weapon's damage is scaled within the same bound.
        {"Weapon Damage Point Blank", Weapon_Record, Scaled_Components(&TComp_Class::Damage_Point_Blank, 2.0),
         "536870911", 1073741822, false},
        {"Weapon Damage Point Blank", Weapon_Record, Scaled_Components(&TComp_Class::Damage_Point_Blank, 2.0),
         "1e308", Half, true},
        {"Weapon Damage Maximum Range", Weapon_Record, Scaled_Components(&TComp_Class::Max_Range, 100.0),
         "1e308", Int_Max, true},
        // Money: 0..the most 32 bits hold, and one past them (a whole number or not) as that most.
        {"Base Credit Value", Component_Record, Components(&TComp_Class::Base_Credit_Value), "1e308", Int_Max, true},
        {"Base Credit Value", Component_Record, Components(&TComp_Class::Base_Credit_Value), "99999999999999999999",
         Int_Max, true},
        {"Base Credit Value", Component_Record, Components(&TComp_Class::Base_Credit_Value), "-2147483649", 0, true},
        {"Job Min Value", Job_Record, Jobs(&TJob_Class::Min_Value), "2147483648", Int_Max, true},
        {"Hull Repair Cost Per Unit", Store_Record, Stores(&TStore_Class::Hull_Repair_Cost_Per_Unit), "1e308", Int_Max,
         true},
        // A trade-in value keeps its sign; past 32 bits either way it is the bound.
        {"Ship Sell Credit Value", Ship_Record, Ships(&TClass_Starting_Player_Ship::Sell_Value), "-2147483648",
         -Int_Max - 1, false},
        {"Ship Sell Credit Value", Ship_Record, Ships(&TClass_Starting_Player_Ship::Sell_Value), "-2147483649",
         -Int_Max - 1, true},
        {"Ship Sell Credit Value", Ship_Record, Ships(&TClass_Starting_Player_Ship::Sell_Value), "1e10", Int_Max, true},
        // A row of the job board: from one that holds its tick box to the list's height.
        {"Job List Display Height", Job_Record, Jobs(&TJob_Class::List_Display_Height), "41", 41, false},
        {"Job List Display Height", Job_Record, Jobs(&TJob_Class::List_Display_Height), "40", 41, true},
        {"Job List Display Height", Job_Record, Jobs(&TJob_Class::List_Display_Height), "376", 376, false},
        {"Job List Display Height", Job_Record, Jobs(&TJob_Class::List_Display_Height), "377", 376, true},
        {"Job List Display Height", Job_Record, Jobs(&TJob_Class::List_Display_Height), "65535", 376, true},
        // An arc in degrees, kept in tenths in a word.
        {"Firing Point 1 Arc Start", "Name := M\nNumber Of Firing Points := 1\n",
         XFiles([](const TClass_XFile& d) { return d.Firing_Points.at(0).Arc_Start; }), "6553.5", 65535, false},
        {"Firing Point 1 Arc End", "Name := M\nNumber Of Firing Points := 1\n",
         XFiles([](const TClass_XFile& d) { return d.Firing_Points.at(0).Arc_End; }), "6553.6", 65535, true},
    };
    Expect_Each_Read(cases);
}

// A text that is no number the field can hold is named and keeps the field's default, which for
// these fields is not 0.
TEST(DataFileNumbers, AnUnreadableValueKeepsTheFieldsDefault) {
    const Read_Case cases[] = {
        {"Map Size Width", "", Campaign(&TClass_Campaign::Map_Size_Width), "wide", 1000, true},
        {"Map Square Size", "", Campaign(&TClass_Campaign::Map_Square_Size), "NaN", 10, true},
        {"Map Scaling Factor", "", Campaign(&TClass_Campaign::Map_Scaling_Factor), "1e999", 1, true},
        {"Job List Display Height", Job_Record, Jobs(&TJob_Class::List_Display_Height), "tall", 120, true},
        {"Job List Display Height", Job_Record, Jobs(&TJob_Class::List_Display_Height), "65536", 120, true},
        // Past its type's range (not money): the default too.
        {"Map Size Height", "", Campaign(&TClass_Campaign::Map_Size_Height), "99999999999", 1000, true},
    };
    Expect_Each_Read(cases);
}

}  // namespace
}  // namespace number_ranges
