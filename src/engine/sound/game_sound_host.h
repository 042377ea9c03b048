#pragma once
// The sound host of the running game: the machine options, the path builder, the game log, the
// error-list window and the missing files' list of the game singletons. Without machine options every switch reads off.

#include <functional>
#include <string>

#include "engine/sound/sound_host.h"

class TGame_Sound_Host : public TSound_Host {
public:
    // sound_effects_filename gives the campaign data key "Sound Effects Filename" of the campaign.
    explicit TGame_Sound_Host(std::function<std::string()> sound_effects_filename)
        : sound_effects_filename_(std::move(sound_effects_filename)) {}

    bool Play_Sounds() const override;
    bool Play_Music() const override;
    int Sound_Volume_Level() const override;
    int Music_Volume_Level() const override;
    std::string Get_Sound_File(const std::string& name) const override;
    std::string Get_Music_File(const std::string& name) const override;
    std::string Get_Campaign_File(const std::string& name) const override;
    std::string Sound_Effects_Filename() const override;
    void Write_Log(std::string_view text) override;
    void Display_Error_List(const std::vector<std::string>& lines, const std::string& title,
                            const std::string& subtitle) override;
    void Note_Missing_File(const std::string& path, const std::string& kind) override;

private:
    std::function<std::string()> sound_effects_filename_;
};
