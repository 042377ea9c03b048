#pragma once
// The world of the landing dialogs' tests: the dialog tests' world (a program folder, the live
// campaign in the system "Alpha", a captain and options, a fake display, a recording dialog
// service) with the campaign folder "Sites", the system "Beta" one jump away, a seeded random
// source and the dealers' offers. The planet "Terra" (shown as "Terra Prime") lands at the site
// "port": the dealer "Yard" (centre "Dealer"), the job centre "Job Hall" (centre "Hall") and the
// bar "Club Bar" (a mission-text section, centre "Club", restricted at 1,500 credits). The
// dialogs have no device: they draw nothing and are driven through their controls and keys.

#include <gtest/gtest.h>

#include <string>

#include "../dialog_world.h"
#include "campaign/jobs/specific_job.h"
#include "campaign/store_stock.h"
#include "platform/sys/random.h"
#include "simulation/stellar/planet.h"

namespace sites_test {

class Sites_World : public dialogs_test::Dialog_World {
public:
    explicit Sites_World(uint64_t seed = 5);
    ~Sites_World();

    // A file of the campaign folder.
    void Write(const std::string& name, const std::string& text) const;
    // A file of tests/fixtures/building copied into the campaign folder.
    void Copy_Building_Fixture(const std::string& name) const;
    // A planet of the current system in the object list.
    TPlanet& Planet(const std::string& name, const std::string& landing_site = "port");
    // A job of the board at that planet and section.
    TSpecific_Job& Offer(Object_ID planet, const std::string& section, const std::string& title,
                         uint16_t row_height = 120);

    Object_ID terra = 0;
    TShip_Purchase_Info purchase_info;

private:
    platform::Random_Source random_;
    platform::Scoped_Random seeded_{random_};
    Scoped_Singleton<TShip_Purchase_Info> purchase_info_guard_{Ship_Purchase_Info, &purchase_info};
};

// A press and release of the left button at the control's centre, sent through Top (the dialog).
void Click(TDisplay_Class& top, const TDisplay_Class& control);
// A key pressed over Top.
bool Key(TDisplay_Class& top, uint16_t key);
// The message box open over Dialog (its last modal child); none when there is none.
TDisplay_Class* Open_Box(const TDisplay_Class& dialog);
// Presses button N of the message box open over Dialog ("Button 1" closes or cancels, "Button 2"
// is "OK").
void Answer(TDisplay_Class& dialog, int n);

}  // namespace sites_test
