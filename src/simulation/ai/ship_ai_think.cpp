// Where an AI ship flies: a carried fighter's order, its leader, its patrol, or else its AI script.

#include <cmath>
#include <numbers>

#include "foundation/services/campaign_services.h"
#include "foundation/utilities.h"
#include "simulation/ai/ai_mind.h"
#include "simulation/ships/fighter_orders.h"
#include "simulation/ships/ship_lookup.h"

namespace {

constexpr int32_t Think_Period_Mind_Ms = 300;
constexpr double Think_No_Target_Distance = 999999.0;
constexpr double No_Patrol_Coordinate = -999.0;
constexpr double Patrol_Arrival_Distance = 80.0;
constexpr double Docking_Queue_Spacing = 30.0;
constexpr double Formation_Radius = 50.0;
constexpr double Circuit_Margin = 50.0;

// Degrees clockwise from the carrier's bow of fighter R (column) of N launched (row). With ten
// the last three places repeat the first three.
constexpr int16_t Formation_Angles[10][10] = {
    {0},
    {335, 25},
    {335, 0, 25},
    {320, 340, 20, 40},
    {320, 340, 0, 20, 40},
    {300, 320, 340, 20, 40, 60},
    {300, 320, 340, 0, 20, 40, 60},
    {240, 270, 300, 330, 30, 60, 90, 120},
    {240, 270, 300, 330, 0, 30, 60, 90, 120},
    {160, 200, 240, 280, 320, 40, 80, 160, 200, 240},
};

double Formation_Angle(int32_t r, int32_t n) {
    if (n < 1 || n > 10 || r > n) return r * 20.0;
    return Formation_Angles[n - 1][r - 1];
}

// The point Distance from the ship along angle A (the heading convention: 0 faces +y).
void Point_Behind_Or_Around(const TSpace_Object& ship, double a, double distance, double& x, double& y) {
    x = ship.Position.x - std::sin(a) * distance;
    y = ship.Position.y + std::cos(a) * distance;
}

// A carried fighter's place by its order; false when its order gives none.
bool Fighter_Destination(const TShip& fighter, double& x, double& y) {
    const TShip* carrier = Find_Ship(fighter.Carrier_ID);
    if (carrier == nullptr) return false;
    if (fighter.Fighter_Order == Fighter_Orders::Return) {
        // The fighters queue behind the carrier, 30 apart, and land one at a time.
        const int32_t q = carrier->Docking_Fighter_Index(fighter.ID);
        if (q == 1 || q == -1) {
            x = carrier->Position.x;
            y = carrier->Position.y;
        } else {
            Point_Behind_Or_Around(*carrier, carrier->Heading + std::numbers::pi, (q - 1) * Docking_Queue_Spacing, x, y);
        }
        return true;
    }
    // Escort: a circle of radius 50 around the carrier. A fighter the carrier does not list has
    // no place and goes by its script.
    const int32_t r = carrier->Launched_Fighter_Index(fighter.ID);
    if (r < 1) return false;
    const double angle = Formation_Angle(r, carrier->Launched_Fighter_Count());
    Point_Behind_Or_Around(*carrier, 2.0 * std::numbers::pi - angle * std::numbers::pi / 180.0 + carrier->Heading,
                Formation_Radius, x, y);
    return true;
}

// A new patrol point by the mode; false when the mode gives none.
bool Pick_Patrol_Point(const std::string& mode, double& x, double& y) {
    const TSpace_Object* place = nullptr;
    if (mode == "warp point to warp point") {
        place = Space_Object_List != nullptr ? Space_Object_List->Get_Random_Warp_Point() : nullptr;
    } else if (mode == "planet to planet") {
        place = Space_Object_List != nullptr ? Space_Object_List->Get_Random_Planet() : nullptr;
    } else if (mode == "system circuit") {
        const double w = Campaign != nullptr ? Campaign->System_Width : 0.0;
        const double h = Campaign != nullptr ? Campaign->System_Height : 0.0;
        const int32_t corner = Random_Range(1, 4);
        x = corner == 1 || corner == 3 ? Circuit_Margin : w - Circuit_Margin;
        y = corner == 1 || corner == 2 ? Circuit_Margin : h - Circuit_Margin;
        return true;
    }
    if (place == nullptr) return false;
    x = place->Position.x;
    y = place->Position.y;
    return true;
}

}  // namespace

void TShip::AI_Think() {
    const TSpace_Object* target =
        AI_Target_ID != 0 && Space_Object_List != nullptr ? Space_Object_List->Find_By_ID(AI_Target_ID) : nullptr;
    const double dist = target != nullptr ? Distance_To_Object(target) : Think_No_Target_Distance;
    const bool attacking = Is_Carried_Fighter() && Fighter_Order == Fighter_Orders::Attack;
    double x = 0.0;
    double y = 0.0;
    bool decided = false;
    bool by_script = false;

    // 1. A carried fighter under orders to return or escort.
    if (Is_Carried_Fighter() && (Fighter_Order == Fighter_Orders::Return || Fighter_Order == Fighter_Orders::Escort)) {
        decided = Fighter_Destination(*this, x, y);
        by_script = !decided;
    } else if (attacking) {
        by_script = true;
    }
    // 2. An escort closes up to its leader, then follows its script.
    if (!decided && !by_script && Leader_ID > 0) {
        const TShip* leader = Find_Ship(Leader_ID);
        if (leader == nullptr || Distance_To_Object(leader) <= Leader_Distance) {
            by_script = true;
        } else {
            x = leader->Position.x;
            y = leader->Position.y;
            decided = true;
        }
    }
    // 3. A patrol while nothing is within reach.
    if (!decided && !by_script && !Appearance_Location.empty() && Appearance_Value == 0 && dist > Response_Range) {
        if (Patrol_X > No_Patrol_Coordinate && Patrol_Y > No_Patrol_Coordinate) {
            const TD3DVector point{static_cast<float>(Patrol_X), static_cast<float>(Patrol_Y), 0.0f};
            if (Distance_To_Point(point) <= Patrol_Arrival_Distance) {
                Patrol_X = No_Patrol_Coordinate;
                Patrol_Y = No_Patrol_Coordinate;
            }
        }
        if (Patrol_X <= No_Patrol_Coordinate || Patrol_Y <= No_Patrol_Coordinate) {
            double px = 0.0;
            double py = 0.0;
            if (Pick_Patrol_Point(Appearance_Location, px, py)) {
                Patrol_X = px;
                Patrol_Y = py;
            }
        }
        if (Patrol_X > No_Patrol_Coordinate && Patrol_Y > No_Patrol_Coordinate) {
            x = Patrol_X;
            y = Patrol_Y;
            decided = true;
        }
    }
    // 4. The AI script. A state that moves nothing keeps the ship on its course (or where it is).
    if (!decided) {
        const bool within = target != nullptr && (dist <= Response_Range || Appearance_Value > 0 || attacking);
        AI_Mind->Set_AI(within ? AI_Script_Within : AI_Script_Outside);
        const bool has_destination = Destination_X != No_Destination && Destination_Y != No_Destination;
        x = has_destination ? Destination_X : Position.x;
        y = has_destination ? Destination_Y : Position.y;
        const double tx = target != nullptr ? target->Position.x : 0.0;
        const double ty = target != nullptr ? target->Position.y : 0.0;
        const double tr = target != nullptr ? target->Get_Radius() : 0.0;
        AI_Mind->Update(ID, Think_Period_Mind_Ms, Position.x, Position.y, tx, ty, Get_Radius(), tr, x, y);
    }
    Set_Destination(x, y);
}
