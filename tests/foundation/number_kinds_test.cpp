// The kinds of numbers: a value held to its kind (as a save reader and play hold it), and the
// loader base's reading of a field of a kind (as a data file gives it) — a real of no kind within
// half the 32-bit range, money past its type as the nearest bound, anything else unreadable as the
// field's default.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "foundation/data_file_loader.h"
#include "foundation/number_kinds.h"

namespace number_kinds_test {
namespace {

TEST(NumberKinds, AValueIsHeldToItsKindAndOutsideToTheKindsOwnValue) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        TNumber_Bounds kind;
        double value, held;
    } cases[] = {
        {number_kinds::Speed, -1, 0},
        {number_kinds::Speed, 0, 0},
        {number_kinds::Speed, 1000, 1000},
        {number_kinds::Speed, 1000.5, 1000},
        {number_kinds::Speed, nan, 0},
        {number_kinds::System_Size, 0, 20000},
        {number_kinds::System_Size, 1, 1},
        {number_kinds::System_Size, 20001, 20000},
        {number_kinds::Scale_Factor, 0.0099, 1},
        {number_kinds::Scale_Factor, 100, 100},
        {number_kinds::Scale_Factor, nan, 1},
        {number_kinds::Any_Real, -1e308, -1073741823},
        {number_kinds::Any_Real, 1073741823, 1073741823},
        {number_kinds::Any_Real, 1073741824, 1073741823},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.value) + " held to " + testing::PrintToString(c.kind.Lo) + ".." +
                     testing::PrintToString(c.kind.Hi));
        EXPECT_EQ(c.kind.Hold(c.value), c.held);
    }
}

// A loader of one field, "Value", read as Type within Kind into a field whose default is 7.
class TOne_Value_Loader : public TData_File_Loader {
public:
    TOne_Value_Loader(TNumber_Type type, TNumber_Bounds kind) : TData_File_Loader(""), type_(type), kind_(kind) {}
    double value = 7;

protected:
    void Load_Record(int32_t) override {
        if (type_ == TNumber_Type::Real && kind_.Lo == number_kinds::Any_Real.Lo)
            Read_Real("Value", value);
        else
            Read_Number("Value", type_, kind_, value, true);
    }

private:
    TNumber_Type type_;
    TNumber_Bounds kind_;
};

TEST(NumberKinds, AFieldIsReadWithinItsKindAndMoneyPastItsTypeAsTheNearestBound) {
    constexpr double Half = 1073741823, Most = 2147483647;
    const struct {
        TNumber_Type type;
        TNumber_Bounds kind;
        const char* text;
        double read;
        const char* line;  // the line naming it, or none
    } cases[] = {
        // A real of no kind of its own: half the 32-bit range.
        {TNumber_Type::Real, number_kinds::Any_Real, "1073741823", Half, nullptr},
        {TNumber_Type::Real, number_kinds::Any_Real, "-1073741823", -Half, nullptr},
        {TNumber_Type::Real, number_kinds::Any_Real, "1073741824", Half,
         "Number out of range \"1073741824\" for Value in record 1; read as 1073741823."},
        {TNumber_Type::Real, number_kinds::Any_Real, "-1e308", -Half,
         "Number out of range \"-1e308\" for Value in record 1; read as -1073741823."},
        {TNumber_Type::Real, number_kinds::Any_Real, "1e999", 7,
         "Number out of range \"1e999\" for Value in record 1; read as 7."},
        {TNumber_Type::Real, number_kinds::Any_Real, "NaN", 7,
         "Not a number \"NaN\" for Value in record 1; read as 7."},
        // Money: past its type, whole or not, the nearest bound.
        {TNumber_Type::Integer, number_kinds::Credits, "2147483647", Most, nullptr},
        {TNumber_Type::Integer, number_kinds::Credits, "2147483648", Most,
         "Number out of range \"2147483648\" for Value in record 1; read as 2147483647."},
        {TNumber_Type::Integer, number_kinds::Credits, "1e308", Most,
         "Number out of range \"1e308\" for Value in record 1; read as 2147483647."},
        {TNumber_Type::Integer, number_kinds::Credits, "-1e308", 0,
         "Number out of range \"-1e308\" for Value in record 1; read as 0."},
        {TNumber_Type::Integer, number_kinds::Credits, "12.5", 7,
         "Not a number \"12.5\" for Value in record 1; read as 7."},
        {TNumber_Type::Integer, number_kinds::Credits, "many", 7,
         "Not a number \"many\" for Value in record 1; read as 7."},
        {TNumber_Type::Real, number_kinds::Credits, "1e999", Most,
         "Number out of range \"1e999\" for Value in record 1; read as 2147483647."},
        // Any other whole number past its type keeps the default.
        {TNumber_Type::Integer, number_kinds::Not_Negative, "2147483648", 7,
         "Number out of range \"2147483648\" for Value in record 1; read as 7."},
        {TNumber_Type::Word, number_kinds::Job_Row_Height, "65536", 7,
         "Number out of range \"65536\" for Value in record 1; read as 7."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TOne_Value_Loader loader(c.type, c.kind);
        loader.Load_Text(std::string("*BEGIN*\n\n\nValue := ") + c.text + "\n*END*\n");
        EXPECT_EQ(loader.value, c.read);
        EXPECT_EQ(loader.Get_Errors(), c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{});
        EXPECT_FALSE(loader.Failed());
    }
}

}  // namespace
}  // namespace number_kinds_test
