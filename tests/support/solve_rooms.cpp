/*
 * Builds small rooms as scene JSON for the solver tests and starts the kelo program. Each room()
 * makes buttons with hotspot, groups them into views and close-ups, and hands these to roomScene,
 * which adds the managers, controller and inventory and returns the scene as text. writeRoom then
 * stores such text beside two ending scenes. Buttons find their targets by written paths, so
 * object names and call strings have to change together.
 */
#include "support/solve_rooms.h"

#include <cstdio>

#include <nlohmann/json.hpp>

namespace testing_support {

// The arguments join a shell command line as they stand, so the shell splits them at spaces.
ProgramResult runKelo(const std::string& args) { return runProgram(std::string(KELO_BINARY) + " " + args); }

namespace {

using nlohmann::json;

// An object's path followed by the type of a component on it; a call adds a dot and a method, as
// in "Canvas/Room/MovesKelo.STAGE001". roomScene has to put that component on that object.
constexpr const char* kRoom = "Canvas/Room/MovesKelo";
constexpr const char* kSlots = "Canvas/Inventory/ItemWakuKelo";

// A button of fixed size with a single onClick call. The position counts from its parent, so the
// same numbers serve in any view.
json hotspot(const std::string& name, float x, float y, const std::string& call) {
    return {{"name", name},
            {"position", {x, y}},
            {"size", {170, 90}},
            {"components", {{{"type", "Image"}}, {{"type", "Button"}, {"onClick", {call}}}}}};
}

// Pads to three digits, 1 giving "View001", because the paths in calls and tests are written that
// way.
std::string viewName(int n) {
    char name[16];
    std::snprintf(name, sizeof name, "View%03d", n);
    return name;
}

// Each view and close-up shows a picture of its own.
json view(int n, json children) {
    // Views stand 2500 apart and are 1080 wide, so they never overlap: view 1 is at 0 and view 42
    // at 102500.
    return {{"name", viewName(n)},
            {"position", {2500 * (n - 1), 0}},
            {"size", {1080, 1920}},
            {"components", {{{"type", "Image"}, {"picture", viewName(n) + ".png"}}}},
            {"children", std::move(children)}};
}

json closeUp(const std::string& name, int k, json children) {
    // Added to this function's own copy of the children, so callers list only a close-up's other
    // buttons.
    children.push_back(hotspot("Close", 400, 550, std::string(kSlots) + ".ITEM_CLOSE"));
    // Close-ups run left from their strip while views run right from theirs: k = 21 gives -52500.
    return {{"name", name},
            {"position", {-2500 * k, 0}},
            {"size", {1080, 1300}},
            {"components", {{{"type", "Image"}, {"picture", name + ".png"}}}},
            {"children", std::move(children)}};
}

json back() { return hotspot("Back", 0, -750, std::string(kRoom) + ".STAGE001"); }

// The scene around a room's views and close-ups: the managers, the two
// strips, the room controller with `notes` beside it, the hint window's
// stages (if `hint` names them) and an inventory bar with the slots of
// `items`, `barButtons` and an icon for each item held.
std::string roomScene(json views, json closeUps, const std::vector<int>& items, json barButtons, json hint,
                      json notes) {
    json frames = json::array(), slots = json::array();
    json controller = {{"type", "MovesKelo"}, {"PanelRooms", "Canvas/PanelRooms"}, {"PanelItems", "Canvas/PanelItems"}};
    json inventory = {{"type", "ItemWakuKelo"}, {"PanelItems", "Canvas/PanelItems"}};
    json icons = {{"type", "IconShowDelKelo"}};
    // All ten frames and icons are made whatever `items` holds; only the slots depend on it.
    for (int n = 1; n <= 10; ++n) {
        std::string frame = "Waku" + std::to_string(n), icon = "Icon" + std::to_string(n);
        frames.push_back({{"name", frame}, {"active", false}});
        // Icons start hidden and span -500 (n = 1) to 400 (n = 10), over the slots. With
        // raycastTarget off, a shown icon does not take a tap meant for the slot.
        frames.push_back({{"name", icon},
                          {"active", false},
                          {"position", {-500 + 100 * (n - 1), 0}},
                          {"size", {90, 90}},
                          {"components", {{{"type", "Image"}, {"picture", icon + ".png"}, {"raycastTarget", false}}}}});
        // Controller and inventory point at the same frame objects, under the same field names
        // Waku1 to Waku10.
        controller[frame] = inventory[frame] = "Canvas/Inventory/" + frame;
        icons["Item" + std::to_string(n)] = "Canvas/Inventory/" + icon;
    }
    char slot[64];
    for (int n : items) {
        // Two digits in the method name: item 8 calls ITEM08waku.
        std::snprintf(slot, sizeof slot, "%s.ITEM%02dwaku", kSlots, n);
        // Item 8 sits at -400 and item 9 at -280.
        slots.push_back(hotspot("Slot" + std::to_string(n), -400.0f + 120.0f * static_cast<float>(n - 8), 0, slot));
    }
    json slotChildren = frames;
    for (auto& s : slots) slotChildren.push_back(s);
    for (auto& b : barButtons) slotChildren.push_back(b);

    // Copies the controller, so its Waku fields must be filled in by now. Insertion needs an
    // array, which is why callers pass json::array() even when they have no notes.
    notes.insert(notes.begin(), controller);
    json clips = json::array();
    // One file repeated, so that clip indexes 0 to 28 all have an entry.
    for (int n = 0; n < 29; ++n) clips.push_back("se.wav");
    // The names in this tree are what the paths above spell out; renaming Room, Inventory or a
    // panel breaks the calls and fields that refer to it.
    json scene = {
        {"objects",
         {{{"name", "keloFlagManager"}, {"components", {{{"type", "keloFlagManager"}}}}},
          {{"name", "keloAudioManager"}, {"components", {{{"type", "keloAudioManager"}, {"clip", clips}}}}},
          {{"name", "SceneFader"}, {"components", {{{"type", "SceneFader"}}}}},
          {{"name", "Canvas"},
           {"size", {1080, 1920}},
           {"children",
            {{{"name", "PanelRooms"}, {"children", views}},
             {{"name", "PanelItems"}, {"position", {-2500, 0}}, {"children", closeUps}},
             {{"name", "Room"}, {"components", notes}},
             {{"name", "Hint"}, {"active", false}, {"components", hint}},
             {{"name", "Inventory"},
              {"position", {0, -700}},
              {"size", {1080, 120}},
              {"components", {inventory, icons, {{"type", "MoveAboutItemsKelo"}, {"PanelItems", "Canvas/PanelItems"}}}},
              {"children", slotChildren}}}}}}}};
    return scene.dump();
}

}  // namespace

void writeRoom(const TempDir& dir, const std::string& room) {
    dir.write("keloroom1.json", room);
    // The endings hold no objects; they need only exist as scenes for a walk-through to arrive in.
    for (const char* ending : {"keloending1.json", "keloending2.json"}) dir.write(ending, R"({"objects": []})");
}

// A hub with two items to take and the way to a lock, with ending 1 in view 49 and ending 2 in
// view 200. The two switches decide whether it has a softlock and whether ending 2 can be reached.
std::string Fixture::room() const {
    json hub = {hotspot("Take8", -300, 300, std::string(kRoom) + ".Item8get1kelo"),
                hotspot("Take9", 0, 300, std::string(kRoom) + ".Item9get1kelo"),
                hotspot("Lock", 0, 0, std::string(kRoom) + ".Idou17kelo")};
    // The planted softlock: the solver test expects that placing item 8 here loses lock 4, and
    // every ending with it.
    if (placeForGood) hub.push_back(hotspot("Place8", 300, 300, std::string(kRoom) + ".Item8use2kelo"));
    // The only button in this room that calls STAGE200; without it, End2 in view 200 is never
    // tappable.
    if (wayToView200) hub.push_back(hotspot("Far", 300, 0, std::string(kRoom) + ".STAGE200"));
    const std::string lock = "Canvas/PanelRooms/View048";
    json dial1 = hotspot("Dial1", -150, 200, lock + "/Kelobox4Answer.PushBotton1");
    json dial2 = hotspot("Dial2", 150, 200, lock + "/Kelobox4Answer.PushBotton2");
    json pictures = json::array();
    for (int v = 0; v < 12; ++v) pictures.push_back("dial" + std::to_string(v) + ".png");
    json answer = hotspot("Answer", 0, -200, lock + "/Kelobox4Answer.AnswerButton");
    json lockView = view(48, {dial1, dial2, answer, back()});
    // The lock component sits on the view itself, where the dials' calls look for it. The dials
    // start at (0, 0) and step once a tap, so the answer (1, 2) takes one tap on Dial1 and two on
    // Dial2.
    lockView["components"].push_back({{"type", "Kelobox4Answer"},
                                      {"PanelRooms", "Canvas/PanelRooms"},
                                      {"boxButton", {lock + "/Dial1", lock + "/Dial2"}},
                                      {"boxPicture", pictures},
                                      {"answer", {1, 2}}});
    json views = {view(1, hub),
                  view(42, {back()}),
                  lockView,
                  view(49, {hotspot("End1", 0, 0, std::string(kRoom) + ".GameEnding1")}),
                  view(70, {back()}),
                  view(142, {back()}),
                  view(200, {hotspot("End2", 0, 0, std::string(kRoom) + ".GameEnding2"), back()})};
    json closeUps = {closeUp("Item8_1", 21, json::array()),
                     closeUp("Item9_1", 25, {hotspot("Look", 0, 0, std::string(kRoom) + ".Idou01kelo")}),
                     closeUp("Item9_2", 26, {hotspot("Apply", 0, 0, std::string(kRoom) + ".Item8use1kelo")}),
                     closeUp("Item9_4", 28, json::array())};

    // The empty hint list leaves the Hint object without components, so this room has no stages to
    // judge.
    return roomScene(views, closeUps, {8, 9},
                     {hotspot("Open", 300, 0, "Canvas/Inventory/MoveAboutItemsKelo.OpenItem9")}, json::array(),
                     json::array());
}

// A room meant to be fair as it stands, with both endings reachable; the fields each plant one
// unfairness or adjust how it is reported.
std::string FairRoom::room() const {
    const std::string room = kRoom;
    // Goes on the hub or on the board in view 44. On the board, the way to view 200 is no longer
    // open from the hub directly.
    json far = hotspot("Far", 300, 0, room + ".STAGE200");
    json hub = {hotspot("Board", -300, 0, room + ".Idou14kelo")};
    json board = {hotspot("End1", 0, 0, room + ".GameEnding1"), back()};
    (farFromHub ? hub : board).push_back(far);
    json views = {view(43, {hotspot("Switch", 0, 0, room + ".Idou15kelo"), back()}), view(44, board),
                  view(200, {hotspot("End2", 0, 0, room + ".GameEnding2"), back()})};
    json closeUps = json::array();
    std::vector<int> items;
    // Nothing on the hub shows whether the switch is up, yet the door works only with flag 114
    // set, so two states that look alike answer the same tap differently.
    if (unmarkedDoor) {
        hub.push_back(hotspot("Door", 0, 300, room + ".Idou11kelo"));
        views.push_back(view(30, {back()}));
    }
    // Pulling it sets flag 117, which no picture here shows: progress the player cannot see.
    if (silentLever) hub.push_back(hotspot("Lever", 0, -300, room + ".Idou25kelo"));
    // Placing item 8 meets a stage waiting on flag 127, and the Key in view 142 takes it back, so
    // the hint falls to an earlier stage. The item's views, close-up and slot come along only in
    // this case.
    if (placeAndTakeBack) {
        hub.push_back(hotspot("Take8", -300, 300, room + ".Item8get1kelo"));
        hub.push_back(hotspot("Place8", 300, 300, room + ".Item8use2kelo"));
        views.push_back(view(142, {hotspot("Key", 0, 0, room + ".Item8get2kelo"), back()}));
        views.push_back(view(141, {back()}));
        views.push_back(view(70, {back()}));
        closeUps.push_back(closeUp("Item8_1", 21, json::array()));
        items.push_back(8);
    }
    // view() takes a copy, so the hub is added only after the optional buttons are on it.
    views.push_back(view(1, hub));
    // One done flag a stage (-1: the last stage, never done) and none lost.
    json done = json::array(), lost = json::array();
    // Both lists get one entry a stage: {120, 114, -1} gives done [[120], [114], []] and lost [[],
    // [], []].
    for (int flag : doneFlags) {
        done.push_back(flag < 0 ? json::array() : json::array({flag}));
        lost.push_back(json::array());
    }
    json hint = {{{"type", "StageHint"}, {"doneFlags", done}, {"lostFlags", lost}}};
    json notes = json::array();
    // The component is left out when there is nothing to list; otherwise each flag gets a reason,
    // so {114} comes with one "planted".
    if (!unseen.empty())
        notes.push_back({{"type", "UnseenFlags"},
                         {"flags", unseen},
                         {"reasons", std::vector<std::string>(unseen.size(), "planted")}});
    return roomScene(views, closeUps, items, json::array(), hint, notes);
}

}  // namespace testing_support
