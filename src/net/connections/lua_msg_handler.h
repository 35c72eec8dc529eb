#pragma once

#include "net/messages/imsg_handler.h"
#include "platform/binding/convert.h"

namespace Framework {

/// Hands every message to one script function. The body is a string, empty rather than nil.
class LuaMsgHandler final : public IMsgHandler {
public:
    explicit LuaMsgHandler(Engine::ScriptHandler handler) : handler_(std::move(handler)) {}

    void Handle(std::int16_t resultCode, int extId, int cmd, ByteView data, std::uint8_t downTag,
                int connType) override {
        handler_(int{resultCode}, extId, cmd, TextOf(data), int{downTag}, connType);
    }

private:
    Engine::ScriptHandler handler_;
};

}  // namespace Framework
