// The starting ship's model turning in the dialog's window, drawn by GL from the demo campaign's
// mesh, whole within the window as it turns, and the empty window of a class whose mesh is missing.

#include <cstring>
#include <numbers>

#include "../dialog_screen.h"
#include "campaign/saves/save_paths.h"
#include "engine/device/d3d_xfile.h"
#include "engine/device/wdirectx_mesh_device.h"
#include "engine/shell/frm_main.h"
#include "gamedata/xfile_class.h"
#include "interface/dialogs/menus/starting_ship_dialog.h"
#include "simulation/objects/device_access.h"
#include "support/temp_folder.h"

namespace {

TMesh_Device* Installed_Mesh_Device = nullptr;
TMesh_Device* Resolve(TWDirectX*) { return Installed_Mesh_Device; }

constexpr int32_t Left = 162, Top = 87;
// The window the model shows through (the picture's key colour there).
constexpr int32_t Window_Left = 334, Window_Top = 77, Window_Right = 654, Window_Bottom = 251;

class Starting_Ship_On_GL : public ::testing::Test {
protected:
    void SetUp() override {
        if (!screen.Ready(why)) GTEST_SKIP() << why;
        // The mesh definitions are read into this test's list, not taken as read into an earlier one's.
        Free_XFile_Classes();
        mesh = std::make_unique<engine::device::TWDirectX_Mesh_Device>(*screen.DX(), screen.renderer.display.get());
        Installed_Mesh_Device = mesh.get();
        // The campaign chosen in the dialog before.
        Use_Campaign_Folder("HalvardReach", engine::shell::TFrm_Main::Object_DirectX(*screen.DX()));
        // The meshes lie in the staged folder, not below the test's own.
        screen.DX()->Path3DxFiles = screen.Game() + "xfiles/";
        screen.DX()->SetProjectionTransform(float(std::numbers::pi / 3), 1.0f, 1000.0f);
        dialog = std::make_unique<TDC_Dlg_Starting_Ship>(screen.DX(), nullptr);
        dialog->Set_Position("Dlg Select Starting Ship", Left, Top, true);
        dialog->Set_Visible(true);
    }
    void TearDown() override {
        dialog.reset();
        Installed_Mesh_Device = nullptr;
    }
    void Select(int32_t row) {
        dialog->f_list->f_selected_row = row;
        dialog->f_list->OnSelect(dialog->f_list->f_name, row);
    }
    // A frame as the main window draws it: the 3D pass, then the 2D pass; the window's lit pixels.
    int Lit_In_Window() {
        screen.DX()->ClearRecViewPort(0);
        auto* device = screen.DX()->Direct3DDevice();
        if (device && device->BeginScene() == platform::video::D3D_OK) {
            dialog->Draw_3D_Before_Pass();
            device->EndScene();
        }
        screen.Frame_2D(*dialog);
        int lit = 0;
        for (int32_t y = Top + Window_Top + 4; y < Top + Window_Bottom - 4; ++y)
            for (int32_t x = Left + Window_Left + 4; x < Left + Window_Right - 4; ++x) lit += screen.At(x, y) != 0;
        return lit;
    }
    // Lit pixels of the last frame along the window's edge, three rows and columns just inside its
    // frame (below the descender of the caption over its corner).
    int Lit_On_Window_Edge() const {
        int lit = 0;
        for (int32_t y = Top + Window_Top + 3; y < Top + Window_Bottom - 2; ++y)
            for (int32_t x = Left + Window_Left + 2; x < Left + Window_Right - 2; ++x) {
                const bool edge = y < Top + Window_Top + 6 || y >= Top + Window_Bottom - 5 ||
                                  x < Left + Window_Left + 5 || x >= Left + Window_Right - 5;
                lit += edge && screen.At(x, y) != 0;
            }
        return lit;
    }

    std::string why;
    dialogs_gl_test::Dialog_Screen screen;
    std::unique_ptr<engine::device::TWDirectX_Mesh_Device> mesh;
    Scoped_Mesh_Device_Resolver resolver{&Resolve};
    std::unique_ptr<TDC_Dlg_Starting_Ship> dialog;
};

TEST_F(Starting_Ship_On_GL, The_Chosen_Class_Turns_In_The_Window) {
    ASSERT_EQ(dialog->f_list->Count(), 3);
    EXPECT_EQ(Lit_In_Window(), 0);  // nothing chosen yet

    Select(1);
    ASSERT_NE(dialog->Preview(), nullptr);
    EXPECT_GT(Lit_In_Window(), 500);
    const TD3DMatrix before = dialog->Preview()->Root()->GetMatrix();
    dialog->f_last_tick -= 40;  // a frame of 40 ms turns it one step
    dialog->On_Timer();
    EXPECT_NE(std::memcmp(&before, &dialog->Preview()->Root()->GetMatrix(), sizeof before), 0);

    // A class whose mesh definition is missing shows no model.
    dialog->f_ships[1].XFile_Name = "No Such Mesh";
    Select(2);
    EXPECT_EQ(dialog->Preview(), nullptr);
    EXPECT_EQ(Lit_In_Window(), 0);
}

TEST_F(Starting_Ship_On_GL, Each_Class_Stays_Whole_Within_The_Window_As_It_Turns) {
    ASSERT_EQ(dialog->f_list->Count(), 3);
    for (int32_t row = 1; row <= 3; ++row) {
        Select(row);
        ASSERT_NE(dialog->Preview(), nullptr) << dialog->f_list->Item(row);
        // Turns of 1 degree about two axes come back round in about 255 steps: six views of it.
        for (int view = 0; view < 6; ++view) {
            EXPECT_GT(Lit_In_Window(), 500);
            EXPECT_EQ(Lit_On_Window_Edge(), 0) << dialog->f_list->Item(row) << " reaches the window's edge after "
                                               << view * 43 << " steps";
            for (int step = 0; step < 43; ++step) {
                dialog->f_last_tick -= 40;
                dialog->On_Timer();
            }
        }
    }
}

TEST_F(Starting_Ship_On_GL, A_Drawn_Name_Wider_Than_Its_Box_Is_Kept_As_Typing_Would_Keep_It) {
    const std::string saved_exe = Exe_Directory;
    test_support::Temp_Folder names;
    Exe_Directory = names.Path().string() + "/";
    // A name typing can give: the drawn one keeps what typing the same keys keeps.
    const std::string typeable = "Captain Bartholomew Maximilian Wilhelmina of the Wide Outer Rim, Esq.";
    names.Write("Data/ShipNames.txt", typeable + "\n");
    dialog->Random_Name_Click("Rand Button 1");
    TDC_EditText typed(screen.DX(), nullptr);
    typed.Set_Position("Typed", 0, 0, dialog->f_name_1->f_width, dialog->f_name_1->f_height);
    typed.f_fit_to_box = true;
    dialogs_gl_test::Type(typed, typeable);
    ASSERT_LT(typed.f_text.size(), typeable.size());
    EXPECT_EQ(dialog->f_name_1->f_text, typed.f_text);

    // A name of two-byte letters is cut between two letters, and nothing of it is drawn past the box.
    std::string wide;
    for (int i = 0; i < 30; ++i) wide += "\xC3\x8B";  // Latin capital E with diaeresis
    names.Write("Data/ShipNames.txt", wide + "\n");
    dialog->Random_Name_Click("Rand Button 1");
    const std::string& kept = dialog->f_name_1->f_text;
    ASSERT_GT(kept.size(), 2u);
    EXPECT_LT(kept.size(), wide.size());
    EXPECT_EQ(kept.size() % 2, 0u);
    EXPECT_EQ(kept, wide.substr(0, kept.size()));
    Exe_Directory = saved_exe;
}

}  // namespace
