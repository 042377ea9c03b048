// The numbers of the campaign's data files that reach credits, prices, percentages of prices,
// sizes and counts, each read through its real loader at four values: negative, zero, its
// largest and one past it. A value the field cannot hold, or a negative price, is named.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gamedata/campaign_class.h"
#include "gamedata/character_class.h"
#include "gamedata/comp_class.h"
#include "gamedata/job_class.h"
#include "gamedata/ship_class.h"
#include "gamedata/store_class.h"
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

Loader Characters(int32_t TCharacter_Class::*field) {
    return Reported(Load_Character_Class, [field] { return double((*Character_Class).*field); }, Free_Character_Class);
}

Loader Jobs(int32_t TJob_Class::*field) {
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

Loader Campaign_Fee() {
    return [](const std::string& file, platform::TRecording_Dialog_Service& dialogs) {
        TClass_Campaign campaign;
        campaign.Load(file);
        const TLongintList& amounts = campaign.Restricted_Site_Amounts;
        return Loaded{amounts.Count() == 1 ? double(amounts[1]) : -999, Shown_Lines(dialogs)};
    };
}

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
        // Repair prices per point: never below 0; any size, the repair's cost is capped.
        {"Hull Repair Cost Per Unit", Store_Record, Stores(&TStore_Class::Hull_Repair_Cost_Per_Unit), "2147483647", 0, 0,
         Int_Max, Int_Max + 1, true, false},
        {"Energy Repair Cost Per Unit", Store_Record, Stores(&TStore_Class::Energy_Repair_Cost_Per_Unit), "2147483647", 0, 0,
         Int_Max, Int_Max + 1, true, false},
        {"Crew Repair Cost Per Unit", Store_Record, Stores(&TStore_Class::Crew_Repair_Cost_Per_Unit), "2147483647", 0, 0,
         Int_Max, Int_Max + 1, true, false},
        {"Cargo Repair Cost Per Unit", Store_Record, Stores(&TStore_Class::Cargo_Repair_Cost_Per_Unit), "2147483647", 0, 0,
         Int_Max, Int_Max + 1, true, false},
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

        {"Base Credit Value", Component_Record, Components(&TComp_Class::Base_Credit_Value), "2147483647", 0, 0, Int_Max, 0,
         true},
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
         0, true},

        {"Job Min Value", Job_Record, Jobs(&TJob_Class::Min_Value), "2147483647", 0, 0, Int_Max, 0, true},
        {"Job Max Value", Job_Record, Jobs(&TJob_Class::Max_Value), "2147483647", 0, 0, Int_Max, 0, true},
        // No part of a job's payment: a plain whole number, read as it stands.
        {"Job Value Increase Per System Distance", Job_Record, Jobs(&TJob_Class::Value_Increase_Per_Distance), "2147483647",
         -1, 0, Int_Max, 0, false},
        {"Job Failure Cost", Job_Record, Jobs(&TJob_Class::Failure_Cost), "2147483647", 0, 0, Int_Max, 0, true},

        {"Ship Buy Credit Value", Ship_Record, Ships(&TClass_Starting_Player_Ship::Buy_Value), "2147483647", 0, 0, Int_Max, 0,
         true},
        // A trade-in value below 0 only makes the exchange dearer: kept signed.
        {"Ship Sell Credit Value", Ship_Record, Ships(&TClass_Starting_Player_Ship::Sell_Value), "2147483647", -1, 0,
         Int_Max, 0, false},

        {"Restricted Site 1 Amount", Campaign_Site_Record, Campaign_Fee(), "2147483647", 0, 0, Int_Max, 0, true},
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

}  // namespace
}  // namespace number_ranges
