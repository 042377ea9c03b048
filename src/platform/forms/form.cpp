/*
 * A form's picture is never null: it is 1x1 at construction, and a zero width or height becomes 1.
 */
#include "platform/forms/form.h"

namespace platform::forms {

TForm::TForm() : picture_(std::make_unique<platform::video::TMemory_Surface>(1, 1)) {}

TForm::~TForm() = default;

void TForm::Set_Client_Size(uint32_t width, uint32_t height) {
    picture_ = std::make_unique<platform::video::TMemory_Surface>(width ? width : 1, height ? height : 1);
    invalid_ = true;
}

void TForm::Update() {
    if (!invalid_) return;
    // The flag is cleared before Paint, so a Paint that invalidates again is drawn on the next
    // Update.
    invalid_ = false;
    Paint();
    picture_->Changed();
}

}  // namespace platform::forms
