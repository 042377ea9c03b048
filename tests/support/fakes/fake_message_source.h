/*
 * Queues messages in a deque: Post appends and Poll takes from the front, returning false when the
 * queue is empty. Wait behaves like Poll but counts its calls, so a loop that waits on an empty
 * queue gets false and ends instead of hanging.
 */
#pragma once
// A message queue for tests: messages posted are handed out in order; waiting never blocks.

#include <deque>

#include "platform/forms/message.h"

namespace test_fakes {

class Fake_Message_Source final : public platform::forms::TMessage_Source {
public:
    std::deque<platform::forms::TMessage> queue;
    int waits = 0;

    bool Poll(platform::forms::TMessage& message) override {
        if (queue.empty()) return false;
        message = queue.front();
        queue.pop_front();
        return true;
    }
    bool Wait(platform::forms::TMessage& message) override {
        ++waits;
        return Poll(message);
    }
    void Post(const platform::forms::TMessage& message) override { queue.push_back(message); }

    // Shorthands.
    void Mouse(platform::forms::TMessage_Kind kind, int32_t x, int32_t y,
               platform::forms::TMouse_Button button = platform::forms::TMouse_Button::mbLeft) {
        platform::forms::TMessage m;
        m.kind = kind, m.x = x, m.y = y, m.button = button;
        Post(m);
    }
    // Posts a move to the point, then a left-button press and a release there, as three queued
    // messages.
    void Click(int32_t x, int32_t y) {
        Mouse(platform::forms::TMessage_Kind::Mouse_Move, x, y);
        Mouse(platform::forms::TMessage_Kind::Mouse_Down, x, y);
        Mouse(platform::forms::TMessage_Kind::Mouse_Up, x, y);
    }
    void Send(platform::forms::TMessage_Kind kind) {
        platform::forms::TMessage m;
        m.kind = kind;
        Post(m);
    }
};

}  // namespace test_fakes
