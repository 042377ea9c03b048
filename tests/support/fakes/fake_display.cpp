#include "support/fakes/fake_display.h"

namespace test_fakes {

void Fake_Display::Record(const char* name, uint32_t value) {
    Calls.push_back(std::string(name) + "=" + std::to_string(value));
}

void Fake_Display::Draw_Component_Picture(int32_t picture_index, int32_t x, int32_t y, uint32_t flags) {
    Calls.push_back("Draw_Component_Picture=" + std::to_string(picture_index));
}

void Fake_Display::Set_Ambient_Color(uint32_t colour) {
    Ambient_Color = colour;
    Record("Ambient_Color", colour);
}

void Fake_Display::Load_XFile_Object_Graphics(TXFile_Object& object) {
    Loaded_Objects.push_back(&object);
    Calls.push_back("Load_XFile_Object_Graphics");
}

}  // namespace test_fakes
