#include "interface/dialogs/sites/site_kit.h"

#include "campaign/campaign.h"
#include "engine/device/basic_surface.h"
#include "engine/device/surface_components.h"
#include "engine/device/wdirectx.h"
#include "engine/render/fonts.h"
#include "engine/render/sheet_copy.h"
#include "engine/shell/frm_main.h"
#include "foundation/game_singletons.h"
#include "foundation/path_settings.h"
#include "foundation/services/character_services.h"

namespace sites {

namespace {

template <typename Button>
std::unique_ptr<Button> Make_Button(TDisplay_Class& dialog, uint8_t sheet, int32_t frame, TClick_Event click) {
    auto button = std::make_unique<Button>(dialog.f_directx, dialog.f_owner);
    button->Set_Image(sheet);
    button->Set_Frame(frame);
    button->OnClick = std::move(click);
    button->Set_Visible(true);
    dialog.Add_Child_Control(*button);
    return button;
}

}  // namespace

std::unique_ptr<TDC_Text_Button> Make_Text_Button(TDisplay_Class& dialog, const std::string& caption, uint8_t sheet,
                                                  TClick_Event click) {
    auto button = Make_Button<TDC_Text_Button>(dialog, sheet, 0, std::move(click));
    button->Set_Caption(caption);
    return button;
}

std::unique_ptr<TDC_Button> Make_Image_Button(TDisplay_Class& dialog, uint8_t sheet, int32_t frame,
                                              TClick_Event click) {
    return Make_Button<TDC_Button>(dialog, sheet, frame, std::move(click));
}

std::unique_ptr<TDC_Button_Toggle> Make_Toggle(TDisplay_Class& dialog, TClick_Event click) {
    auto toggle = Make_Button<TDC_Button_Toggle>(dialog, Sheet_Arrows, Toggle_Off_Frame, std::move(click));
    toggle->Set_Frames(Toggle_On_Frame, Toggle_Off_Frame);
    return toggle;
}

TDialog_Ptr Open_Message(TDisplay_Class& dialog, const std::string& name, const std::string& title,
                         const std::string& text, uint8_t mode) {
    TDialog_Ptr box = Create_Dlg_Message(dialog.f_directx, dialog.f_owner, title, text, mode, Answer_OK, Answer_Close);
    box->Center_On_Screen(name, true);
    box->Set_Visible(true);
    dialog.Add_Child_Control(*box);
    return box;
}

uint8_t Close_Message(TDisplay_Class& dialog, TDialog_Ptr& box) {
    if (!box) return Answer_Close;
    box->Set_Visible(false);
    const uint8_t answer = Dlg_Message_Get_Answer(*box);
    dialog.Remove_Child_Control(*box);
    box.reset();
    return answer == Answer_OK ? Answer_OK : Answer_Close;
}

TCanvas* Dialog_Canvas(TDisplay_Class& dialog) {
    return dialog.f_directx ? &dialog.f_directx->BackSurface() : nullptr;
}

void Draw_Text(TCanvas& canvas, int32_t font_type, int32_t x, int32_t y, std::string_view text) {
    Set_Font_Type(canvas, font_type);
    Text_Out(canvas, x, y, text);
}

int32_t Player_Credits() { return Character ? Character->Credits : 0; }

std::string Current_System_Name() {
    const TCampaign* campaign = Current_Campaign();
    return campaign ? campaign->Current_Map_Name : std::string();
}

// ---- TKeyed_Picture ----

TKeyed_Picture::TKeyed_Picture() = default;
TKeyed_Picture::~TKeyed_Picture() = default;
TKeyed_Picture::TKeyed_Picture(TKeyed_Picture&&) noexcept = default;
TKeyed_Picture& TKeyed_Picture::operator=(TKeyed_Picture&&) noexcept = default;

void TKeyed_Picture::Load(TDisplay_Class& dialog, const std::string& file) {
    if (file == file_) return;
    Free();
    file_ = file;
    if (file.empty()) return;
    ++reads_;
    if (!dialog.f_directx) return;
    surface_ = std::make_unique<engine::device::TWDirectDrawSurface>(dialog.f_owner);
    surface_->UseFile = true;
    surface_->Image = file;
    surface_->SurfaceDimension = engine::device::TddSurfaceDimension::sdFromFile;
    surface_->SetColorKey(Sheet_Colour_Key);
    surface_->Start(*dialog.f_directx);  // a picture that cannot be read stays inactive
}

void TKeyed_Picture::Load_Portrait(TDisplay_Class& dialog, const std::string& name) {
    if (name == portrait_ && !name.empty()) return;
    Load(dialog, name.empty() || !Path_Settings ? std::string() : Path_Settings->Get_Portrait_File(name));
    portrait_ = name;
}

void TKeyed_Picture::Free() {
    surface_.reset();
    file_.clear();
    portrait_.clear();
}

bool TKeyed_Picture::Loaded() const { return surface_ && surface_->Active(); }

int32_t TKeyed_Picture::Width() const { return Loaded() ? surface_->Width : 0; }

int32_t TKeyed_Picture::Height() const { return Loaded() ? surface_->Height : 0; }

void TKeyed_Picture::Draw(TCanvas& canvas, int32_t x, int32_t y) const {
    if (Loaded()) Copy_Whole_Sheet(canvas, x, y, surface_.get());
}

}  // namespace sites
