#pragma once
// The title screen's fades: ramps written to the display's gamma lookup, which the video system
// applies to the whole picture at every flip (never to the desktop's own gamma).

#include <cstdint>

#include "platform/video/video_system.h"

using TGamma_Ramp = platform::video::TGamma_Ramp;

// Where the ramps go: the display's lookup; tests give their own.
class TGamma_Control {
public:
    virtual ~TGamma_Control() = default;
    virtual TGamma_Ramp Get_Gamma_Ramp() const = 0;
    virtual void Set_Gamma_Ramp(const TGamma_Ramp& ramp) = 0;
};

class TVideo_Gamma_Control final : public TGamma_Control {
public:
    explicit TVideo_Gamma_Control(platform::video::TVideo_System& video) : video_(video) {}
    TGamma_Ramp Get_Gamma_Ramp() const override { return video_.Gamma_Ramp(); }
    void Set_Gamma_Ramp(const TGamma_Ramp& ramp) override { video_.Set_Gamma_Ramp(ramp); }

private:
    platform::video::TVideo_System& video_;
};

// Every entry 0.
void Gamma_Black(TGamma_Control& control);
// Entry i: i x 256 (so entry 255 is 65280).
void Gamma_Normal(TGamma_Control& control);
// T ms (0..1000) into a fade-in: entry i is 257 x min(i, i x T div 1000); true once entry 255 of
// red is 65535.
bool Gamma_Fade_In(TGamma_Control& control, int32_t t);
// The fade-in at 1000 - T, never below 0.
void Gamma_Fade_Out(TGamma_Control& control, int32_t t);
