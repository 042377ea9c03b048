#pragma once
// The screens of the game as the run sees them: where each is drawn, the dialogs open while it
// is shown (and no other), and the points of its picture, from the interface art manifest, whose
// colour the screen must show.

#include <cstdint>
#include <string>
#include <vector>

#include "scenario_script.h"
#include "support/art_manifest.h"

namespace scenario_test {

constexpr int32_t Screen_Width = 1024, Screen_Height = 768;

// Where a screen's picture lies: centred (the dialogs), the start menu's button panel (centred
// across, its middle at three quarters down), or the flight overlay (centred across, at the bottom).
enum class Anchor : uint8_t { Centred, Menu_Panel, Bottom };

struct Screen {
    const char* name;
    const char* dialogs;  // the "dialogs" query's answer while it is shown
    const char* picture;  // below "Images/"
    Anchor anchor;
    std::vector<const char*> probes;
};

// A point of the screen, its colour and how far each channel may be from it.
struct Pixel_Check {
    int32_t x = 0, y = 0;
    uint32_t colour = 0;  // 0xRRGGBB
    int32_t tolerance = 0;
};

class Screens {
public:
    explicit Screens(test_support::Art_Manifest manifest) : manifest_(std::move(manifest)) {}

    const Screen& Named(const std::string& name) const;
    // The top-left corner of the screen's picture.
    void Origin(const Screen& screen, int32_t& x, int32_t& y) const;
    // Origin of the screen plus (Dx, Dy).
    void At(const std::string& name, int32_t dx, int32_t dy, int32_t& x, int32_t& y) const;
    // Appends a click at a point given from the origin of the screen's picture.
    void Click_On(Scenario_Script& script, const std::string& name, int32_t dx, int32_t dy) const;
    // The screen's table of pixels: each probe at its place.
    std::vector<Pixel_Check> Pixels(const Screen& screen) const;
    // Appends the screen's checks: its dialogs, then its pixels.
    void Check(Scenario_Script& script, const std::string& name) const;

    const test_support::Art_Manifest& Manifest() const { return manifest_; }

private:
    test_support::Art_Manifest manifest_;
};

}  // namespace scenario_test
