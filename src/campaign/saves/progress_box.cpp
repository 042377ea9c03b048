/*
 * The caption is set before the position, because Set_Position draws the frame.
 */
#include "campaign/saves/progress_box.h"

void Show_Progress(TProgress_Box* progress, const std::string& caption, int32_t position) {
    if (progress == nullptr) return;
    progress->Set_Caption(caption);
    progress->Set_Position(position);
}
