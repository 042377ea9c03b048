/*
 * Turns key codes and stored key bindings into display text, and turns a pressed key into a
 * binding. A binding is the key code, plus 1000 when Ctrl is held, or 0 for keys that cannot be
 * bound.
 */
#include "interface/dialogs/menus/key_texts.h"

#include "platform/sys/text.h"

namespace {

constexpr int32_t Key_Ctrl_Offset = 1000;

// The text of a key code 0..255.
std::string Key_Name(int32_t k) {
    switch (k) {
        case 0: return {};
        case 8: return "Backspace";
        case 32: return "Space";
        case 33: return "Page Up";
        case 34: return "Page Down";
        case 35: return "End";
        case 36: return "Home";
        case 37: return "Left";
        case 38: return "Up";
        case 39: return "Right";
        case 40: return "Down";
        case 45: return "Insert";
        case 46: return "Delete";
        case 106: return "Numpad *";
        case 107: return "Numpad +";
        case 109: return "Numpad -";
        case 110: return "Numpad .";
        case 111: return "Numpad /";
        case 186: return ";";
        case 187: return "=";
        case 188: return ",";
        case 189: return "-";
        case 190: return ".";
        case 191: return "/";
        case 219: return "[";
        case 220: return "\\";
        case 221: return "]";
        case 222: return "'";
        default: break;
    }
    if (k >= 96 && k <= 105) return "Numpad " + platform::Int_To_Str(k - 96);
    // 112 gives F1 and 135 gives F24.
    if (k >= 112 && k <= 135) return "F" + platform::Int_To_Str(k - 111);
    // Unnamed codes show as the character with that code, so 65 reads A.
    return std::string(1, static_cast<char>(k));  // digits, letters and any other code
}

bool Key_Bindable(uint16_t k) {
    return (k >= 48 && k <= 90) || k == 8 || (k >= 32 && k <= 40) || k == 45 || k == 46 || (k >= 96 && k <= 107) ||
           (k >= 109 && k <= 135) || (k >= 186 && k <= 191) || (k >= 219 && k <= 222);
}

}  // namespace

std::string Key_Binding_Text(int32_t binding) {
    // 1065 reads "Ctrl + A". Values outside both ranges read as empty.
    if (binding >= Key_Ctrl_Offset && binding <= Key_Ctrl_Offset + 255) return "Ctrl + " + Key_Name(binding - Key_Ctrl_Offset);
    if (binding >= 0 && binding <= 255) return Key_Name(binding);
    return {};
}

int32_t Key_Binding_Of(uint16_t key, bool ctrl) {
    // 0 also means no binding, and Key_Name shows it as empty text.
    if (!Key_Bindable(key)) return 0;
    return key + (ctrl ? Key_Ctrl_Offset : 0);
}
