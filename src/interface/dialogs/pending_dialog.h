#pragma once
// A dialog not built yet: it closes itself at its first timer walk, answering nothing. Each screen
// group keeps its pending definitions in one file, deleted once the group's dialogs exist.

#include <stdexcept>

#include "interface/widgets/dialog_seam.h"

class TPending_Dialog final : public TDisplay_Class {
public:
    TPending_Dialog(TDialog_Device* directx, TDialog_Owner* owner) : TDisplay_Class(directx, owner) {}
    void On_Timer() override { Set_Kill_Object(true); }
};

inline TDialog_Ptr Make_Pending_Dialog(TDialog_Device* directx, TDialog_Owner* owner) {
    return std::make_unique<TPending_Dialog>(directx, owner);
}
