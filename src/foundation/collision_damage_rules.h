#pragma once
// The campaign's collision damage rules ("Collision Damage ..." of the campaign file): which layers
// of the ramming and the rammed object count, and the factor on each side's amount. Both the
// campaign definition and the running campaign carry them.

struct TCollision_Damage_Rules {
    bool Collision_Source_Include_Hull = true;
    bool Collision_Source_Include_Shields = true;
    bool Collision_Target_Include_Hull = true;
    bool Collision_Target_Include_Shields = true;
    double Collision_Source_Amount_Factor = 1.0;
    double Collision_Target_Amount_Factor = 1.0;
};
