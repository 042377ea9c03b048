/*
 * Keeps a fixed table of the game's screens and, with the interface art manifest, turns a screen's
 * name into script lines. Named finds the row, Origin places its picture on the 1024x768 screen by
 * its anchor and the size the manifest gives, At and Click_On add an offset to that corner, and
 * Check writes the dialogs expectation followed by one pixel expectation per probe. An unknown
 * name, picture or probe is recorded as a non-fatal test failure, and the lines are still written.
 */
#include "screens.h"

#include <gtest/gtest.h>

namespace scenario_test {

namespace {

// The most each channel of a probed pixel may differ from the manifest's colour.
constexpr int32_t Colour_Tolerance = 8;

// Built once, on the first call. Rows may share a picture: "save" and "load" have the same dialog
// and picture and differ only in name, and "message" and "empty slot" use the difficulty dialog's
// picture.
const std::vector<Screen>& All_Screens() {
    static const std::vector<Screen> screens = {
        {"start menu", "Dlg Start Menu", "UI/Dlg_Buttons.bmp", Anchor::Menu_Panel, {"body", "panel"}},
        {"campaign choice", "Dlg Select Campaign", "UI/Dlg_SelectCampaign.bmp", Anchor::Centred, {"title", "body"}},
        {"difficulty", "Dlg Game Difficulty", "UI/Dlg_Difficulty.bmp", Anchor::Centred, {"title", "body"}},
        {"starting ship", "Dlg Select Starting Ship", "UI/Dlg_StartingShip.bmp", Anchor::Centred, {"title", "body"}},
        {"introduction", "Dlg Mission Text", "UI/Dlg_Missions.bmp", Anchor::Centred, {"title", "body"}},
        {"flight", "none", "UI/ControlWin.bmp", Anchor::Bottom, {"panel", "item.1"}},
        {"planet", "Dlg Planet", "UI/Dlg_Planet.bmp", Anchor::Centred, {"title", "body"}},
        {"space yard", "Dlg Inventory", "UI/Dlg_Inventory_Spacedock.bmp", Anchor::Centred, {"title", "body"}},
        {"job board", "Dlg Jobs", "UI/Dlg_Jobs.bmp", Anchor::Centred, {"title", "body"}},
        {"message", "Dlg Message", "UI/Dlg_Difficulty.bmp", Anchor::Centred, {"title", "body"}},
        {"game menu", "Dlg Game Menu", "UI/Dlg_GameMenu.bmp", Anchor::Centred, {"title", "body"}},
        {"save", "Dlg Load Save", "UI/Dlg_LoadSave.bmp", Anchor::Centred, {"title", "body"}},
        {"load", "Dlg Load Save", "UI/Dlg_LoadSave.bmp", Anchor::Centred, {"title", "body"}},
        {"empty slot", "Dlg Load Save, Dlg Message", "UI/Dlg_Difficulty.bmp", Anchor::Centred, {"title", "body"}},
        {"death", "Dlg Dead", "UI/Dlg_Dead.bmp", Anchor::Centred, {"title", "body"}},
        {"high scores", "Dlg Highscores", "UI/Dlg_Highscores.bmp", Anchor::Centred, {"title", "body"}},
    };
    return screens;
}

}  // namespace

const Screen& Screens::Named(const std::string& name) const {
    for (const Screen& screen : All_Screens())
        if (screen.name == name) return screen;
    // The first row is returned so the caller still has a screen to write lines for; the test is
    // already marked failed.
    ADD_FAILURE() << "no screen " << name;
    return All_Screens().front();
}

void Screens::Origin(const Screen& screen, int32_t& x, int32_t& y) const {
    const test_support::Art_File* file = manifest_.File(screen.picture);
    EXPECT_NE(file, nullptr) << screen.picture << " is not in the manifest";
    // A picture missing from the manifest counts as 0 by 0, which puts its corner at the screen's
    // middle across.
    const int32_t w = file ? file->width : 0, h = file ? file->height : 0;
    // A centred 400x300 picture gets x = 512 - 200 = 312 and y = 384 - 150 = 234; a Menu_Panel one
    // of height 100 gets y = 576 - 50 = 526.
    x = Screen_Width / 2 - w / 2;
    switch (screen.anchor) {
        case Anchor::Centred: y = Screen_Height / 2 - h / 2; break;
        case Anchor::Menu_Panel: y = Screen_Height / 4 * 3 - h / 2; break;
        case Anchor::Bottom: y = Screen_Height - h; break;
    }
}

void Screens::At(const std::string& name, int32_t dx, int32_t dy, int32_t& x, int32_t& y) const {
    Origin(Named(name), x, y);
    x += dx, y += dy;
}

void Screens::Click_On(Scenario_Script& script, const std::string& name, int32_t dx, int32_t dy) const {
    int32_t x = 0, y = 0;
    At(name, dx, dy, x, y);
    script.Click(x, y);
}

std::vector<Pixel_Check> Screens::Pixels(const Screen& screen) const {
    int32_t ox = 0, oy = 0;
    Origin(screen, ox, oy);
    std::vector<Pixel_Check> pixels;
    for (const char* name : screen.probes) {
        const test_support::Art_Probe* probe = manifest_.Probe(screen.picture, name);
        EXPECT_NE(probe, nullptr) << screen.picture << " has no probe " << name;
        // A missing probe is left out, so the list can be shorter than the screen's probe names.
        if (probe) pixels.push_back({ox + probe->x, oy + probe->y, probe->colour, Colour_Tolerance});
    }
    return pixels;
}

void Screens::Check(Scenario_Script& script, const std::string& name) const {
    const Screen& screen = Named(name);
    script.Expect(std::string("dialogs = ") + screen.dialogs);
    for (const Pixel_Check& p : Pixels(screen)) script.Expect_Pixel(p.x, p.y, p.colour, p.tolerance);
}

}  // namespace scenario_test
