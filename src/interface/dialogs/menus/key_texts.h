#pragma once
// The names of the keys a control command can be bound to, and which keys can be.

#include <cstdint>
#include <string>

// The text of binding B: "Ctrl + " and the key's text for 1000..1255, the key's text for 1..255
// ("F5", "Numpad +", "Page Up", a letter ...), empty for 0 (unbound) and anything else.
std::string Key_Binding_Text(int32_t binding);

// The binding a press of Key makes: the key's code when it can be bound (letters, digits,
// Backspace, Space, the arrows and the block above them, the numeric keypad, F1..F24 and the
// punctuation keys), 1000 more with Ctrl held; 0 (unbound) for any other key.
int32_t Key_Binding_Of(uint16_t key, bool ctrl);
