// How a ship steers and moves on the x/y plane: heading toward its waypoint (or the player's wanted
// heading), speed toward its target speed with braking for arrival and sharp turns, banking into
// turns, and the move along the heading.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/game_singletons.h"
#include "foundation/services/campaign_services.h"
#include "foundation/services/display_services.h"
#include "simulation/objects/heading.h"
#include "simulation/objects/occupancy_grid.h"
#include "simulation/ships/ship.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/objects/time_rate.h"

namespace {

// Distance at or below which Control_Speed treats the waypoint or the destination as reached and
// stops the ship.
constexpr double Arrival_Radius = 1.0;
// A heading error above this (45 degrees) makes a ship moving faster than ten acceleration steps
// brake in Control_Speed.
constexpr double Sharp_Turn = std::numbers::pi / 4.0;
constexpr double Max_Bank = std::numbers::pi / 4.0;
// Lower edge of the small negative margin in which Bank_Into_Turn holds the bank unchanged instead
// of unwinding it.
constexpr double Bank_Hold_Band = -0.01;
// Given as both distances for a ship the player steers, so it never counts as arrived and never
// brakes for a waypoint.
constexpr double Never_Arrives = 999999.0;

// A destination exists only when neither coordinate is the No_Destination value.
bool Movement_Has_Destination(double x, double y) { return x != TShip::No_Destination && y != TShip::No_Destination; }

// Value moved toward 0 by Step, exactly 0 once within it.
double Bank_Unwind(double value, double step) {
    if (std::fabs(value) <= step) return 0.0;
    return value > 0.0 ? value - step : value + step;
}

}  // namespace

// Heading 0 points along +y, and a rising heading turns toward -x; for example, heading pi/2 gives
// (-s, 0, 0). The length is the time-scaled speed, and z is always 0.
void TShip::Get_Velocity(TD3DVector& v) const {
    const double s = Time_Scale(Speed);
    v = TD3DVector{static_cast<float>(-std::sin(Heading) * s), static_cast<float>(std::cos(Heading) * s), 0.0f};
}

// The wanted speed is clamped into 0..Max_Speed, with a negative maximum taken as 0, and the speed
// caps are applied again.
void TShip::Set_Wanted_Speed(double speed) {
    Wanted_Speed = std::clamp(speed, 0.0, std::max(Max_Speed, 0.0));
    Apply_Speed_Caps();
}

void TShip::Set_Wanted_Heading(double heading) { Wanted_Heading = ::Wrap_Heading(heading); }

void TShip::Wrap_Heading() { Heading = ::Wrap_Heading(Heading); }

// Moves along the same direction as Get_Velocity, one time-scaled step, and leaves z unchanged.
void TShip::Move() {
    const double s = Time_Scale(Speed);
    Set_Position(Position.x - std::sin(Heading) * s, Position.y + std::cos(Heading) * s, Position.z);
}

// AI ships aim at the point; for other ships x and y are ignored and the goal is Wanted_Heading.
// Each call turns at most one time-scaled Turn_Rate.
void TShip::Turn_Toward(double x, double y) {
    Goal_Heading = AI_Controlled ? TDisplay_Services::Angle_Between(Position.x, Position.y, x, y) : Wanted_Heading;
    Heading = Turn_Toward_Heading(Heading, Goal_Heading, Time_Scale(Turn_Rate));
}

// Goal_Heading is set to Heading first, so the spinning platforms have no heading error and
// Bank_Into_Turn unwinds them. Type 1 always spins. Type 2 turns toward its AI target, or spins at
// half rate when it has none. Every other type follows its waypoint.
void TShip::Steer() {
    Goal_Heading = Heading;
    switch (Platform_Type) {
        case 1:
            Heading += Time_Scale(Turn_Rate);
            return;
        case 2:
            if (Dying) {
                Heading = Death_Heading;
            } else if (AI_Target_ID != 0) {
                if (const TSpace_Object* target = Space_Object_List->Find_By_ID(AI_Target_ID))
                    Turn_Toward(target->Position.x, target->Position.y);
            } else {
                Heading += Time_Scale(Turn_Rate) / 2.0;
            }
            return;
        default:
            break;
    }
    double x = Destination_X, y = Destination_Y;
    if (AI_Controlled && Movement_Has_Destination(Destination_X, Destination_Y)) {
        // The replan period is half the time, in ms, to cross one occupancy cell at full speed, or
        // 100 ms for a ship with no speed. Between replans the stored waypoint is kept.
        const double period =
            Max_Speed > 0.0 ? TOccupancy_Grid::Cell_Width / Max_Speed * TSpace_Object::Step_Ms / 2.0 : 100.0;
        Replan_Timer += TSpace_Object::Step_Ms;
        if (Replan_Timer > period) {
            Replan_Timer = 0;
            // A fighter under order 1 leaves its carrier out of the path search, so the carrier
            // does not block its way.
            const Object_ID ignore = Is_Fighter && Fighter_Order == 1 ? Carrier_ID : 0;
            Space_Object_List->Get_Next_Waypoint(ID, ignore, Position.x, Position.y, Destination_X, Destination_Y,
                                                 Waypoint_X, Waypoint_Y, x, y);
        } else {
            x = Waypoint_X;
            y = Waypoint_Y;
        }
    }
    // With no AI route the waypoint is the destination itself, which Control_Speed then measures
    // against.
    Waypoint_X = x;
    Waypoint_Y = y;
    if (Dying)
        Heading = Death_Heading;
    else
        Turn_Toward(x, y);
}

// The first matching case sets the speed. Braking is twice the acceleration, and "fast" is ten
// acceleration steps.
void TShip::Control_Speed() {
    const double a = Time_Scale(Acceleration);
    const double brake = 2.0 * a;
    const double fast = 5.0 * brake;
    // Braking for position stops at a tenth of Max_Speed. A player's ship outside the system's
    // bounds is held to that tenth as its target.
    double crawl = 0.1 * Max_Speed;
    double dw = TDisplay_Services::Distance_2D(Position.x, Position.y, Waypoint_X, Waypoint_Y);
    double target = Max_Speed;
    if (!AI_Controlled) {
        target = Wanted_Speed;
        const double w = Campaign != nullptr ? Campaign->System_Width : 1000.0;
        const double h = Campaign != nullptr ? Campaign->System_Height : 1000.0;
        if (Position.x < 0.0 || Position.x > w || Position.y < 0.0 || Position.y > h) target = crawl;
    }
    double dd = 0.0;
    if (Movement_Has_Destination(Destination_X, Destination_Y))
        dd = TDisplay_Services::Distance_2D(Position.x, Position.y, Destination_X, Destination_Y);
    if (!AI_Controlled) dd = dw = Never_Arrives;
    const double dh = Short_Heading_Difference(Heading, Goal_Heading);
    // t is the number of steps to reach the arrival radius at the current speed, and m is the
    // braking room left. For example, with dw 11, Speed 2 and brake 0.5, t = 5 and m = 0.5, so the
    // ship may still speed up.
    const double t = std::fabs(dw - Arrival_Radius) / (Speed > 0.0 ? Speed : 0.00001);
    double m = t * brake - std::fabs(Speed);
    // When a fighter under order 1 heads exactly at its carrier's position (compared as floats),
    // it never brakes for arrival and never crawls.
    if (Is_Fighter && Fighter_Order == 1 && static_cast<float>(Waypoint_X) == Carrier_Position.x &&
        static_cast<float>(Waypoint_Y) == Carrier_Position.y) {
        dw = dd = m = 100.0;
        crawl = Max_Speed;
    }
    // Reaching the destination clears it, while reaching a waypoint only stops the ship.
    if (dd <= Arrival_Radius) {
        Speed = 0.0;
        Destination_X = Destination_Y = No_Destination;
    } else if (dw <= Arrival_Radius) {
        Speed = 0.0;
    } else if (Speed > target) {
        Speed = Speed - brake < target ? target : Speed - brake;
    } else if (std::fabs(dh) > Sharp_Turn && Speed > fast) {
        Speed -= brake;
    } else if (m > 0.0 && std::fabs(Speed - target) <= a) {
        Speed = target;
    } else if (m > 0.0 && Speed < target) {
        Speed += a;
    } else if (Speed > crawl) {
        Speed -= brake;
    }
}

// With a nonzero step, t * step is just |dh|, so m is the remaining turn less the current bank.
// For example, with dh 0.3, Bank 0.2 and step 0.05, m = 0.1 and the bank rises to 0.25. The bank
// holds while it exceeds the remaining turn by under 0.01 and more than three steps of turn
// remain.
void TShip::Bank_Into_Turn() {
    const double dh = Short_Heading_Difference(Heading, Goal_Heading);
    const double step = Time_Scale(Turn_Rate);
    if (dh == 0.0) {
        Bank = Bank_Unwind(Bank, step);
    } else {
        const double t = std::fabs(dh) / (step != 0.0 ? step : 0.00001);
        const double m = t * step - std::fabs(Bank);
        if (Bank_Hold_Band < m && m < 0.0 && 3.0 * step < std::fabs(dh)) {
            // held
        } else if (m > 0.0) {
            Bank += dh > 0.0 ? step : -step;
        } else {
            Bank = Bank_Unwind(Bank, step);
        }
    }
    // Whatever the case above, the bank never passes plus or minus 45 degrees.
    Bank = std::clamp(Bank, -Max_Bank, Max_Bank);
}
