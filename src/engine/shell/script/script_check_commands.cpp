/*
 * Each script command that reads the game comes as a pair: a Check function validates a line's
 * words when the script is read and returns an empty text or what is wrong, and a Run function
 * performs the line later. Run parses the same words again and relies on Check having accepted
 * them, so it dereferences parsed numbers without testing them. Conditions are judged by
 * Parse_Condition and Condition_Holds against runner.Query(). A Run returns false with an error
 * only when reading the picture or writing a file fails. A check that does not hold goes to
 * Fail_Check, and Run still returns true.
 */
#include "engine/shell/script/script_check_commands.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

#include "engine/shell/script/game_query.h"
#include "engine/shell/script/script_conditions.h"
#include "platform/sys/text.h"

namespace engine::shell {

namespace {

// Parses a 32-bit whole number and accepts it only within [low, high], both ends included; text
// that does not parse or lies outside the range gives nullopt.
std::optional<int32_t> Whole(const std::string& text, int32_t low, int32_t high) {
    const auto n = platform::Parse_Int32(text);
    if (!n || *n < low || *n > high) return std::nullopt;
    return n;
}

// The colour of the pixel and how far each channel may be from it.
struct TPixel_Check {
    int32_t x = 0, y = 0, r = 0, g = 0, b = 0, tolerance = 0;
};

// The words are "expect pixel X Y R G B TOL", so the six numbers are words 2..7; fields lists them
// in that order, so one index picks both the word and its field. X and Y need only be at least 0,
// and the rest must be 0..255. On a fault, the fields before it are already filled.
std::string Parse_Pixel(const TScript_Line& line, TPixel_Check& out) {
    if (line.words.size() != 8) return "expect pixel takes X Y R G B TOL";
    int32_t* fields[] = {&out.x, &out.y, &out.r, &out.g, &out.b, &out.tolerance};
    for (size_t i = 0; i < 6; ++i) {
        const auto n = Whole(line.words[i + 2], 0, i < 2 ? INT32_MAX : 255);
        if (!n) return "\"" + line.words[i + 2] + "\" is not " + (i < 2 ? "a position" : "a value of 0..255");
        *fields[i] = *n;
    }
    return {};
}

// Writes the low 24 bits as six upper-case hex digits after '#', from bits 20..23 down to 0..3;
// e.g. 0x12AB34 gives "#12AB34". Bits above 23 are ignored.
std::string Hex_Colour(uint32_t pixel) {
    static const char digits[] = "0123456789ABCDEF";
    std::string text = "#";
    for (int shift = 20; shift >= 0; shift -= 4) text += digits[(pixel >> shift) & 0xF];
    return text;
}

}  // namespace

std::string Script_Path(TScript_Runner& runner, const std::string& path) {
    // A path that starts with '/' is kept as it is; any other, an empty one included, is appended
    // straight to the base folder with no separator inserted between them.
    return !path.empty() && path.front() == '/' ? path : runner.Context().base_folder + path;
}

std::string Check_Wait_Command(const TScript_Line& line) {
    const size_t n = line.words.size();
    // The condition lies between "wait" and "max N", so at least five words are needed. E.g. "wait
    // credits > 100 max 50" has n = 7, and the condition is words 1..4.
    if (n < 5 || line.words[n - 2] != "max") return "wait takes a condition, then max N";
    if (!Whole(line.words[n - 1], 1, INT32_MAX)) return "\"" + line.words[n - 1] + "\" is not a number of at least 1";
    TScript_Condition condition;
    return Parse_Condition(line.words, 1, n - 2, condition);
}

bool Run_Wait_Command(TScript_Runner& runner, const TScript_Line& line, std::string&) {
    const size_t n = line.words.size();
    TScript_Condition condition;
    // Check accepted this line, so the parse result is not tested and Whole's value is
    // dereferenced directly.
    Parse_Condition(line.words, 1, n - 2, condition);
    const int32_t max_turns = *Whole(line.words[n - 1], 1, INT32_MAX);
    // The condition is local to this call, so the lambda captures it by copy; the runner is
    // captured by reference.
    runner.Wait_Until(
        [&runner, condition](std::string& seen) { return Condition_Holds(condition, runner.Query(), seen); },
        max_turns, line.number, condition.Text());
    return true;
}

std::string Check_Step_Command(const TScript_Line& line) {
    const size_t n = line.words.size();
    // Only "step MS" or "step MS until ..." is accepted. "step 100 until" with nothing after it
    // leaves an empty word range, which Parse_Condition rejects.
    if (n < 2 || (n > 2 && line.words[2] != "until")) return "step takes MS, then until CONDITION or nothing";
    if (!Whole(line.words[1], 0, INT32_MAX)) return "\"" + line.words[1] + "\" is not a number of at least 0";
    if (n == 2) return {};
    TScript_Condition condition;
    return Parse_Condition(line.words, 3, n, condition);
}

bool Run_Step_Command(TScript_Runner& runner, const TScript_Line& line, std::string&) {
    const int32_t ms = *Whole(line.words[1], 0, INT32_MAX);
    // Rounds up to whole turns: 45 ms with 20 ms turns gives (45 + 19) / 20 = 3, and 0 ms gives 0.
    // The sum is taken in int64, so an MS near INT32_MAX cannot overflow when Turn_Ms - 1 is
    // added.
    const int32_t turns = int32_t((int64_t(ms) + TScript_Runner::Turn_Ms - 1) / TScript_Runner::Turn_Ms);
    if (line.words.size() == 2) {
        runner.Wait_Turns(turns, false);
        return true;
    }
    TScript_Condition condition;
    Parse_Condition(line.words, 3, line.words.size(), condition);
    // The turn limit is raised to at least 1, so "step 0 until ..." gets a limit of 1 rather than
    // 0.
    runner.Wait_Until(
        [&runner, condition](std::string& seen) { return Condition_Holds(condition, runner.Query(), seen); },
        std::max(turns, 1), line.number, condition.Text(), false);
    return true;
}

std::string Check_Expect_Command(const TScript_Line& line) {
    // "expect pixel" is recognised by its second word; any other expect is a condition over words
    // 1 to the end.
    if (line.words.size() >= 2 && line.words[1] == "pixel") {
        TPixel_Check pixel;
        return Parse_Pixel(line, pixel);
    }
    TScript_Condition condition;
    return Parse_Condition(line.words, 1, line.words.size(), condition);
}

bool Run_Expect_Command(TScript_Runner& runner, const TScript_Line& line, std::string& error) {
    // Check accepted the line, and a condition needs a query, an operator and a value, so words[1]
    // exists here.
    if (line.words[1] == "pixel") {
        TPixel_Check want;
        Parse_Pixel(line, want);
        std::vector<uint32_t> pixels;
        uint32_t width = 0, height = 0;
        // A picture that cannot be read stops the run with an error, unlike a pixel that does not
        // match.
        if (!runner.Read_Picture(pixels, width, height)) {
            error = "the picture on the screen cannot be read";
            return false;
        }
        // Parse_Pixel made X and Y non-negative, so the casts are exact and these two tests alone
        // bound the index below. A position outside the picture is a failed check, and the run
        // goes on.
        if (uint32_t(want.x) >= width || uint32_t(want.y) >= height) {
            runner.Fail_Check(line.number, "pixel " + line.words[2] + " " + line.words[3] + " lies outside the " +
                                               platform::Int_To_Str(width) + " x " + platform::Int_To_Str(height) +
                                               " picture");
            return true;
        }
        // The pixels are stored row by row, width to a row. Red is in bits 16..23, green in 8..15
        // and blue in 0..7.
        const uint32_t seen = pixels[size_t(want.y) * width + size_t(want.x)];
        const int32_t channels[3][2] = {{int32_t(seen >> 16 & 0xFF), want.r},
                                        {int32_t(seen >> 8 & 0xFF), want.g},
                                        {int32_t(seen & 0xFF), want.b}};
        // Each channel must lie within the tolerance on either side: with a wanted 200 and
        // tolerance 10, values 190..210 pass. The first channel out of range fails the check, and
        // the message shows both colours in hex.
        for (const auto& [got, wanted] : channels)
            if (got - wanted > want.tolerance || wanted - got > want.tolerance) {
                runner.Fail_Check(line.number, "pixel " + line.words[2] + " " + line.words[3] + " is " +
                                                   Hex_Colour(seen) + ", not " +
                                                   Hex_Colour(uint32_t(want.r << 16 | want.g << 8 | want.b)) +
                                                   " within " + platform::Int_To_Str(want.tolerance));
                return true;
            }
        return true;
    }
    TScript_Condition condition;
    Parse_Condition(line.words, 1, line.words.size(), condition);
    std::string seen;
    // seen holds the answer the condition was judged on, and the failure message quotes it.
    if (!Condition_Holds(condition, runner.Query(), seen))
        runner.Fail_Check(line.number, "expected " + condition.Text() + "; saw \"" + seen + "\"");
    return true;
}

std::string Check_Print_Command(const TScript_Line& line) {
    if (line.words.size() < 2) return "print takes a query";
    // The query is every word after "print".
    return TGame_Query::Check({line.words.begin() + 1, line.words.end()});
}

bool Run_Print_Command(TScript_Runner& runner, const TScript_Line& line, std::string&) {
    const std::vector<std::string> query(line.words.begin() + 1, line.words.end());
    // The output is flushed at once, so each line reaches stdout when the command runs even when
    // stdout is buffered.
    std::printf("%s = %s\n", Join_Words(query, 0, query.size()).c_str(), runner.Query().Answer(query).c_str());
    std::fflush(stdout);
    return true;
}

std::string Check_Dump_Command(const TScript_Line& line) {
    // Exactly three words are accepted, the second being literally "state"; the file itself is
    // only tried when the line runs.
    if (line.words.size() != 3 || line.words[1] != "state") return "dump takes state FILE";
    return {};
}

bool Run_Dump_Command(TScript_Runner& runner, const TScript_Line& line, std::string& error) {
    const std::string path = Script_Path(runner, line.words[2]);
    // The file is truncated and written in binary, so it holds exactly the State text. When
    // opening fails the stream stays failed, so the flush test catches that case too.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << runner.Query().State();
    if (!file.flush()) {
        error = "cannot write the state to \"" + path + "\"";
        return false;
    }
    return true;
}

}  // namespace engine::shell
