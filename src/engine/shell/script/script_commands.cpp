// The commands of a script, one row each. A row checks its line when the script is read and
// performs it when the run reaches it.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/shell/script/script_check_commands.h"
#include "engine/shell/script/script_runner.h"
#include "engine/shell/script/script_target_command.h"
#include "platform/forms/application.h"
#include "platform/forms/input.h"
#include "platform/video/memory_surface.h"
#include "platform/video/video_system.h"
#include "platform/video/window_host.h"
#include "platform/sys/random.h"
#include "platform/sys/text.h"

namespace engine::shell {

namespace {

using platform::forms::TMessage;
using platform::forms::TMessage_Kind;

// The command word is not counted; least and most are both inclusive, so (2, 5) accepts two to
// five arguments.
std::string Count_Fault(const TScript_Line& line, size_t least, size_t most) {
    const size_t args = line.words.size() - 1;
    if (args < least || args > most) return "wrong number of arguments";
    return {};
}

// value changes only on success; text that does not parse or is below low leaves it as it was.
bool Number(const std::string& text, int32_t low, int32_t& value) {
    const auto n = platform::Parse_Int32(text);
    if (!n || *n < low) return false;
    value = *n;
    return true;
}

// Checks that arguments From.. are whole numbers of at least Low.
std::string Numbers_Fault(const TScript_Line& line, size_t from, size_t count, int32_t low) {
    // The i < size bound also stops at the end of a line shorter than from + count.
    int32_t value = 0;
    for (size_t i = from; i < from + count && i < line.words.size(); ++i)
        if (!Number(line.words[i], low, value)) return "\"" + line.words[i] + "\" is not a number of at least " +
                                                        std::to_string(low);
    return {};
}

// Meant only for arguments Check accepted: with INT32_MIN as the bound, any parsed number is
// taken, and text that does not parse would give 0.
int32_t Arg(const TScript_Line& line, size_t i) {
    int32_t value = 0;
    Number(line.words[i], INT32_MIN, value);
    return value;
}

// Input commands post messages to the application's message source instead of calling the game
// directly.
void Post(TScript_Runner& runner, const TMessage& message) { runner.Context().application.Source().Post(message); }

// frames N
std::string Check_Frames(const TScript_Line& line) {
    if (auto f = Count_Fault(line, 1, 1); !f.empty()) return f;
    return Numbers_Fault(line, 1, 1, 0);
}
bool Run_Frames(TScript_Runner& runner, const TScript_Line& line, std::string&) {
    // Wait_Turns gets its default second argument here, while step passes false.
    runner.Wait_Turns(Arg(line, 1));
    return true;
}

// key down|up NAME [shift] [ctrl] [alt]
std::string Check_Key(const TScript_Line& line) {
    // The arguments are the direction, a key name, then up to three modifiers. Repeats such as
    // "shift shift" are accepted and act as one, since the flags are or-ed.
    if (auto f = Count_Fault(line, 2, 5); !f.empty()) return f;
    if (line.words[1] != "down" && line.words[1] != "up") return "\"" + line.words[1] + "\" is neither down nor up";
    if (!platform::forms::Platform_Key_By_Name(line.words[2])) return "unknown key \"" + line.words[2] + "\"";
    for (size_t i = 3; i < line.words.size(); ++i)
        if (line.words[i] != "shift" && line.words[i] != "ctrl" && line.words[i] != "alt")
            return "\"" + line.words[i] + "\" is not shift, ctrl or alt";
    return {};
}
bool Run_Key(TScript_Runner& runner, const TScript_Line& line, std::string&) {
    TMessage m;
    m.kind = line.words[1] == "down" ? TMessage_Kind::Key_Down : TMessage_Kind::Key_Up;
    m.platform_key = platform::forms::Platform_Key_By_Name(line.words[2]);
    // Each modifier word ORs its flag into shift. The last branch needs no test for "alt" because
    // Check allows only these three words.
    for (size_t i = 3; i < line.words.size(); ++i)
        m.shift |= line.words[i] == "shift"  ? platform::forms::ssShift
                   : line.words[i] == "ctrl" ? platform::forms::ssCtrl
                                             : platform::forms::ssAlt;
    Post(runner, m);
    return true;
}

// move X Y
std::string Check_Move(const TScript_Line& line) {
    if (auto f = Count_Fault(line, 2, 2); !f.empty()) return f;
    // Coordinates may be any 32-bit value, negatives included.
    return Numbers_Fault(line, 1, 2, INT32_MIN);
}
bool Run_Move(TScript_Runner& runner, const TScript_Line& line, std::string&) {
    TMessage m;
    m.kind = TMessage_Kind::Mouse_Move;
    m.x = Arg(line, 1), m.y = Arg(line, 2);
    Post(runner, m);
    return true;
}

// press|release X Y BUTTON
std::string Check_Button(const TScript_Line& line) {
    if (auto f = Count_Fault(line, 3, 3); !f.empty()) return f;
    if (auto f = Numbers_Fault(line, 1, 2, INT32_MIN); !f.empty()) return f;
    const std::string& b = line.words[3];
    if (b != "left" && b != "right" && b != "middle") return "\"" + b + "\" is not left, right or middle";
    return {};
}
bool Run_Button(TScript_Runner& runner, const TScript_Line& line, std::string&) {
    TMessage m;
    // One Run serves both press and release, and the command word picks Mouse_Down or Mouse_Up.
    m.kind = line.words[0] == "press" ? TMessage_Kind::Mouse_Down : TMessage_Kind::Mouse_Up;
    m.x = Arg(line, 1), m.y = Arg(line, 2);
    const std::string& b = line.words[3];
    // Check leaves only three names, so any name other than left or right is middle.
    m.button = b == "left"    ? platform::forms::TMouse_Button::mbLeft
               : b == "right" ? platform::forms::TMouse_Button::mbRight
                              : platform::forms::TMouse_Button::mbMiddle;
    Post(runner, m);
    return true;
}

// focus lost|gained
std::string Check_Focus(const TScript_Line& line) {
    if (auto f = Count_Fault(line, 1, 1); !f.empty()) return f;
    if (line.words[1] != "lost" && line.words[1] != "gained") return "\"" + line.words[1] + "\" is neither lost nor gained";
    return {};
}
bool Run_Focus(TScript_Runner& runner, const TScript_Line& line, std::string&) {
    TMessage m;
    m.kind = line.words[1] == "lost" ? TMessage_Kind::Deactivate : TMessage_Kind::Activate;
    Post(runner, m);
    return true;
}

// resize W H
std::string Check_Resize(const TScript_Line& line) {
    if (auto f = Count_Fault(line, 2, 2); !f.empty()) return f;
    // Width and height are at least 1, so the casts to uint32_t never see a negative value.
    return Numbers_Fault(line, 1, 2, 1);
}
bool Run_Resize(TScript_Runner& runner, const TScript_Line& line, std::string&) {
    runner.Context().window.Set_Window_Size(uint32_t(Arg(line, 1)), uint32_t(Arg(line, 2)));
    return true;
}

// shot FILE: the launcher window's picture while one is shown, else the game's back buffer.
std::string Check_Shot(const TScript_Line& line) { return Count_Fault(line, 1, 1); }
bool Run_Shot(TScript_Runner& runner, const TScript_Line& line, std::string& error) {
    const std::string path = Script_Path(runner, line.words[1]);
    std::vector<uint32_t> pixels;
    uint32_t width = 0, height = 0;
    // The && skips the write when the picture cannot be read. Either failure gives the same error,
    // and Run returns false.
    const bool written = runner.Read_Picture(pixels, width, height) &&
                         platform::video::Write_BMP_File(path, pixels, width, height);
    if (!written) error = "cannot write the picture to \"" + path + "\"";
    return written;
}

// type TEXT: each character as the key (with Shift) that types it on a US keyboard, pressed and
// released; the words of the text are joined by one blank.
constexpr std::string_view Plain_Keys = "`1234567890-=[]\\;',./", Shifted_Keys = "~!@#$%^&*()_+{}|:\"<>?";

// The key name and Shift of a character; an empty name when no key types it.
std::string Key_Of(char c, bool& shift) {
    // Plain_Keys and Shifted_Keys pair up by position: the character at index i of Shifted_Keys is
    // typed by Shift with the key at index i of Plain_Keys, e.g. '!' at 1 with '1', '~' at 0 with
    // '`'.
    shift = false;
    if (c == ' ') return "Space";
    if (c >= 'a' && c <= 'z') return std::string(1, c);
    // A capital letter is its lower-case key name with Shift, e.g. 'G' gives "g" with shift set.
    if (c >= 'A' && c <= 'Z') return shift = true, std::string(1, char(c - 'A' + 'a'));
    if (Plain_Keys.find(c) != std::string_view::npos) return std::string(1, c);
    const size_t shifted = Shifted_Keys.find(c);
    if (shifted != std::string_view::npos) return shift = true, std::string(1, Plain_Keys[shifted]);
    return {};
}

// Words are joined by one blank, so the spacing between words on the script line is not kept.
std::string Typed_Text(const TScript_Line& line) { return Join_Words(line.words, 1, line.words.size()); }

std::string Check_Type(const TScript_Line& line) {
    if (line.words.size() < 2) return "wrong number of arguments";
    bool shift = false;
    // Each character needs a key name that the platform also knows by name; the shift result is
    // not used when checking.
    for (char c : Typed_Text(line))
        if (Key_Of(c, shift).empty() || !platform::forms::Platform_Key_By_Name(Key_Of(c, shift)))
            return "no key types \"" + std::string(1, c) + "\"";
    return {};
}
bool Run_Type(TScript_Runner& runner, const TScript_Line& line, std::string&) {
    for (char c : Typed_Text(line)) {
        bool shift = false;
        TMessage m;
        // Each character is one Key_Down and then one Key_Up of the same message, so Shift travels
        // as a flag on both rather than as a Shift key of its own.
        m.platform_key = platform::forms::Platform_Key_By_Name(Key_Of(c, shift));
        m.shift = shift ? platform::forms::ssShift : 0;
        m.kind = TMessage_Kind::Key_Down;
        Post(runner, m);
        m.kind = TMessage_Kind::Key_Up;
        Post(runner, m);
    }
    return true;
}

// seed N: the random source starts again from N, so that what follows does not depend on how
// much of the sequence the play before it used.
std::string Check_Seed(const TScript_Line& line) {
    if (auto f = Count_Fault(line, 1, 1); !f.empty()) return f;
    return Numbers_Fault(line, 1, 1, 0);
}
bool Run_Seed(TScript_Runner&, const TScript_Line& line, std::string&) {
    // Check made N at least 0, so the cast to uint64_t keeps its value.
    platform::Randomize(uint64_t(Arg(line, 1)));
    return true;
}

// quit: the normal close.
std::string Check_Quit(const TScript_Line& line) { return Count_Fault(line, 0, 0); }
bool Run_Quit(TScript_Runner& runner, const TScript_Line&, std::string&) {
    // The run ends through Finish with 0.
    runner.Finish(0);
    return true;
}

// keep going: failed checks and what the dialog service shows are written out, the run goes on.
std::string Check_Keep_Going(const TScript_Line& line) {
    // The table row's command word is "keep", so "going" must be the only argument; anything else
    // is rejected.
    return line.words.size() == 2 && line.words[1] == "going" ? std::string() : std::string("expected \"keep going\"");
}
bool Run_Keep_Going(TScript_Runner& runner, const TScript_Line&, std::string&) {
    runner.Keep_Going();
    return true;
}

// A line's first word selects a row. The second field gives the form of the arguments. press and
// release share one Check and one Run.
constexpr TScript_Command Commands[] = {
    {"frames", "N", Check_Frames, Run_Frames},
    {"step", "MS [until CONDITION]", Check_Step_Command, Run_Step_Command},
    {"key", "down|up NAME [shift] [ctrl] [alt]", Check_Key, Run_Key},
    {"move", "X Y", Check_Move, Run_Move},
    {"press", "X Y left|right|middle", Check_Button, Run_Button},
    {"release", "X Y left|right|middle", Check_Button, Run_Button},
    {"focus", "lost|gained", Check_Focus, Run_Focus},
    {"resize", "W H", Check_Resize, Run_Resize},
    {"shot", "FILE", Check_Shot, Run_Shot},
    {"type", "TEXT", Check_Type, Run_Type},
    {"wait", "CONDITION max N", Check_Wait_Command, Run_Wait_Command},
    {"expect", "CONDITION | pixel X Y R G B TOL", Check_Expect_Command, Run_Expect_Command},
    {"print", "QUERY", Check_Print_Command, Run_Print_Command},
    {"dump", "state FILE", Check_Dump_Command, Run_Dump_Command},
    {"target", "NAME", Check_Target_Command, Run_Target_Command},
    {"seed", "N", Check_Seed, Run_Seed},
    {"quit", "", Check_Quit, Run_Quit},
    {"keep", "going", Check_Keep_Going, Run_Keep_Going},
};

}  // namespace

// The span views a namespace-scope constexpr array, so it stays valid for the whole program.
std::span<const TScript_Command> Script_Commands() { return Commands; }

}  // namespace engine::shell
