// The portraits and landscapes the demo data and the credits screen name, with what each shows.
// The size table and the painters both read these lists.
#pragma once

#include <array>
#include <string>

#include "image_writer.h"

namespace gen {

// Sizes of the picture kinds (see gen_portraits.cpp for where the game draws them).
inline constexpr int Top_View_Width = 400, Top_View_Height = 272;      // inventory and ship dealer
inline constexpr int Side_View_Width = 128, Side_View_Height = 40;     // job board rows
inline constexpr int Shield_Layout_Width = 80, Shield_Layout_Height = 100;  // HUD readouts
inline constexpr int Portrait_Side = 128;                               // faces and systems
inline constexpr int Profile_Width = 240, Profile_Height = 120;         // credits screen
inline constexpr int Landscape_Width = 596, Landscape_Height = 296;     // planet dialog

// A ship drawn from above ("Ship_" + name) and from the side ("Side_" + name).
struct Ship_Art {
  const char* name;  // "Union_Fighter" ...
  Rgb hull, trim;
  int shape;  // 0 fighter, 1 corvette, 2 carrier, 3 raider, 4 cruiser, 5 trader, 6 drone, 7 station, 8 satellite
};
inline constexpr std::array<Ship_Art, 10> Ships{{
    {"Union_Fighter", {0.72, 0.76, 0.84}, {0.25, 0.45, 0.9}, 0},
    {"Union_Corvette", {0.64, 0.7, 0.82}, {0.25, 0.45, 0.9}, 1},
    {"Union_Carrier", {0.58, 0.63, 0.76}, {0.25, 0.45, 0.9}, 2},
    {"Vaskar_Fighter", {0.6, 0.3, 0.24}, {0.95, 0.6, 0.15}, 0},
    {"Vaskar_Raider", {0.56, 0.27, 0.22}, {0.95, 0.6, 0.15}, 3},
    {"Vaskar_Cruiser", {0.5, 0.24, 0.2}, {0.95, 0.6, 0.15}, 4},
    {"Myrrhan_Trader", {0.72, 0.64, 0.44}, {0.2, 0.6, 0.5}, 5},
    {"Kelvoid_Drone", {0.36, 0.56, 0.32}, {0.75, 0.9, 0.3}, 6},
    {"Station", {0.6, 0.62, 0.64}, {0.85, 0.8, 0.2}, 7},
    {"Satellite", {0.55, 0.6, 0.7}, {0.3, 0.55, 0.95}, 8},
}};

// "Shields_" + name: the ship outline with its four shield arcs, for the HUD readouts.
inline constexpr std::array<const char*, 2> Shield_Layouts{{"Small", "Large"}};

// "System_" + name: a planet seen from space; "Face_" + name: a person in a helmet.
struct Portrait_Art {
  const char* name;
  Rgb colour;
};
inline constexpr std::array<Portrait_Art, 8> Systems{{
    {"Halvard", {0.2, 0.5, 0.9}}, {"Corra", {0.8, 0.6, 0.3}},   {"Ostrel", {0.7, 0.85, 0.95}}, {"Verrin", {0.8, 0.3, 0.15}},
    {"Tamsk", {0.6, 0.4, 0.8}},   {"Quill", {0.3, 0.8, 0.6}},   {"Nadir", {0.5, 0.5, 0.5}},    {"Brink", {0.9, 0.8, 0.4}},
}};
inline constexpr std::array<Portrait_Art, 4> Faces{{
    {"Commander", {0.75, 0.6, 0.5}}, {"Trader", {0.7, 0.65, 0.4}}, {"Vaskar", {0.7, 0.35, 0.3}}, {"Scientist", {0.5, 0.7, 0.8}},
}};

// The credits screen's 54 ship profiles, "ShipPortraitProfile_" + race + "_" + hull + ".bmp", in
// its pick order.
struct Profile_Race {
  const char* race;
  Rgb hull, trim;
  std::array<const char*, 12> hulls;  // empty entries end the list
};
inline constexpr std::array<Profile_Race, 8> Profile_Races{{
    {"Ostravel", {0.62, 0.66, 0.72}, {0.3, 0.7, 0.95},
     {"Battleship", "Carrier", "Cruiser", "Cruiser2", "Destroyer", "Fighter", "Freighter", "Frigate", "Satellite", "Starbase"}},
    {"Thessik", {0.45, 0.55, 0.35}, {0.85, 0.85, 0.3}, {"Cruiser", "Destroyer", "Freighter", "Starbase"}},
    {"Ulmarin", {0.35, 0.45, 0.6}, {0.4, 0.9, 0.85}, {"Cruiser", "Destroyer", "Fighter", "Freighter", "Satellite", "Starbase"}},
    {"Neutral", {0.6, 0.58, 0.52}, {0.8, 0.8, 0.8}, {"Freighter"}},
    {"Pirate", {0.35, 0.3, 0.3}, {0.9, 0.2, 0.2}, {"Cruiser", "Destroyer", "Fighter", "Freighter", "Starbase"}},
    {"Qorveth", {0.5, 0.3, 0.55}, {0.95, 0.5, 0.9},
     {"Battleship", "Cruiser", "Destroyer", "Dreadnought", "Fighter", "Portal", "Starbase"}},
    {"Terran", {0.7, 0.72, 0.76}, {0.25, 0.45, 0.9},
     {"Battlecruiser", "Battleship", "Carrier", "Cruiser", "Cruiser2", "Destroyer", "Fighter", "Freighter", "Frigate",
      "Frigate2", "Satellite", "Starbase"}},
    {"Brennol", {0.6, 0.45, 0.3}, {0.95, 0.75, 0.3},
     {"Battleship", "Carrier", "Cruiser", "Cruiser2", "Destroyer", "Fighter", "Freighter", "Satellite", "Starbase"}},
}};

// "Land_" + name + extension: a planet's surface seen from its landing site.
struct Landscape_Art {
  const char* file;
  Rgb sky, ground;
  int kind;  // 0 open land, 1 a station interior
};
inline constexpr std::array<Landscape_Art, 5> Landscapes{{
    {"Land_Meridian.jpg", {0.4, 0.6, 0.9}, {0.25, 0.45, 0.2}, 0},
    {"Land_Dustfall.jpg", {0.9, 0.6, 0.35}, {0.6, 0.4, 0.2}, 0},
    {"Land_Glasswind.jpg", {0.7, 0.8, 0.95}, {0.85, 0.9, 0.95}, 0},
    {"Land_Station.bmp", {0.05, 0.05, 0.12}, {0.4, 0.42, 0.45}, 1},
    {"Land_Cinder.bmp", {0.3, 0.1, 0.05}, {0.3, 0.15, 0.1}, 0},
}};

}  // namespace gen
