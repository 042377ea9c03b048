#pragma once
// The world of the landing dialogs' tests: the live campaign with its captain and options, the
// object list, a seeded random source, a recording dialog service, and a program folder whose
// campaign folder "Sites" holds the data files a test writes. The current system is "Tarn" (with
// "Vega" one jump away); the planet "Terra" lands at the site "port": the dealer "Yard" (centre
// "Dealer"), the job centre "Job Hall" (centre "Hall") and the bar "Club Bar" (a mission-text
// section, centre "Club", restricted at 1,500 credits). The dialogs have no device: they draw
// nothing and are driven through their controls and keys.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "campaign/campaign_world.h"
#include "campaign/jobs/specific_job.h"
#include "interface/widgets/buttons.h"
#include "platform/sys/dialogs.h"
#include "platform/sys/random.h"
#include "simulation/stellar/planet.h"
#include "support/temp_folder.h"

class TPath_Settings;

namespace sites_test {

class Sites_World : public campaign_test::Campaign_World {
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
    platform::TRecording_Dialog_Service dialogs;

private:
    test_support::Temp_Folder folder_;
    std::unique_ptr<TPath_Settings> paths_;
    std::unique_ptr<Scoped_Singleton<TPath_Settings>> paths_guard_;
    std::string saved_exe_;
    platform::Random_Source random_;
    platform::Scoped_Random seeded_{random_};
    platform::Scoped_Dialog_Service dialogs_guard_{dialogs};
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
