// The generated part of the program folder: every wave, bitmap, targa, JPEG and X mesh is well formed,
// and the files the game asks for by fixed name are there.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "content_files.h"

namespace {
namespace fs = std::filesystem;
using namespace content_test;

// Little-endian readers where bytes past the end read as 0 instead of faulting, so a cut-off
// header fails the field checks that follow. For example, bytes 0x10 0x27 give 0x2710, which is
// 10000.
uint32_t U16(const std::vector<uint8_t>& b, size_t at) { return at + 2 <= b.size() ? b[at] | (b[at + 1] << 8) : 0; }
uint32_t U32(const std::vector<uint8_t>& b, size_t at) { return at + 4 <= b.size() ? U16(b, at) | (U16(b, at + 2) << 16) : 0; }
// True only when all four bytes lie inside the buffer and equal the first four characters of the
// tag.
bool Tag(const std::vector<uint8_t>& b, size_t at, const char* tag) {
    return at + 4 <= b.size() && std::memcmp(&b[at], tag, 4) == 0;
}

// Empty when the file is a 16-bit PCM RIFF WAVE with samples; otherwise what is wrong.
std::string Wave_Fault(const std::vector<uint8_t>& b) {
    if (b.size() < 12 || !Tag(b, 0, "RIFF") || !Tag(b, 8, "WAVE")) return "no RIFF WAVE header";
    // The RIFF size counts everything after its first 8 bytes, so a 1,000-byte file must carry
    // 992.
    if (U32(b, 4) != b.size() - 8) return "RIFF size differs from the file size";
    bool have_format = false;
    uint32_t channels = 0, align = 0;
    // Walks the chunks from byte 12. Each chunk is an 8-byte tag-and-size header followed by its
    // body, and the walk ends at the first data chunk.
    for (size_t at = 12; at + 8 <= b.size();) {
        const uint32_t size = U32(b, at + 4);
        // Written as a subtraction so that a huge size field cannot overflow. The loop condition
        // keeps b.size() - at - 8 from wrapping.
        if (size > b.size() - at - 8) return "chunk runs past the end";
        if (Tag(b, at, "fmt ")) {
            if (size < 16) return "short format chunk";
            channels = U16(b, at + 10);
            const uint32_t rate = U32(b, at + 12), byte_rate = U32(b, at + 16);
            align = U16(b, at + 20);
            // The body starts at at + 8. Format tag 1 at body offset 0 means PCM, and bits per
            // sample sit at body offset 14.
            if (U16(b, at + 8) != 1 || U16(b, at + 22) != 16) return "not 16-bit PCM";
            // For stereo at 22050 Hz, align must be 4 and byte_rate must be 22050 x 4 = 88200.
            if (channels < 1 || channels > 2 || align != channels * 2 || byte_rate != rate * align || rate < 8000)
                return "inconsistent format";
            have_format = true;
        } else if (Tag(b, at, "data")) {
            if (!have_format) return "data before format";
            // The data must hold whole sample frames: 10 bytes of stereo data with align 4 is
            // ragged.
            if (size == 0 || size % align != 0) return "empty or ragged data";
            return "";
        }
        // An odd-sized chunk carries one pad byte, so a 7-byte chunk advances 8 + 7 + 1 = 16.
        at += 8 + size + (size & 1);
    }
    return "no data chunk";
}

// Empty only for an uncompressed 24-bit bitmap with the 40-byte info header, a stored file size
// equal to the real one, and pixel rows that fit after the pixel offset.
std::string Bmp_Fault(const std::vector<uint8_t>& b) {
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return "no BM header";
    if (U32(b, 2) != b.size()) return "size field differs from the file size";
    const uint32_t offset = U32(b, 10), header = U32(b, 14);
    const int32_t width = int32_t(U32(b, 18)), height = int32_t(U32(b, 22));
    if (header != 40 || U16(b, 26) != 1 || U16(b, 28) != 24 || U32(b, 30) != 0) return "not an uncompressed 24-bit bitmap";
    if (width <= 0 || height == 0) return "bad size";
    // Rows are padded to a multiple of 4 bytes: width 5 gives 15 bytes, which rounds up to 16.
    const uint64_t row = (uint64_t(width) * 3 + 3) / 4 * 4;
    // A negative height marks rows stored top-down; only its magnitude counts toward the pixel
    // size.
    const uint64_t rows = uint64_t(height < 0 ? -int64_t(height) : height);
    // The 64-bit sizes keep offset + row * rows from wrapping on large header values.
    if (offset < 54 || offset + row * rows > b.size()) return "pixels run past the end";
    return "";
}

std::string Tga_Fault(const std::vector<uint8_t>& b) {
    if (b.size() < 18) return "short header";
    // The targa must have no colour map, image type 2 and 24 bits per pixel.
    if (b[1] != 0 || b[2] != 2 || b[16] != 24) return "not an uncompressed 24-bit true-colour targa";
    const uint32_t w = U16(b, 12), h = U16(b, 14);
    if (w == 0 || h == 0) return "bad size";
    // The pixels follow the 18-byte header and the b[0]-byte ID field, so a 4 x 2 picture with no
    // ID needs 18 + 24 = 42 bytes.
    if (18 + b[0] + uint64_t(w) * h * 3 > b.size()) return "pixels run past the end";
    return "";
}

// Empty when the text starts with the X text header and its braces balance outside strings.
std::string Mesh_Fault(const std::string& text) {
    // rfind from position 0 tests the prefix only.
    if (text.rfind("xof 0302txt 0032", 0) != 0) return "no text X header";
    long depth = 0;
    bool in_string = false;
    for (char c : text) {
        // A quote toggles the string state, so braces between quotes are not counted.
        if (c == '"') in_string = !in_string;
        if (in_string) continue;
        if (c == '{') ++depth;
        if (c == '}' && --depth < 0) return "a brace closes nothing";
    }
    if (in_string) return "unterminated string";
    if (depth != 0) return "unbalanced braces";
    // The trailing spaces in "Frame " and "Mesh " keep FrameTransformMatrix and MeshNormals from
    // satisfying those two names on their own.
    for (const char* part : {"Frame ", "FrameTransformMatrix", "Mesh ", "MeshNormals", "MeshTextureCoords", "MeshMaterialList", "Material "})
        if (text.find(part) == std::string::npos) return std::string("no ") + part;
    return "";
}

TEST(Generated_Files, every_wave_is_16_bit_pcm_with_samples) {
    auto waves = Files_With_Extension(Game_Dir() / "Sounds", ".wav");
    const auto music = Files_With_Extension(Game_Dir() / "Music", ".wav");
    // At least 21 waves: as many as the interface sounds the last test requires by name.
    ASSERT_GE(waves.size(), 21u);
    ASSERT_FALSE(music.empty());
    waves.insert(waves.end(), music.begin(), music.end());
    for (const auto& path : waves) EXPECT_EQ(Wave_Fault(Read_Bytes(path)), "") << path;
}

TEST(Generated_Files, every_bmp_and_tga_is_24_bit_and_whole) {
    const auto bmps = Files_With_Extension(Game_Dir() / "Images", ".bmp");
    const auto tgas = Files_With_Extension(Game_Dir() / "Images", ".tga");
    ASSERT_FALSE(bmps.empty());
    ASSERT_FALSE(tgas.empty());
    for (const auto& path : bmps) EXPECT_EQ(Bmp_Fault(Read_Bytes(path)), "") << path;
    for (const auto& path : tgas) EXPECT_EQ(Tga_Fault(Read_Bytes(path)), "") << path;
}

TEST(Generated_Files, every_jpeg_has_start_and_end_markers) {
    const auto jpegs = Files_With_Extension(Game_Dir() / "Images", ".jpg");
    ASSERT_FALSE(jpegs.empty());
    for (const auto& path : jpegs) {
        const auto b = Read_Bytes(path);
        ASSERT_GE(b.size(), 4u) << path;
        // Only the start-of-image marker at the front and the end-of-image marker at the very end
        // are checked; the segments between them are not parsed.
        EXPECT_TRUE(b[0] == 0xFF && b[1] == 0xD8 && b[b.size() - 2] == 0xFF && b[b.size() - 1] == 0xD9) << path;
    }
}

TEST(Generated_Files, every_mesh_is_a_balanced_text_x_file) {
    const auto meshes = Files_With_Extension(Game_Dir() / "xfiles", ".x");
    ASSERT_GE(meshes.size(), 20u);
    for (const auto& path : meshes) EXPECT_EQ(Mesh_Fault(Read_Text(path)), "") << path;
}

TEST(Generated_Files, the_checks_catch_broken_files) {
    std::vector<uint8_t> wave = Read_Bytes(Game_Dir() / "Sounds" / "UIButtonPress.wav");
    ASSERT_EQ(Wave_Fault(wave), "");
    // Cutting two bytes makes the RIFF size disagree with the file size.
    wave.resize(wave.size() - 2);
    EXPECT_NE(Wave_Fault(wave), "");
    std::vector<uint8_t> bmp = Read_Bytes(Game_Dir() / "Images" / "Hull_Union.bmp");
    ASSERT_EQ(Bmp_Fault(bmp), "");
    // Offset 28 is bits per pixel, so 8 fails the 24-bit test.
    bmp[28] = 8;
    EXPECT_NE(Bmp_Fault(bmp), "");
    // The unclosed Frame leaves the brace depth at 1, and the second string lacks the text header
    // prefix.
    EXPECT_NE(Mesh_Fault("xof 0302txt 0032\nFrame A { Mesh B { }"), "");
    EXPECT_NE(Mesh_Fault("xof 0303bin 0032\n"), "");
}

TEST(Generated_Files, fixed_names_the_game_opens_are_there) {
    // The interface sounds the game plays while no sound list is loaded.
    for (const char* name : {"UIButtonPress.wav", "UIItemSelected.wav", "UILevelGained.wav", "UIMissionCompleted.wav",
                             "UIMissionFailed.wav", "UINewMission.wav", "UIMoney.wav", "CargoBeep.wav", "UIKeyPress.wav",
                             "ComponentPickUpInv.wav", "ComponentDropIntoInv.wav", "ComponentPickUpFromSpace.wav",
                             "ComponentDropIntoSpace.wav", "UICommunicationsEstablished.wav", "UIWindowOpened.wav",
                             "UIWindowClosed.wav", "UISpaceYard.wav", "ComponentUseArmorPlating.wav",
                             "ComponentUseEnergyCore.wav", "ComponentUseShieldCapacitor.wav", "CodeOmega.wav"})
        EXPECT_TRUE(fs::is_regular_file(Game_Dir() / "Sounds" / name)) << name;
    // These paths are relative to the program folder itself.
    for (const char* name : {"Images/Components/Components.bmp", "Images/Stellar/SkyboxEmptySpace.bmp",
                             "Images/Stellar/BackgroundStars.bmp", "Images/Effects/Waypoint.bmp", "Fonts/GameSans.ttf",
                             "Fonts/GameDisplay.ttf", "Data/DebugSettings.txt", "Data/HUDSettings.txt", "Data/ShipNames.txt",
                             "Data/CaptainNames.txt"})
        EXPECT_TRUE(fs::is_regular_file(Game_Dir() / name)) << name;
    // Dialog and screen art of "Images\UI\".
    for (const char* name :
         {"Dlg_Startup.bmp", "Dlg_DisplaySettings.bmp", "Dlg_Base.bmp", "Dlg_Buttons.bmp", "Dlg_SelectCampaign.bmp",
          "Dlg_Difficulty.bmp", "Dlg_GameMenu.bmp", "Dlg_Controls.bmp", "Dlg_StartingShip.bmp", "Dlg_Progress.bmp",
          "Dlg_LoadSave.bmp", "Dlg_MissionStatus.bmp", "Dlg_GalaxyMap.bmp", "Dlg_Inventory_Spacedock.bmp",
          "Dlg_Inventory_Jettison.bmp", "Dlg_Inventory_Enemy.bmp", "Dlg_Inventory_Storage.bmp", "Dlg_Inventory_DisplayOpt.bmp",
          "Dlg_SystemMap.bmp", "Dlg_Stats.bmp", "Dlg_Highscores.bmp", "Dlg_GameOptions.bmp", "Dlg_RepairOptions.bmp",
          "Dlg_Dead.bmp", "Dlg_Commodities.bmp", "Dlg_Planet.bmp", "Dlg_Jobs.bmp", "Dlg_ShipPurchase.bmp", "Dlg_Missions.bmp",
          "DisplayStatic.bmp", "ReportWin.bmp", "ControlWin.bmp", "IntroWin.bmp", "MM.bmp", "Shrapnel.bmp", "Dlg_Credits.bmp",
          "ButtonsMetalLong.bmp", "ButtonsMetal.bmp", "ButtonsArrow.bmp", "ButtonsBigIcon.bmp", "MiscBackgrounds.bmp",
          "ComponentBoxes.bmp", "FighterControl.bmp"})
        EXPECT_TRUE(fs::is_regular_file(Game_Dir() / "Images" / "UI" / name)) << name;
}

}  // namespace
