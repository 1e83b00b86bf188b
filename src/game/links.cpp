/*
 * Passes outside addresses to the device and builds the subscribe address.
 */
#include "game/links.h"

#include "engine/component.h"
#include "engine/world.h"

namespace game {

void openLink(engine::Component& from, const std::string& url) {
    from.world().trace("url", url);
    if (auto* device = from.world().services().device) device->openUrl(url);
}

std::string withSubscribePrompt(const std::string& channelUrl) {
    // An address that already has a query is extended with & instead.
    return channelUrl + (channelUrl.find('?') == std::string::npos ? "?" : "&") + "sub_confirmation=1";
}

}  // namespace game
