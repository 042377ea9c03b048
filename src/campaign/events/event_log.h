#pragma once
// The event engine's lines in the game log (the campaign's category).

#include <string_view>

#include "foundation/game_log.h"

inline constexpr uint8_t Event_Log_Category = 2;

inline void Write_Event_Log(std::string_view text) { Write_Log(Event_Log_Category, text); }
