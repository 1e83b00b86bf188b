/*
 * Holds what taps in the rooms do as tables of rows, each a flag test with a list of effects.
 * Macros generate one method per handler name, which passes its table to perform; perform runs the
 * first row whose test holds. handlerRows converts the same tables into HandlerRow records, so the
 * game and a reader of the rows work from one source. Taps affect one another through the flag
 * store: pick-ups and uses set flags that the conditional moves test later. The plain moves, the
 * two endings and the save stand outside the tables.
 */
#include "game/move/moves_kelo.h"

#include <map>
#include <vector>

#include "engine/registry.h"
#include "engine/scene_fader.h"
#include "engine/world.h"
#include "game/flags.h"
#include "game/kelo_audio_manager.h"
#include "game/progress.h"

namespace game {

// One effect of a handler, run in the order of its list.
struct RoomEffect {
    enum class Kind { FlagOn, FlagOff, View, ItemView, Sound, FrameHidden };
    Kind kind;
    // For the flag kinds a is the flag index, for View the view, for Sound the effect number and
    // for FrameHidden the slot. ItemView alone uses b: a is the item, b its close-up.
    int a = 0;
    int b = 0;
};

// One row of a handler: when its test holds (rows are tried in order, the
// first that holds runs), its effects run in order. No row, no effect.
struct RoomCase {
    flag::Test when;
    std::vector<RoomEffect> effects;
};

namespace {

using Kind = RoomEffect::Kind;
using namespace flag;

RoomEffect on(int index) { return {Kind::FlagOn, index}; }
RoomEffect off(int index) { return {Kind::FlagOff, index}; }
RoomEffect view(int n) { return {Kind::View, n}; }
RoomEffect itemView(int item, int closeUp) { return {Kind::ItemView, item, closeUp}; }
RoomEffect se(int n) { return {Kind::Sound, n}; }
RoomEffect frameHidden(int slot) { return {Kind::FrameHidden, slot}; }

// The first list names flags that must be set, the second flags that must be clear. A flag in
// neither list does not matter to the row.
flag::Test when(std::vector<int> set, std::vector<int> clear = {}) { return {std::move(set), std::move(clear)}; }
flag::Test always() { return {}; }
// A row with this list still ends the search in perform, and rowOf reports it as not acting. It
// must stay above the tables, which copy it while the globals of this file are initialized from
// top to bottom.
const std::vector<RoomEffect> nothing;

// The conditional moves: the way on, chosen by progress.
namespace moves {
// Idou25kelo sets kSwitchLRbox; until then this leads to view 58, afterwards to view 64 with sound
// 4.
const std::vector<RoomCase> LRbox1kelo = {{when({}, {kSwitchLRbox}), {view(58)}},
                                          {when({kSwitchLRbox}), {view(64), se(4)}}};
const std::vector<RoomCase> Idou01kelo = {{when({}, {kItem8AppliedToItem9}), {itemView(9, 2)}},
                                          {when({kItem8AppliedToItem9}), nothing}};
// kItem4Second counts only once kItem5AppliedToItem10 is set. With the first flag clear the tap
// does nothing, with it alone close-up 2 of item 10 appears, and with both close-up 3.
const std::vector<RoomCase> Idou02kelo = {{when({}, {kItem5AppliedToItem10}), nothing},
                                          {when({kItem5AppliedToItem10}, {kItem4Second}), {itemView(10, 2)}},
                                          {when({kItem5AppliedToItem10, kItem4Second}), {itemView(10, 3)}}};
// Item5use1kelo sets this flag and shows close-up 8 itself, so the two places must name the same
// close-up.
const std::vector<RoomCase> Idou03kelo = {{when({}, {kItem5AppliedToItem10}), {itemView(10, 7)}},
                                          {when({kItem5AppliedToItem10}), {itemView(10, 8)}}};
// The three lock doors: up to the lock while it is shut, a refusal once it is open.
const std::vector<RoomCase> Idou04kelo = {{when({}, {kLock1Open}), {view(5), se(10)}}, {when({kLock1Open}), {se(5)}}};
const std::vector<RoomCase> Idou05kelo = {{when({}, {kLock2Open}), {view(6), se(10)}}, {when({kLock2Open}), {se(5)}}};
const std::vector<RoomCase> Idou06kelo = {{when({}, {kLock3Open}), {view(7), se(10)}}, {when({kLock3Open}), {se(5)}}};
// The counterpart of Idou04kelo on the same flag: while lock 1 is shut that one leads to view 5
// and this one is dead; once it is open that one only plays sound 5 and this one leads to view 10.
const std::vector<RoomCase> Idou07kelo = {{when({}, {kLock1Open}), nothing}, {when({kLock1Open}), {view(10), se(12)}}};
// View 12 also stands in Item3get2kelo, which sets kItem3Second and goes there at once. A later
// tap here must arrive at that same view, so change both numbers together.
const std::vector<RoomCase> Idou08kelo = {{when({}, {kItem3Second}), {view(11)}}, {when({kItem3Second}), {view(12)}}};
// The rows cover the states without overlap: lock shut, lock open with item 10 still there, lock
// open with it taken. Item10get1kelo makes the last change and goes to view 15 itself.
const std::vector<RoomCase> Idou09kelo = {{when({}, {kLock2Open}), nothing},
                                          {when({kLock2Open}, {kItem10Taken}), {view(14), se(12)}},
                                          {when({kLock2Open, kItem10Taken}), {view(15), se(12)}}};
const std::vector<RoomCase> Idou10kelo = {{when({}, {kLock3Open}), nothing},
                                          {when({kLock3Open}, {kItem5Second}), {view(17), se(12)}},
                                          {when({kLock3Open, kItem5Second}), {view(18), se(12)}}};
// Idou15kelo is what sets kSwitchView44 and so brings this handler to life.
const std::vector<RoomCase> Idou11kelo = {{when({}, {kSwitchView44}), nothing}, {when({kSwitchView44}), {view(30)}}};
const std::vector<RoomCase> Idou12kelo = {{when({}, {kItem5First}), {view(33)}}, {when({kItem5First}), {view(34)}}};
const std::vector<RoomCase> Idou13kelo = {{when({}, {kItem9Taken}), {view(36)}},
                                          {when({kItem9Taken}), {view(42), se(15)}}};
const std::vector<RoomCase> Idou14kelo = {{when({}, {kSwitchView44}), {view(43)}}, {when({kSwitchView44}), {view(44)}}};
// Sets the flag on each tap without a test. No row clears it, so Idou11kelo and Idou14kelo stay on
// their second rows from then on.
const std::vector<RoomCase> Idou15kelo = {{always(), {on(kSwitchView44), view(44), se(16)}}};
const std::vector<RoomCase> Idou16kelo = {{when({}, {kItem4SecondUsed}), {view(45)}},
                                          {when({kItem4SecondUsed}), {view(46), se(17)}}};
const std::vector<RoomCase> Idou17kelo = {{when({}, {kItem7PieceA}), {view(48)}},
                                          {when({kItem7PieceA}), {view(50), se(18)}}};
const std::vector<RoomCase> Idou18kelo = {{when({}, {kItem4First}), {view(55), se(19)}},
                                          {when({kItem4First}), {view(56), se(19)}}};
const std::vector<RoomCase> Idou19kelo = {{when({}, {kItem6Taken}), {view(58)}},
                                          {when({kItem6Taken}), {view(65), se(15)}}};
const std::vector<RoomCase> Idou20kelo = {{when({}, {kItem8Taken}), {view(69), se(20)}},
                                          {when({kItem8Taken}), {view(70), se(20)}}};
// Item 7 placed only by Item7use2kelo leads nowhere: the row is kept as the rooms have it.
const std::vector<RoomCase> Idou21kelo = {{when({}, {kItem7PlacedFirst, kItem7PlacedSecond}), {view(72), se(21)}},
                                          {when({kItem7PlacedSecond}, {kItem7PlacedFirst}), nothing},
                                          {when({kItem7PlacedFirst}, {kItem7PlacedSecond}), {view(73), se(21)}},
                                          {when({kItem7PlacedFirst, kItem7PlacedSecond}), {view(74), se(21)}}};
const std::vector<RoomCase> Idou22kelo = {{when({}, {kItem3SecondUsed}), {view(67)}},
                                          {when({kItem3SecondUsed}), {view(68)}}};
const std::vector<RoomCase> Idou23kelo = {{when({}, {kItem1First}), {view(75), se(22)}},
                                          {when({kItem1First}), {view(76), se(22)}}};
const std::vector<RoomCase> Idou24kelo = {{when({}, {kItem2FirstPlaced}), {view(81), se(23)}},
                                          {when({kItem2FirstPlaced}), {view(82), se(23)}}};
// Works once: the second row catches later taps, so sound 25 is not played again. The flag also
// turns LRbox1kelo to view 64 and makes ImageDelKelo hide pictures 20 to 22.
const std::vector<RoomCase> Idou25kelo = {{when({}, {kSwitchLRbox}), {on(kSwitchLRbox), se(25)}},
                                          {when({kSwitchLRbox}), nothing}};
const std::vector<RoomCase> Idou26kelo = {{when({}, {kItem2First}), {view(85)}},
                                          {when({kItem2First}), {view(87), se(15)}}};
// Item1use1kelo, which sets this flag, goes to view 96; a later tap here leads to 98 instead.
const std::vector<RoomCase> Idou27kelo = {{when({}, {kItem1FirstPlaced}), {view(97)}},
                                          {when({kItem1FirstPlaced}), {view(98), se(26)}}};
const std::vector<RoomCase> Idou28kelo = {{when({}, {kItem3SecondUsedAtLock6}), {view(104)}},
                                          {when({kItem3SecondUsedAtLock6}), {view(105)}}};
const std::vector<RoomCase> Idou29kelo = {{when({}, {kItem6UsedAtLock6}), {view(107)}},
                                          {when({kItem6UsedAtLock6}), {view(108)}}};
const std::vector<RoomCase> Idou30kelo = {{when({}, {kLock6Open}), {view(109)}}, {when({kLock6Open}), {view(110)}}};
const std::vector<RoomCase> Idou31kelo = {{when({}, {kItem2Second}), {view(135)}},
                                          {when({kItem2Second}), {view(137), se(15)}}};
// The flag comes from KeloAmime1, which sets it as its timed sequence begins, not when it ends.
const std::vector<RoomCase> Idou32kelo = {{when({}, {kSequencePlayed}), nothing},
                                          {when({kSequencePlayed}), {view(139)}}};
// This can go back from view 142 to 141, because Item8get2kelo clears kItem8Placed when the item
// is taken back.
const std::vector<RoomCase> Idou33Kelo = {{when({}, {kItem8Placed}), {view(141)}}, {when({kItem8Placed}), {view(142)}}};
const std::vector<RoomCase> Idou34Kelo = {{when({}, {kItem6UsedAtLock8}), {view(146)}},
                                          {when({kItem6UsedAtLock8}), {view(147)}}};
const std::vector<RoomCase> Idou35Kelo = {{when({}, {kItem5SecondUsedAtLock8}), {view(149)}},
                                          {when({kItem5SecondUsedAtLock8}), {view(150)}}};
const std::vector<RoomCase> Idou36Kelo = {{when({}, {kItem3First}), {view(152), se(12)}},
                                          {when({kItem3First}), {view(153), se(12)}}};
const std::vector<RoomCase> Idou37Kelo = {{when({}, {kItem1Second}), {view(111)}},
                                          {when({kItem1Second}), {view(113), se(13)}}};
}  // namespace moves

// Pick-ups and uses. A use acts only on its item selected in its form; a
// consuming use takes the item out of the bar, unselects it and hides its frame.
namespace items {
// These are flag indices, not states: in a test s1 asks whether item 1 is selected, and off(s1)
// unselects it.
constexpr int s1 = selected(1), s2 = selected(2), s3 = selected(3), s4 = selected(4), s5 = selected(5),
              s6 = selected(6), s7 = selected(7), s8 = selected(8), s9 = selected(9), s10 = selected(10);
// Items 6 and 10 have no constant because no row takes them out of the bar.
constexpr int out1 = outOfInventory(1), out2 = outOfInventory(2), out3 = outOfInventory(3), out4 = outOfInventory(4),
              out5 = outOfInventory(5), out7 = outOfInventory(7), out8 = outOfInventory(8), out9 = outOfInventory(9);

// A first pick-up sets obtained(n) next to the form flag. A later form, as in Item1get2kelo,
// clears outOfInventory(n) instead, which brings back an item that an earlier use took out.
const std::vector<RoomCase> Item1get1kelo = {
    {always(), {on(kItem1First), on(obtained(1)), se(1), view(76), itemView(1, 1)}}};
const std::vector<RoomCase> Item1get2kelo = {
    {always(), {on(kItem1Second), off(out1), se(1), itemView(1, 2), view(113)}}};
const std::vector<RoomCase> Item1use1kelo = {
    {when({s1, kItem1First}), {on(kItem1FirstPlaced), on(out1), off(s1), frameHidden(1), se(4), view(96)}}};
// Sets no flag and leaves the item selected, so repeating the tap gives the same result.
const std::vector<RoomCase> Item1use2kelo = {{when({s1, kItem1Second}), {se(4), view(102)}}};
const std::vector<RoomCase> Item1use3kelo = {{when({s1, kItem1First}, {kItem1Second}), {se(4), view(132)}}};

const std::vector<RoomCase> Item2get1kelo = {
    {always(), {on(obtained(2)), on(kItem2First), se(1), itemView(2, 1), view(87)}}};
const std::vector<RoomCase> Item2get2kelo = {
    {always(), {off(out2), on(kItem2Second), se(1), itemView(2, 2), view(137)}}};
const std::vector<RoomCase> Item2use1kelo = {
    {when({s2, kItem2First}), {on(kItem2FirstPlaced), on(out2), off(s2), frameHidden(2), se(24), view(82)}}};
// Once placed, the spot answers whatever is selected.
const std::vector<RoomCase> Item2use2kelo = {{when({kItem2SecondPlaced, kItem7PieceB}), {se(23), view(91)}},
                                             {when({kItem2SecondPlaced}, {kItem7PieceB}), {se(23), view(90)}},
                                             {when({s2, kItem2Second}, {kItem2SecondPlaced}),
                                              {on(kItem2SecondPlaced), on(out2), off(s2), frameHidden(2), se(4)}}};

const std::vector<RoomCase> Item3get1kelo = {
    {always(), {on(kItem3First), on(obtained(3)), se(1), itemView(3, 1), view(153)}}};
const std::vector<RoomCase> Item3get2kelo = {
    {always(), {on(kItem3Second), off(out3), se(1), itemView(3, 2), view(12)}}};
// kItem3First stays set after the second form is picked up, so the first form is recognised by
// First set and Second clear. Without the second condition the later form could be used up here.
const std::vector<RoomCase> Item3use1kelo = {
    {when({s3, kItem3First}, {kItem3Second}), {on(kItem3Placed), on(out3), off(s3), se(11), frameHidden(3)}}};
// The item stays in the bar and selected, because Item3use3kelo needs the same form at another
// spot. Each use has its own flag, so they can come in either order.
const std::vector<RoomCase> Item3use2kelo = {{when({s3, kItem3Second}), {on(kItem3SecondUsed), se(9), view(68)}}};
const std::vector<RoomCase> Item3use3kelo = {
    {when({s3, kItem3Second}), {on(kItem3SecondUsedAtLock6), se(9), view(105)}}};

const std::vector<RoomCase> Item4get1kelo = {
    {always(), {on(obtained(4)), on(kItem4First), se(1), itemView(4, 1), view(56)}}};
// Shows only the item close-up; the room view stays where it is, unlike in the other items' second
// pick-ups.
const std::vector<RoomCase> Item4get2kelo = {{always(), {off(out4), on(kItem4Second), se(1), itemView(4, 2)}}};
const std::vector<RoomCase> Item4use1kelo = {
    {when({s4, kItem4First}, {kItem4Second}), {on(kItem4Placed), on(out4), off(s4), se(11), frameHidden(4)}}};
// Consumes the second form, whereas Item3use2kelo keeps its item. kItem4SecondUsed then sends
// Idou16kelo to view 46.
const std::vector<RoomCase> Item4use2kelo = {
    {when({s4, kItem4Second}), {on(kItem4SecondUsed), on(out4), off(s4), se(4), frameHidden(4), view(44)}}};

const std::vector<RoomCase> Item5get1kelo = {
    {always(), {on(obtained(5)), on(kItem5First), se(1), itemView(5, 1), view(34)}}};
const std::vector<RoomCase> Item5get2kelo = {
    {always(), {off(out5), on(kItem5Second), se(1), itemView(5, 2), view(18)}}};
// Item 5 is kept after this use, since Item5use3kelo asks for the same form.
const std::vector<RoomCase> Item5use1kelo = {
    {when({s5, kItem5Second}), {on(kItem5AppliedToItem10), se(9), itemView(10, 8)}}};
const std::vector<RoomCase> Item5use2kelo = {
    {when({s5, kItem5First}, {kItem5Second}), {on(kItem5Placed), on(out5), off(s5), se(11), frameHidden(5)}}};
const std::vector<RoomCase> Item5use3kelo = {
    {when({s5, kItem5Second}), {on(kItem5SecondUsedAtLock8), se(9), view(150)}}};

const std::vector<RoomCase> Item6get1kelo = {
    {always(), {on(obtained(6)), on(kItem6Taken), se(1), view(65), itemView(6, 1)}}};
const std::vector<RoomCase> Item6use1kelo = {{when({s6, kItem6Taken}), {on(kItem6UsedAtLock6), se(28), view(108)}}};
const std::vector<RoomCase> Item6use2kelo = {{when({s6, kItem6Taken}), {on(kItem6UsedAtLock8), se(28), view(147)}}};

// Item 7 is two pieces: either pick-up gives the item; the other piece shows
// both pieces while none has been placed, and brings it back as one piece after.
const std::vector<RoomCase> Item7get1kelo = {
    {when({kItem7PieceB, kItem7PlacedFirst}), {off(out7), on(kItem7PieceA), se(1), itemView(7, 1), view(50)}},
    {when({kItem7PieceB}, {kItem7PlacedFirst}), {off(out7), on(kItem7PieceA), se(1), itemView(7, 2), view(50)}},
    {when({}, {kItem7PieceB}), {on(obtained(7)), on(kItem7PieceA), se(1), itemView(7, 1), view(50)}}};
// The mirror of Item7get1kelo with the pieces exchanged. Say piece A was picked up first: if it
// has not been placed, the second row shows close-up 2; if Item7use1kelo has placed it, out7 is
// set, and the first row clears it and shows close-up 1. With no piece A, the last row gives the
// item for the first time.
const std::vector<RoomCase> Item7get2kelo = {
    {when({kItem7PieceA, kItem7PlacedFirst}), {off(out7), on(kItem7PieceB), se(1), itemView(7, 1), view(91)}},
    {when({kItem7PieceA}, {kItem7PlacedFirst}), {off(out7), on(kItem7PieceB), se(1), itemView(7, 2), view(91)}},
    {when({}, {kItem7PieceA}), {on(obtained(7)), on(kItem7PieceB), se(1), itemView(7, 1), view(91)}}};
// With both pieces one is placed and the item stays selected; with one piece the item goes.
const std::vector<RoomCase> Item7use1kelo = {
    {when({s7, kItem7PieceA, kItem7PieceB}), {on(kItem7PlacedFirst), se(1), view(73)}},
    {when({s7, kItem7PieceA}, {kItem7PieceB}),
     {on(kItem7PlacedFirst), on(out7), off(s7), frameHidden(7), se(1), view(73)}},
    {when({s7, kItem7PieceB}, {kItem7PieceA}),
     {on(kItem7PlacedFirst), on(out7), off(s7), frameHidden(7), se(1), view(73)}}};
// The piece flags record what was picked up, not what is still in the bar. After one piece is
// placed and the other fetched, both are set, so this row accepts the remaining piece once it is
// selected.
const std::vector<RoomCase> Item7use2kelo = {
    {when({s7, kItem7PieceA, kItem7PieceB}),
     {on(kItem7PlacedSecond), on(out7), off(s7), frameHidden(7), se(1), view(74)}}};

const std::vector<RoomCase> Item8get1kelo = {
    {always(), {on(obtained(8)), on(kItem8Taken), se(1), itemView(8, 1), view(70)}}};
// Reverses Item8use2kelo: the item returns to the bar and its place is empty again, so it can be
// placed anew. kItem8Placed is the one progress flag that these tables clear; obtained(8) and
// kItem8Taken stay set.
const std::vector<RoomCase> Item8get2kelo = {
    {always(), {off(out8), off(kItem8Placed), se(1), itemView(8, 1), view(141)}}};
// Ends Idou01kelo's way to close-up 2 of item 9, and is a condition for Item10use1darv.
const std::vector<RoomCase> Item8use1kelo = {
    {when({s8, kItem8Taken}), {on(kItem8AppliedToItem9), on(out8), off(s8), frameHidden(8), se(1), itemView(9, 4)}}};
const std::vector<RoomCase> Item8use2kelo = {
    {when({s8, kItem8Taken}), {on(kItem8Placed), on(out8), off(s8), frameHidden(8), se(24), view(142)}}};

// These two test item 8's form flag, not item 9's: the rooms were built that way.
const std::vector<RoomCase> Item9get1kelo = {
    {always(), {on(obtained(9)), on(kItem9Taken), se(1), itemView(9, 1), view(42)}}};
// Has the same effect on item 2 as Item2get2kelo, back in the bar in its second form, but ends on
// view 28. Item 9 stays selected.
const std::vector<RoomCase> Item9use1darv = {
    {when({s9, kItem8Taken}), {off(out2), on(kItem2Second), se(1), itemView(2, 2), view(28)}}};
// Here item 9 is used up. View 67 is where Idou22kelo leads until kItem3SecondUsed is set.
const std::vector<RoomCase> Item9use2darv = {
    {when({s9, kItem8Taken}), {on(kItem9Used), on(out9), off(s9), frameHidden(9), view(67)}}};

// Tests item 9's form flag, not item 10's; moves without flag or sound.
const std::vector<RoomCase> Item10get1kelo = {
    {always(), {on(obtained(10)), on(kItem10Taken), se(1), itemView(10, 1), view(15)}}};
const std::vector<RoomCase> Item10use1darv = {{when({s10, kItem9Taken, kItem8AppliedToItem9}), {view(59)}}};
}  // namespace items

// Sorts the effects by kind, so their order across kinds is lost. Sounds and hidden frames get no
// list but still count as acting: the second row of Idou04kelo, sound 5 alone, comes out with
// empty lists and acts true, while a row using nothing comes out with acts false.
HandlerRow rowOf(const RoomCase& c) {
    // The values fill HandlerRow by position, so they must follow the order of its fields.
    HandlerRow row{c.when.set, c.when.clear, {}, {}, {}, {}, !c.effects.empty()};
    for (const RoomEffect& e : c.effects) {
        if (e.kind == Kind::FlagOn) row.on.push_back(e.a);
        if (e.kind == Kind::FlagOff) row.off.push_back(e.a);
        if (e.kind == Kind::View) row.views.push_back(e.a);
        if (e.kind == Kind::ItemView) row.closeUps.emplace_back(e.a, e.b);
    }
    return row;
}

}  // namespace

// The map is built on the first call and kept until the program ends, so a returned pointer stays
// valid and later calls only look up.
const std::vector<HandlerRow>* handlerRows(std::string_view name) {
    static const auto rows = [] {
        // std::less<> lets find compare a string_view with the keys directly, without building a
        // std::string.
        std::map<std::string, std::vector<HandlerRow>, std::less<>> out;
        auto add = [&](const char* handler, const std::vector<RoomCase>& cases) {
            for (const RoomCase& c : cases) out[handler].push_back(rowOf(c));
        };
// The name serves as both the text key and the table's identifier, so a handler listed in the
// header without a table here does not compile.
#define KELO_ROWS_OF_MOVE(name) add(#name, moves::name);
#define KELO_ROWS_OF_ITEM(name) add(#name, items::name);
        KELO_CONDITIONAL_MOVES(KELO_ROWS_OF_MOVE)
        KELO_ITEM_HANDLERS(KELO_ROWS_OF_ITEM)
#undef KELO_ROWS_OF_MOVE
#undef KELO_ROWS_OF_ITEM
        return out;
    }();
    auto it = rows.find(name);
    return it == rows.end() ? nullptr : &it->second;
}

void MovesKelo::start() {
    // An unset PanelRooms only skips the loading ahead.
    if (engine::GameObject* rooms = PanelRooms.get()) views::loadNeighboursAhead(*rooms, views::Strip::Rooms);
}

// The lists pass just the numbers; these wrappers add the class name that the defining macros
// need.
#define KELO_STAGE_OF_ROOM(n) KELO_DEFINE_STAGE(MovesKelo, n)
#define KELO_ITEM_VIEW_OF_ROOM(a, b) KELO_DEFINE_ITEM_VIEW(MovesKelo, a, b)
KELO_STAGES(KELO_STAGE_OF_ROOM)
KELO_ITEM_VIEWS(KELO_ITEM_VIEW_OF_ROOM)

#define KELO_MOVE_BODY(name) \
    void MovesKelo::name() { perform(moves::name); }
#define KELO_ITEM_BODY(name) \
    void MovesKelo::name() { perform(items::name); }
KELO_CONDITIONAL_MOVES(KELO_MOVE_BODY)
KELO_ITEM_HANDLERS(KELO_ITEM_BODY)

KELO_REGISTER(MovesKelo) {
    KELO_FIELD(PanelRooms);
    KELO_FIELD(PanelItems);
#define KELO_WAKU_REGISTER(n) KELO_FIELD(Waku##n);
    KELO_TEN(KELO_WAKU_REGISTER)
    KELO_STAGES(KELO_REGISTER_STAGE)
    KELO_ITEM_VIEWS(KELO_REGISTER_ITEM_VIEW)
#define KELO_HANDLER_REGISTER(name) KELO_OP(name);
    KELO_CONDITIONAL_MOVES(KELO_HANDLER_REGISTER)
    KELO_ITEM_HANDLERS(KELO_HANDLER_REGISTER)
    KELO_OP(GameEnding1);
    KELO_OP(GameEnding2);
    KELO_OP(Save);
}

// Effects act at once and in list order, after the row's test has been read, so a use can clear
// the selection it was tested on. If no row holds, the tap does nothing.
void MovesKelo::perform(const std::vector<RoomCase>& cases) {
    for (const RoomCase& c : cases) {
        if (!c.when.holds()) continue;
        for (const RoomEffect& e : c.effects) {
            switch (e.kind) {
                case Kind::FlagOn: flag::set(e.a, true); break;
                case Kind::FlagOff: flag::set(e.a, false); break;
                case Kind::View: views::goToView(PanelRooms, e.a); break;
                case Kind::ItemView: views::goToItemView(PanelItems, e.a, e.b); break;
                case Kind::Sound: keloAudioManager::Instance().PlaySE(e.a); break;
                // slotFrame throws MissingReference for a slot outside 1 to 10.
                case Kind::FrameHidden: slotFrame(*this, e.a)->setActive(false); break;
            }
        }
        // Keeps a tap to one row. In Idou25kelo the first row sets kSwitchLRbox, which makes the
        // second row's test true; going on would let a row answer to a change made by the same
        // tap.
        return;
    }
}

void MovesKelo::leaveFor(const char* scene) {
    keloAudioManager::Instance().PlaySE(27);
    engine::SceneFader::Instance().LoadScene(scene, 3.0f);
    // Comes last, so that nothing here uses the component after it has been given up.
    world().destroy(*this);
}

// The scene names are string literals in a static array, so they outlive this controller and
// remain valid during the fade.
void MovesKelo::GameEnding1() { leaveFor(kEndings[0]); }
void MovesKelo::GameEnding2() { leaveFor(kEndings[1]); }

void MovesKelo::Save() { saveProgress(*services().preferences); }

}  // namespace game
