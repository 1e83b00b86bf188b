// The sound effects of the game, one recipe a number of the sound-effect
// table. Number n is written to sounds/seNN.ogg, the clip that the scenes
// give keloAudioManager at index n. The world is an old house: wood, brass,
// clockwork, paper, a match, water.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "sound/recipes.h"
#include "sound/synth.h"

namespace sound {

namespace {

using namespace synth;

// ---- the parts the effects are made of -----------------------------------------
// Each part comes at full scale (peak 1), so that the gains of a recipe's
// layers are their balance.

// A knock on wood: a few low modes that die fast, and the thump of the blow.
Samples knock(double hz, double ring, std::uint32_t seed) {
    // The modes are not whole multiples of each other, so the ear hears wood and not a note. The
    // thump's filter follows the pitch: knock(190, 0.12, seed) has modes near 190, 431 and 747 Hz,
    // and noise cut at 760 Hz.
    return normalise(mix({{0, 1, struck({{hz, 1, ring}, {hz * 2.27, 0.5, ring * 0.6}, {hz * 3.93, 0.25, ring * 0.35}})},
                          {0, 0.7, decay(lowpass(noise(0.05, seed), hz * 4), 0.05)}}),
                     1);
}

// A small piece of metal struck: bright, inharmonic modes that ring on a little.
Samples tick(double hz, double ring, std::uint32_t seed) {
    // The contact noise stays above 2500 Hz whatever the pitch. A low tick(900, ...) has modes
    // near 900, 1431 and 2367 Hz, so its edge comes mostly from that noise.
    return normalise(mix({{0, 1, struck({{hz, 1, ring}, {hz * 1.59, 0.6, ring * 0.7}, {hz * 2.63, 0.35, ring * 0.45}})},
                          {0, 0.6, decay(highpass(noise(0.012, seed), 2500), 0.01)}}),
                     1);
}

// Wood or metal dragged against itself: stick-slip pulses that ring the body;
// the faster the pulses, the higher the creak.
Samples creak(double seconds, double rateFrom, double rateTo, double body, std::uint32_t seed) {
    // Pulse rate and body are independent: the rates set how fast it grates, the body what size of
    // thing is heard. A body of 2100 resonates at 2100, 3927 and 6510 Hz, a small hinge; 480 gives
    // a floorboard.
    return normalise(resonate(pulses(seconds, rateFrom, rateTo, 0.06, seed),
                              {{body, 14, 1}, {body * 1.87, 12, 0.6}, {body * 3.1, 10, 0.35}}),
                     1);
}

// One surface sliding on another: noise of the material's colour whose
// roughness flutters.
Samples rub(double seconds, double colour, double flutter, std::uint32_t seed) {
    // The flutter takes its own noise from seed + 1, so that the loudness does not follow the very
    // noise it shapes. One call therefore uses two seeds.
    return normalise(
        modulate(bandpass(noise(seconds, seed), colour, 0.9), lowpass(noise(seconds, seed + 1), flutter), 0.8), 1);
}

// Air or cloth moving: noise through a band that glides.
Samples whoosh(double seconds, double fromHz, double toHz, std::uint32_t seed) {
    // The swell peaks at two fifths of the length, 0.2 s into a whoosh of 0.5 s. Normalising comes
    // last because the band keeps only part of the noise's level.
    return normalise(
        envelope(sweep(noise(seconds, seed), fromHz, toHz, 1.2), {{0, 0}, {seconds * 0.4, 1}, {seconds, 0}}), 1);
}

// A struck bar of glass or steel: the modes of a free bar.
Samples chime(double hz, double ring) {
    // The higher modes die sooner, so a chime starts bright and ends nearly pure: with a ring of
    // 1.1 s they get 1.1, 0.495 and 0.22 s.
    return normalise(struck({{hz, 1, ring}, {hz * 2.756, 0.35, ring * 0.45}, {hz * 5.404, 0.12, ring * 0.2}}), 1);
}

// A mallet on a tuned bar with a round, nearly harmonic tone.
Samples glass(double hz, double ring) {
    // Whole multiples fuse into one clear pitch, which is why the recipes that play several notes
    // as a tune use this part.
    return normalise(struck({{hz, 1, ring}, {hz * 2, 0.3, ring * 0.5}, {hz * 3, 0.12, ring * 0.3}}), 1);
}

// A cast bell: hum, prime, minor third, fifth and nominal.
Samples bell(double hz, double ring) {
    // The hum, an octave below the named pitch, rings longest: bell(220, 2.4) strikes at 220 Hz
    // but dies away on 110 Hz.
    return normalise(struck({{hz * 0.5, 0.5, ring},
                             {hz, 1, ring * 0.8},
                             {hz * 1.19, 0.55, ring * 0.6},
                             {hz * 1.5, 0.3, ring * 0.5},
                             {hz * 2, 0.55, ring * 0.45},
                             {hz * 2.52, 0.2, ring * 0.3},
                             {hz * 3.01, 0.15, ring * 0.25}}),
                     1);
}

// A dull electric tone: odd harmonics, softened.
Samples buzz(double hz, double seconds) {
    // The gains are close to 1/3, 1/5 and 1/7, the start of a square wave's series.
    Samples tone = mix({{0, 1, sine(hz, seconds)},
                        {0, 0.33, sine(hz * 3, seconds)},
                        {0, 0.2, sine(hz * 5, seconds)},
                        {0, 0.14, sine(hz * 7, seconds)}});
    // The 8 ms rise keeps the tone from starting with a click. The envelope's times stay in order
    // only while seconds * 0.7 is more than 0.008, so a buzz must last longer than about 12 ms.
    return normalise(envelope(lowpass(std::move(tone), 1600), {{0, 0}, {0.008, 1}, {seconds * 0.7, 0.8}, {seconds, 0}}),
                     1);
}

// Sparse snaps of burning wood.
Samples crackle(double seconds, double perSecond, std::uint32_t seed) {
    // Both rates are the same, so the snaps keep their density to the end: 0.6 s at 14 a second
    // gives about eight.
    return normalise(
        highpass(resonate(pulses(seconds, perSecond, perSecond, 0.95, seed), {{3000, 3, 1}, {5200, 3, 0.6}}), 1500), 1);
}

// A drop falling into water: a bubble's pitch rising fast.
Samples drop(double hz) { return normalise(decay(glide(hz, hz * 2.4, 0.07), 0.07), 1); }

// A hum of mains power: the harmonics of 50 Hz with a little hiss.
Samples hum(double seconds, std::uint32_t seed) {
    // The lowest partial lies an octave above the 25 Hz high-pass in finished(), so the hum keeps
    // its bottom.
    return normalise(mix({{0, 1, sine(50, seconds)},
                          {0, 0.8, sine(100, seconds)},
                          {0, 0.5, sine(150, seconds)},
                          {0, 0.35, sine(200, seconds)},
                          {0, 0.15, bandpass(noise(seconds, seed), 3000, 1)}}),
                     1);
}

// ---- the table -----------------------------------------------------------------

struct Effect {
    // Names the output file; the place in the table does not matter. If two entries shared a
    // number, makeSounds would keep the earlier one, since its map ignores a second insert.
    int number;
    // Reaches the catalogue of makeSounds as the text after the path; it has no effect on the
    // sound.
    const char* use;  // what the game plays it for, and how it sounds
    // Applied after the recipe has run, so scaling all the gains of a recipe together changes
    // nothing; loudness is set here.
    double peak;      // loudness among the others: taps soft, events full
    Samples (*make)();
};

// The lambdas capture nothing, which lets them convert to the plain function pointer in Effect.
// Envelope times are seconds from the start of their own layer, so a changed part length needs its
// envelope changed too.
const Effect kEffects[] = {
    {0, "progress saved: two warm chimes rising a fourth", 0.7,
     [] {
         return room(mix({{0, 0.8, chime(784, 1.1)}, {0.14, 1, chime(1047, 1.5)}}), 0.2, 0.5, 0.4);
     }},
    {1, "an item taken: a quick rising grab and three glassy notes", 0.75,
     [] {
         // The notes are an E major chord climbing in steps of 60 ms; the last rings twice as
         // long, so the run comes to rest on it.
         return room(mix({{0, 0.5, decay(glide(500, 1500, 0.08), 0.12)},
                          {0.05, 0.8, glass(1319, 0.35)},
                          {0.11, 0.8, glass(1661, 0.35)},
                          {0.17, 1, glass(1976, 0.7)},
                          {0, 0.25, whoosh(0.25, 900, 5000, 11)}}),
                     0.15, 0.4, 0.3);
     }},
    {2, "a sheet of paper unfolded: a crisp rustle", 0.6,
     [] {
         // The dip at 0.15 s between two peaks makes two crinkles out of one continuous rub.
         return envelope(highpass(rub(0.45, 3800, 40, 21), 1200),
                         {{0, 0}, {0.03, 1}, {0.15, 0.5}, {0.22, 0.9}, {0.45, 0}});
     }},
    {3, "a dial turned: the crisp double click of a detent", 0.65,
     [] {
         return mix(
             {{0, 1, tick(3200, 0.03, 31)}, {0, 0.5, knock(950, 0.03, 32)}, {0.014, 0.45, tick(2500, 0.02, 33)}});
     }},
    {4, "a right answer, something opens: a latch clacks back, then two bright chimes", 0.85,
     [] {
         // The latch has both its clacks by 0.07 s, before the chimes enter at 0.17 s. They rise a
         // fifth, from 1047 to 1568 Hz.
         return room(mix({{0, 0.9, tick(2100, 0.05, 41)},
                          {0, 0.9, knock(330, 0.1, 42)},
                          {0.07, 0.6, tick(1500, 0.04, 43)},
                          {0.17, 0.8, chime(1047, 0.8)},
                          {0.28, 1, chime(1568, 1.2)}}),
                     0.15, 0.4, 0.3);
     }},
    {5, "a wrong answer, a refusal: two dull low buzzes falling", 0.42,
     [] {
         // The first buzz ends at 0.14 s and the second starts at 0.19 s; the 50 ms gap keeps them
         // two. The knocks give each the hard front that the buzz's soft rise lacks.
         return mix({{0, 1, buzz(196, 0.14)},
                     {0, 0.6, knock(160, 0.06, 51)},
                     {0.19, 1, buzz(147, 0.2)},
                     {0.19, 0.6, knock(130, 0.06, 52)}});
     }},
    {6, "water: three drops falling into a basin", 0.6,
     [] {
         // The gaps, 0.27 and 0.23 s, and the pitches are uneven so that the drops do not fall
         // into a rhythm.
         return room(mix({{0, 1, drop(900)}, {0.27, 0.7, drop(1250)}, {0.5, 0.85, drop(780)}}), 0.35, 0.6, 0.5);
     }},
    {7, "a match struck: a rough scratch, the flare of the flame and a crackle", 0.75,
     [] {
         Samples scratch = envelope(highpass(rub(0.09, 4200, 120, 281), 2000), {{0, 0}, {0.01, 1}, {0.09, 0}});
         // Starting at 0.06 s, the flare is fullest at 0.2 s, after the 0.09 s scratch has ended,
         // and the two overlap for 30 ms.
         Samples flare = envelope(lowpass(noise(0.7, 282), 900), {{0, 0}, {0.14, 1}, {0.3, 0.35}, {0.7, 0}});
         return mix(
             {{0, 1, scratch}, {0.06, 0.9, flare}, {0.08, 0.5, envelope(crackle(0.6, 14, 283), {{0, 1}, {0.6, 0}})}});
     }},
    {8, "an interface tap: a short soft wooden tock", 0.45,
     [] {
         return mix({{0, 1, decay(glide(1100, 750, 0.04), 0.04)}, {0, 0.5, knock(1500, 0.025, 81)}});
     }},
    {9, "an item used: a tool scrapes briefly and clicks home", 0.65,
     [] {
         // The scrape is still at 0.3 when it stops at 0.17 s; the click at 0.16 s covers that
         // cut. Move one and the other must follow.
         return mix({{0, 0.8, envelope(rub(0.17, 3000, 70, 91), {{0, 0}, {0.03, 1}, {0.17, 0.3}})},
                     {0.16, 1, tick(2600, 0.05, 92)},
                     {0.16, 0.5, knock(600, 0.05, 93)}});
     }},
    {10, "going up to a lock: a padlock lifted, its shackle jingling in the hasp", 0.6,
     [] {
         // The gaps between the ticks grow, 45, 55 and 70 ms, so the jingle seems to settle.
         return mix({{0, 1, tick(2900, 0.08, 101)},
                     {0.045, 0.7, tick(3700, 0.06, 102)},
                     {0.1, 0.9, tick(2500, 0.1, 103)},
                     {0.17, 0.5, tick(3300, 0.05, 104)},
                     {0.02, 0.4, knock(700, 0.05, 105)}});
     }},
    {11, "an item slotted in: a short slide, then a firm click and clunk", 0.7,
     [] {
         // The slide breaks off at 0.6 of its level at 0.13 s, hidden under the blow that lands at
         // 0.12 s.
         return mix({{0, 0.6, envelope(rub(0.13, 1800, 50, 111), {{0, 0}, {0.02, 1}, {0.13, 0.6}})},
                     {0.12, 0.9, knock(480, 0.09, 112)},
                     {0.12, 0.8, tick(1900, 0.04, 113)}});
     }},
    {12, "a compartment opens: a wooden drawer slides out and stops with a knock", 0.75,
     [] {
         // Slide and creak fade together from 0.35 s, and the knock lands at 0.42 s within that
         // fade, so the drawer seems stopped by it.
         return room(
             mix({{0, 0.7, envelope(rub(0.45, 650, 30, 121), {{0, 0}, {0.06, 1}, {0.35, 0.8}, {0.45, 0}})},
                  {0, 0.5, envelope(creak(0.45, 40, 30, 320, 122), {{0, 0}, {0.06, 1}, {0.35, 0.7}, {0.45, 0}})},
                  {0.42, 1, knock(190, 0.12, 123)}}),
             0.15, 0.4, 0.3);
     }},
    {13, "a cabinet opens: the catch clicks and a metal hinge squeaks", 0.7,
     [] {
         // At 400 to 700 pulses a second the creak is heard as a rising squeak rather than as
         // separate grating.
         return room(
             mix({{0, 0.3, tick(1800, 0.03, 131)},
                  {0.06, 1, envelope(creak(0.5, 400, 700, 2100, 132), {{0, 0}, {0.08, 1}, {0.35, 0.7}, {0.5, 0}})}}),
             0.15, 0.4, 0.3);
     }},
    {14, "the clock strikes: one deep bell stroke", 0.8, [] { return room(bell(220, 2.4), 0.25, 0.6, 0.6); }},
    {15, "a box lid lifts: the catch clicks, the lid creaks and knocks back", 0.75,
     [] {
         return room(mix({{0, 0.7, tick(2200, 0.03, 151)},
                          {0.04, 0.8, envelope(creak(0.24, 120, 80, 1300, 152), {{0, 0}, {0.04, 1}, {0.24, 0}})},
                          {0.3, 1, knock(240, 0.1, 153)}}),
                     0.15, 0.4, 0.3);
     }},
    {16, "a heavy switch thrown: a hard clack, then the hum of power coming on", 0.8,
     [] {
         return mix({{0, 1, knock(250, 0.12, 161)},
                     {0, 0.8, tick(1500, 0.06, 162)},
                     {0.05, 0.35, envelope(hum(0.8, 163), {{0, 0}, {0.15, 1}, {0.5, 0.7}, {0.8, 0}})}});
     }},
    {17, "the signal lamp switched on: a crisp snap", 0.6,
     [] {
         return mix({{0, 0.3, tick(3500, 0.012, 251)},
                     {0.012, 1, tick(2200, 0.03, 252)},
                     {0.012, 0.6, knock(900, 0.03, 253)}});
     }},
    {18, "the clock-shaped box: tick, tock, tick, tock in its wooden case", 0.6,
     [] {
         // Builds one stroke as a layer. It uses seed and seed + 1, so the calls below step their
         // seeds by two; the knock keeps one pitch because the case is the same for tick and tock.
         auto tickTock = [](double at, double hz, std::uint32_t seed) {
             return Layer{at, 1, mix({{0, 1, tick(hz, 0.04, seed)}, {0, 0.9, knock(520, 0.05, seed + 1)}})};
         };
         return room(mix({tickTock(0, 3000, 261), tickTock(0.33, 2200, 263), tickTock(0.66, 3000, 265),
                          tickTock(0.99, 2200, 267)}),
                     0.2, 0.3, 0.2);
     }},
    {19, "the wardrobe opened: the handle clicks and the door creaks on its hinges", 0.8,
     [] {
         return room(
             mix({{0, 0.3, tick(1700, 0.04, 71)},
                  {0, 0.3, knock(420, 0.06, 72)},
                  {0.12, 1, envelope(creak(0.75, 90, 260, 650, 73), {{0, 0}, {0.1, 1}, {0.55, 0.8}, {0.75, 0}})}}),
             0.2, 0.5, 0.3);
     }},
    {20, "a sideboard drawer pulled: a slide and a soft thump", 0.6,
     [] {
         return mix({{0, 0.7, envelope(rub(0.26, 2400, 20, 221), {{0, 0}, {0.05, 1}, {0.26, 0.2}})},
                     {0.27, 1, lowpass(knock(200, 0.08, 222), 1200)}});
     }},
    {21, "the front door's heavy brass plate: a gritty grinding scrape", 0.75,
     [] {
         Samples grit = resonate(pulses(0.7, 140, 110, 0.9, 211), {{600, 4, 1}, {1400, 4, 0.6}});
         // Rub and grit turn at the same times so that they swell as one scrape; the plate strikes
         // at 0.68 s, just before both reach zero.
         return room(mix({{0, 0.8, envelope(rub(0.7, 500, 12, 212), {{0, 0}, {0.1, 1}, {0.55, 0.9}, {0.7, 0}})},
                          {0, 0.7, envelope(grit, {{0, 0}, {0.1, 1}, {0.55, 0.8}, {0.7, 0}})},
                          {0.68, 0.9, knock(140, 0.15, 213)}}),
                     0.2, 0.5, 0.3);
     }},
    {22, "the armchair's cushions searched: a swish of cloth", 0.6,
     [] {
         return mix({{0, 1, whoosh(0.5, 700, 2600, 191)},
                     {0.05, 0.3, tick(3600, 0.03, 192)},
                     {0.16, 0.25, tick(4100, 0.03, 193)},
                     {0.28, 0.2, tick(3300, 0.03, 194)}});
     }},
    {23, "a spring latch snaps and a small lid flips up", 0.7,
     [] {
         // The creak starts at full level with no rise, close behind the latch's two ticks, and
         // the knock comes at 0.2 s as it dies out at 0.21 s.
         return mix({{0, 1, tick(2500, 0.04, 231)},
                     {0.025, 0.7, tick(1800, 0.05, 232)},
                     {0.05, 0.6, envelope(creak(0.16, 80, 55, 1500, 233), {{0, 1}, {0.16, 0}})},
                     {0.2, 0.7, knock(380, 0.07, 234)}});
     }},
    {24, "a piece set in its place: a solid wooden clunk and a settling click", 0.7,
     [] {
         // The lower knock is dulled and rings longer than the upper one, which adds weight
         // without a second audible blow.
         return mix({{0, 1, knock(300, 0.12, 241)},
                     {0, 0.6, lowpass(knock(170, 0.18, 242), 900)},
                     {0.09, 0.6, tick(2000, 0.03, 243)}});
     }},
    {25, "a lever pulled down: a bolt thunks back, a hinge groans", 0.85,
     [] {
         return room(
             mix({{0, 1, knock(95, 0.25, 181)},
                  {0, 0.6, tick(900, 0.08, 182)},
                  {0.15, 0.9, envelope(creak(0.7, 45, 80, 260, 183), {{0, 0}, {0.1, 1}, {0.5, 0.8}, {0.7, 0}})}}),
             0.25, 0.6, 0.4);
     }},
    {26, "the cellar stairs lit: a long creak of the old boards, a thud", 0.85,
     [] {
         return room(mix({{0, 0.9, envelope(creak(0.6, 70, 40, 480, 201), {{0, 0}, {0.1, 1}, {0.6, 0.5}})},
                          {0.62, 1, knock(110, 0.3, 202)},
                          {0.62, 0.5, decay(lowpass(noise(0.2, 203), 300), 0.15)}}),
                     0.25, 0.6, 0.4);
     }},
    {27, "the game is won: the front door's lock turns, it swings open, a bright fanfare", 0.9,
     [] {
         // The fanfare, a C major chord in steps of 0.15 s, starts at 0.95 s while the door is
         // still creaking, which it does until 1.25 s.
         return room(
             mix({{0, 1, knock(160, 0.2, 271)},
                  {0, 0.7, tick(1200, 0.06, 272)},
                  {0.25, 0.9, knock(200, 0.15, 273)},
                  {0.25, 0.6, tick(1500, 0.05, 274)},
                  {0.45, 0.8, envelope(creak(0.8, 60, 150, 420, 275), {{0, 0}, {0.1, 1}, {0.6, 0.7}, {0.8, 0}})},
                  {0.95, 0.6, glass(523, 1.2)},
                  {1.1, 0.6, glass(659, 1.2)},
                  {1.25, 0.6, glass(784, 1.2)},
                  {1.4, 0.8, glass(1047, 1.6)}}),
             0.25, 0.6, 0.5);
     }},
    {28, "a crank turned: a run of ratchet ticks over a low whirr", 0.65,
     [] {
         // The rate falls from 19 to 14 a second, about 13 teeth in 0.8 s, so the crank slows. The
         // whirr beats at 16 Hz, within that range, and so seems driven by it.
         Samples teeth = resonate(pulses(0.8, 19, 14, 0.03, 171), {{3100, 25, 1}, {4600, 25, 0.6}, {1700, 12, 0.5}});
         Samples whirr = modulate(bandpass(noise(0.8, 172), 420, 2), sine(16, 0.8), 0.6);
         return envelope(mix({{0, 1, teeth}, {0, 0.5, whirr}}), {{0, 0}, {0.05, 1}, {0.6, 0.9}, {0.8, 0}});
     }},
};

// Rid of any steady offset, normalised to the effect's peak, its silent end
// cut off and its last milliseconds faded, so that no effect ends in a click.
Samples finished(Samples x, double peak) {
    // Filtering comes first because it can change the peak; the other order would miss the level
    // asked for.
    x = normalise(highpass(std::move(x), 25), peak);
    // The threshold is absolute, about -70 dB of full scale, so it must follow the normalising.
    // Only the end is trimmed, which keeps the start in time; a clip that never reaches the
    // threshold becomes empty.
    std::size_t end = x.size();
    while (end > 0 && std::abs(x[end - 1]) < 3e-4f) --end;
    x.resize(end);
    // A clip shorter than 10 ms is faded over its whole length, and an empty one gives 0, so the
    // loop below neither runs nor divides.
    std::size_t fade = std::min(x.size(), frames(0.01));
    // Counts back from the last sample, which becomes exactly 0. With a fade of 4 samples the
    // factors in playing order are 0.75, 0.5, 0.25 and 0.
    for (std::size_t i = 0; i < fade; ++i) x[x.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    return x;
}

}  // namespace

// Nothing is rendered here: each recipe does its work when its make is called, which makeSounds
// does on several threads at once. The table is constant, so they share it without locks.
std::vector<Recipe> effectRecipes() {
    std::vector<Recipe> recipes;
    // Must stay a reference: the lambda below keeps hold of the table's own entry, which outlives
    // the loop. A copy would be gone by the time the recipe runs.
    for (const Effect& e : kEffects) {
        char file[32];
        // Two digits at least, so 5 gives sounds/se05.ogg. The name also steers rendered(): .ogg
        // picks the encoder, and a folder other than music/ the effects' quality.
        std::snprintf(file, sizeof file, "sounds/se%02d.ogg", e.number);
        // One channel, so the effects are mono, where the music's render() returns a left and a
        // right.
        recipes.push_back({file, e.use, [&e] { return Channels{finished(e.make(), e.peak)}; }});
    }
    return recipes;
}

}  // namespace sound
