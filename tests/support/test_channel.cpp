/*
 * Makes a fresh channel the current one and records the commands sent to it, except while it is
 * broken.
 */
#include "support/test_channel.h"

namespace test {

std::shared_ptr<TestChannel> TestChannel::Install() {
    auto channel = std::make_shared<TestChannel>();
    Current = channel;
    return channel;
}

void TestChannel::ReciveMessageFromGame(int command, const std::string& text) {
    _commands.push_back(UnlessBroken(Command(command, text)));
}

}  // namespace test
