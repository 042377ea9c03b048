/*
 * Checks the keyboard names and the SDL message source. Platform key names map to SDL keycodes,
 * and those map to the virtual-key codes used by key bindings, with 0 for "not known" on both
 * sides. A second test posts typed messages through the SDL event queue and reads them back in
 * order. It checks that the shift state seen on a key carries into later mouse messages, with the
 * pressed button added only on the press.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/forms/input.h"
#include "platform/forms/sdl_message_source.h"

namespace {

using namespace platform::forms;

TEST(Virtual_Keys, Platform_Keys_Map_To_The_Codes_Of_The_Key_Bindings) {
    struct Case {
        const char* name;
        uint16_t key;
    };
    // Lowercase "z" maps to the same code as the letter's capital. Both Return and Keypad Enter
    // map to VK_RETURN, and both Shift and Ctrl map to their shared codes. F12 and Keypad 5 are
    // given as plain numbers.
    const Case cases[] = {{"A", 'A'},        {"z", 'Z'},        {"7", '7'},         {"F1", VK_F1},
                          {"F12", 0x7B},     {"Escape", VK_ESCAPE}, {"Return", VK_RETURN}, {"Space", VK_SPACE},
                          {"Left", VK_LEFT}, {"Down", VK_DOWN}, {"Left Shift", VK_SHIFT}, {"Right Ctrl", VK_CONTROL},
                          {"Keypad 5", 0x65}, {"=", VK_OEM_PLUS}, {"-", VK_OEM_MINUS}, {"Keypad Enter", VK_RETURN}};
    for (const Case& c : cases) {
        const int32_t platform_key = Platform_Key_By_Name(c.name);
        ASSERT_NE(platform_key, 0) << c.name;
        EXPECT_EQ(Virtual_Key_Of(platform_key), c.key) << c.name;
    }
    // Unknown names give 0, and keys with no virtual code, such as volume up, also give 0.
    EXPECT_EQ(Platform_Key_By_Name("No Such Key"), 0);
    EXPECT_EQ(Virtual_Key_Of(SDLK_VOLUMEUP), 0);
}

TEST(SDL_Message_Source, Posted_Input_Comes_Back_As_Typed_Input_With_Its_Shift_State) {
    // Only the events subsystem is started, which is all that posting and polling need.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    {
        // The source lives in its own block, so it is destroyed before the events subsystem is
        // shut down.
        TSDL_Message_Source source;
        TMessage m;
        // Events already in the queue are drained first, so the reads below see only the messages
        // posted here, in order.
        while (source.Poll(m)) {
        }
        TMessage key;
        key.kind = TMessage_Kind::Key_Down;
        key.platform_key = Platform_Key_By_Name("F");
        key.shift = ssShift | ssCtrl;
        source.Post(key);
        TMessage press;
        press.kind = TMessage_Kind::Mouse_Down;
        press.x = 12, press.y = 34;
        press.button = TMouse_Button::mbRight;
        source.Post(press);
        press.kind = TMessage_Kind::Mouse_Up;
        source.Post(press);
        TMessage quit;
        quit.kind = TMessage_Kind::Quit;
        source.Post(quit);

        ASSERT_TRUE(source.Poll(m));
        EXPECT_EQ(m.kind, TMessage_Kind::Key_Down);
        EXPECT_EQ(m.key, 'F');
        EXPECT_EQ(m.shift, ssShift | ssCtrl);
        ASSERT_TRUE(source.Poll(m));
        EXPECT_EQ(m.kind, TMessage_Kind::Mouse_Down);
        EXPECT_EQ(m.button, TMouse_Button::mbRight);
        EXPECT_EQ(m.x, 12);
        EXPECT_EQ(m.y, 34);
        // The mouse messages were posted without Shift or Ctrl, yet they come back with the
        // modifiers of the key posted before them. Only the press adds the right-button flag.
        EXPECT_EQ(m.shift, ssShift | ssCtrl | ssRight);  // the keys held, and the button on its press
        ASSERT_TRUE(source.Poll(m));
        EXPECT_EQ(m.kind, TMessage_Kind::Mouse_Up);
        EXPECT_EQ(m.shift, ssShift | ssCtrl);
        ASSERT_TRUE(source.Poll(m));
        EXPECT_EQ(m.kind, TMessage_Kind::Quit);
        EXPECT_FALSE(source.Poll(m));
    }
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
