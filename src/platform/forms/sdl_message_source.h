#pragma once
// Messages from SDL's event queue. The shift state is kept from the key and mouse events seen, so
// that input posted to the queue (scripted runs) carries it as typed input does.

#include <memory>

#include "platform/forms/message.h"

namespace platform::forms {

class TSDL_Message_Source final : public TMessage_Source {
public:
    TSDL_Message_Source();
    ~TSDL_Message_Source() override;

    bool Poll(TMessage& message) override;
    bool Wait(TMessage& message) override;
    void Post(const TMessage& message) override;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace platform::forms
