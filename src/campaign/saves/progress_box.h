#pragma once
// The box that shows how far a long operation (creating a campaign, saving, loading) has got.
// The in-game progress dialog implements it; every operation takes one or none.

#include <cstdint>
#include <string>

class TProgress_Box {
public:
    virtual ~TProgress_Box() = default;
    // Stores the caption; nothing is drawn until the next frame.
    virtual void Set_Caption(const std::string& caption) = 0;
    // Stores the position (0..100) and draws a whole frame at once.
    virtual void Set_Position(int32_t percent) = 0;
    // Lets the window messages that came in meanwhile run.
    virtual void Process_Messages() {}
};

// Caption, then position, on Progress when there is one.
void Show_Progress(TProgress_Box* progress, const std::string& caption, int32_t position);
