#pragma once

#include <string>

namespace engine {
class Component;
}

namespace game {

// Hands an outside page to the device's browser or store app; the game stays where it is.
void openLink(engine::Component& from, const std::string& url);
// The channel page with the subscribe prompt: the query key sub_confirmation set to 1.
std::string withSubscribePrompt(const std::string& channelUrl);

}  // namespace game
