#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/data_file_loader.h"

namespace {

// One record of "Colour" (a window-system colour, optional) and "Flash" (a Direct3D colour, required).
class TColour_Loader : public TData_File_Loader {
public:
    using TData_File_Loader::TData_File_Loader;
    uint32_t colour = 0xDEAD, flash = 0xBEEF;
    bool found = false;

protected:
    void Load_Record(int32_t) override {
        found = Read_Color("Colour", colour, false);
        Read_D3DColor("Flash", flash, true);
    }
};

}  // namespace

// A colour is read once per field: each part is a byte or empty, else the field is named with
// the parts as read (a part that is no byte reads as 0).
TEST(DataFileColour, EachPartIsAByteOrNamedAndReadAs0) {
    struct Case {
        const char* text;
        uint32_t red, green, blue;
        const char* read_as;  // nullptr: no line
    };
    const Case cases[] = {
        {"255, 220, 150", 255, 220, 150, nullptr},
        {"0,0,0", 0, 0, 0, nullptr},
        {"1,2", 1, 0, 2, nullptr},  // a missing comma leaves that part 0 and the rest for the next
        {"5", 0, 0, 5, nullptr},
        {"", 0, 0, 0, nullptr},
        {" , ,", 0, 0, 0, nullptr},
        {"$FF,x10,0x0A", 255, 16, 10, nullptr},
        {"256,0,0", 0, 0, 0, "0,0,0"},
        {"1,-1,3", 1, 0, 3, "1,0,3"},
        {"1 ,2,3", 0, 2, 3, "0,2,3"},  // a blank after the digits is no number
        {"1,2,3,4", 1, 2, 0, "1,2,0"},
        {"a,b,c", 0, 0, 0, "0,0,0"},
        {"99999999999999999999,7,7", 0, 7, 7, "0,7,7"},
    };
    for (const Case& c : cases) {
        TColour_Loader loader("memory");
        loader.Load_Text(std::string("*BEGIN*\n\n\nColour := ") + c.text + "\nFlash := " + c.text + "\n*END*\n");
        EXPECT_TRUE(loader.found) << c.text;
        EXPECT_EQ(loader.colour, c.red + c.green * 256 + c.blue * 65536) << c.text;
        EXPECT_EQ(loader.flash, c.red * 65536 + c.green * 256 + c.blue) << c.text;
        std::vector<std::string> lines;
        if (c.read_as)
            for (const char* key : {"Colour", "Flash"})
                lines.push_back("Number out of range \"" + std::string(c.text) + "\" for " + key +
                                " in record 1; read as " + c.read_as + ".");
        EXPECT_EQ(loader.Get_Errors(), lines) << c.text;
        EXPECT_FALSE(loader.Failed()) << c.text;
    }
}

TEST(DataFileColour, AMissingColourLeavesTheTargetAndARequiredOneIsNamed) {
    TColour_Loader loader("memory");
    loader.Load_Text("*BEGIN*\n\n\nOther := 1\n*END*\n");
    EXPECT_FALSE(loader.found);
    EXPECT_EQ(loader.colour, 0xDEADu);
    EXPECT_EQ(loader.flash, 0xBEEFu);
    EXPECT_EQ(loader.Get_Errors(), std::vector<std::string>{"Could not find field \"Flash\" in record 1."});
}
