/*
 * Turns slot taps into one selection in the flag store and keeps the frames in step with it. A tap
 * goes through tap, which picks select or deselect; the ON and OFF operations call those two
 * directly, so they skip the held check and the sound. Closing the viewer and starting a scene
 * both clear all ten flags and frames.
 */
#include "game/item/item_waku_kelo.h"

#include <string>

#include "engine/registry.h"
#include "game/flags.h"
#include "game/kelo_audio_manager.h"
#include "game/views.h"

namespace game {

KELO_REGISTER(ItemWakuKelo) {
#define KELO_WAKU_REGISTER(n) KELO_FIELD(Waku##n);
    KELO_TEN(KELO_WAKU_REGISTER)
    KELO_FIELD(PanelItems);
#define KELO_SLOT_REGISTER(nn) \
    KELO_OP(ITEM##nn##waku);   \
    KELO_OP(ITEM##nn##wakuON); \
    KELO_OP(ITEM##nn##wakuOFF);
    KELO_SLOTS(KELO_SLOT_REGISTER)
    KELO_OP(ITEM_CLOSE);
}

// The slot number is read from its two digits (09 is no octal literal here).
#define KELO_DEFINE_SLOT(nn)                                                \
    void ItemWakuKelo::ITEM##nn##waku() { tap(views::numberOf(#nn)); }      \
    void ItemWakuKelo::ITEM##nn##wakuON() { select(views::numberOf(#nn)); } \
    void ItemWakuKelo::ITEM##nn##wakuOFF() { deselect(views::numberOf(#nn)); }
KELO_SLOTS(KELO_DEFINE_SLOT)

void ItemWakuKelo::tap(int slot) {
    // An empty slot ignores the tap, without a sound.
    if (!flag::held(slot)) return;
    bool wasSelected = flag::isSet(flag::selected(slot));
    keloAudioManager::Instance().PlaySE(8);
    if (wasSelected) deselect(slot);
    else select(slot);
}

void ItemWakuKelo::select(int slot) {
    // Clears the other nine flags in the same pass: slot 3 leaves flag 13 set and 11, 12 and 14-20
    // clear.
    for (int k = 1; k <= flag::kItems; ++k) flag::set(flag::selected(k), k == slot);
    for (int k = 1; k <= flag::kItems; ++k) slotFrame(*this, k)->setActive(k == slot);
}

// Touches only its own slot, which is enough because select leaves no other one set.
void ItemWakuKelo::deselect(int slot) {
    flag::set(flag::selected(slot), false);
    slotFrame(*this, slot)->setActive(false);
}

void ItemWakuKelo::ITEM_CLOSE() {
    keloAudioManager::Instance().PlaySE(8);
    PanelItems->setLocalPosition({views::kItemStripClosedX, 0, 0});
    clearSelection();
    hideAllFrames();
}

void ItemWakuKelo::start() {
    hideAllFrames();
    clearSelection();
}

void ItemWakuKelo::clearSelection() {
    for (int k = 1; k <= flag::kItems; ++k) flag::set(flag::selected(k), false);
}

void ItemWakuKelo::hideAllFrames() {
    for (int k = 1; k <= flag::kItems; ++k) slotFrame(*this, k)->setActive(false);
}

}  // namespace game
