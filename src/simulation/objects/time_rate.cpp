/*
 * Scales per-step amounts by the time rate held in the game options, returning them unchanged when
 * there are no options.
 */
#include "simulation/objects/time_rate.h"

#include "foundation/game_singletons.h"
#include "foundation/services/game_options_services.h"

double Time_Scale(double value) { return Game_Options != nullptr ? Game_Options->Scale_By_Time_Rate(value) : value; }

int32_t Time_Scale_Int(int32_t value) {
    return Game_Options != nullptr ? Game_Options->Scale_Int_By_Time_Rate(value) : value;
}
