#pragma once
// Keyboard and mouse as the window library hands them on: a shift state (keys and mouse buttons
// held), the mouse buttons, and the virtual-key codes the game's key bindings are stored in.

#include <cstdint>
#include <string_view>

namespace platform::forms {

enum TShift_Flag : uint8_t { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32 };
using TShift_State = uint8_t;

enum class TMouse_Button : uint8_t { mbLeft, mbRight, mbMiddle };

// Virtual-key codes; letters and digits are their upper-case characters ('A', '0').
inline constexpr uint16_t VK_BACK = 0x08, VK_TAB = 0x09, VK_RETURN = 0x0D, VK_SHIFT = 0x10, VK_CONTROL = 0x11,
                          VK_MENU = 0x12, VK_PAUSE = 0x13, VK_CAPITAL = 0x14, VK_ESCAPE = 0x1B, VK_SPACE = 0x20,
                          VK_PRIOR = 0x21, VK_NEXT = 0x22, VK_END = 0x23, VK_HOME = 0x24, VK_LEFT = 0x25,
                          VK_UP = 0x26, VK_RIGHT = 0x27, VK_DOWN = 0x28, VK_SNAPSHOT = 0x2C, VK_INSERT = 0x2D,
                          VK_DELETE = 0x2E, VK_NUMPAD0 = 0x60, VK_MULTIPLY = 0x6A, VK_ADD = 0x6B,
                          VK_SUBTRACT = 0x6D, VK_DECIMAL = 0x6E, VK_DIVIDE = 0x6F, VK_F1 = 0x70, VK_NUMLOCK = 0x90,
                          VK_SCROLL = 0x91, VK_OEM_1 = 0xBA, VK_OEM_PLUS = 0xBB, VK_OEM_COMMA = 0xBC,
                          VK_OEM_MINUS = 0xBD, VK_OEM_PERIOD = 0xBE, VK_OEM_2 = 0xBF, VK_OEM_3 = 0xC0,
                          VK_OEM_4 = 0xDB, VK_OEM_5 = 0xDC, VK_OEM_6 = 0xDD, VK_OEM_7 = 0xDE;

// The virtual-key code of a platform key code (an SDL key code); 0 for a key without one.
uint16_t Virtual_Key_Of(int32_t platform_key);

// The platform key code of a key name ("Escape", "Return", "A", "F1", "Left"); 0 for an unknown name.
int32_t Platform_Key_By_Name(std::string_view name);

}  // namespace platform::forms
