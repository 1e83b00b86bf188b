#pragma once

// A small kit for making sounds from recipes: mono sample buffers at one
// rate, sources (tones, noise, struck modes, plucked strings, pulse trains),
// filters, envelopes, layering and a reverb. Every function takes its input
// by value and returns the result, so a recipe reads inside out:
//   decay(lowpass(noise(0.2, 7), 1800), 0.15)
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace synth {

constexpr int kRate = 44100;
using Samples = std::vector<float>;

std::size_t frames(double seconds);

// ---- sources -------------------------------------------------------------------

Samples sine(double freq, double seconds);
// A sine whose pitch glides exponentially from one frequency to another.
Samples glide(double from, double to, double seconds);
// White noise in -1..1; the same seed gives the same noise on every machine.
Samples noise(double seconds, std::uint32_t seed);

// One resonance of a struck body: its frequency, loudness and the time it
// takes to die away by 60 dB.
struct Mode {
    double freq, amp, ring;
};
Samples struck(std::initializer_list<Mode> modes);

// A plucked string (a delay line that loses its highs on every pass);
// damping 0..1 shortens the ring.
Samples pluck(double freq, double seconds, double damping, std::uint32_t seed);

// Single-sample pulses whose rate glides from one value to another, each
// interval shaken by `jitter` (a fraction) and each pulse of random height:
// the stick and slip of a hinge, the teeth of a ratchet.
Samples pulses(double seconds, double rateFrom, double rateTo, double jitter, std::uint32_t seed);

// ---- shaping -------------------------------------------------------------------

// A piecewise-linear envelope through (time, level) points; after the last
// point the level stays.
struct Point {
    double at, level;
};
Samples envelope(Samples x, std::initializer_list<Point> points);
// An exponential fall of 60 dB over `ring` seconds.
Samples decay(Samples x, double ring);
Samples lowpass(Samples x, double hz, double q = 0.7071);
Samples highpass(Samples x, double hz, double q = 0.7071);
// A band-pass of unit gain at its centre.
Samples bandpass(Samples x, double hz, double q);
// A band-pass whose centre glides exponentially over the length of the sound.
Samples sweep(Samples x, double fromHz, double toHz, double q);
// Several band-passes side by side, each with a gain: the body a pulse excites.
struct Resonance {
    double hz, q, gain;
};
Samples resonate(const Samples& x, std::initializer_list<Resonance> body);
// Loudness varied by `by` (-1..1, as loud as it gets): at depth 0 nothing
// changes, at depth 1 the sound follows `by` from silence to full.
Samples modulate(Samples x, const Samples& by, double depth);
Samples gain(Samples x, double factor);
// Scaled so that the loudest sample is `peak`.
Samples normalise(Samples x, double peak);

// ---- combining -----------------------------------------------------------------

struct Layer {
    double at;  // seconds from the start
    double gain;
    Samples sound;
};
Samples mix(std::initializer_list<Layer> layers);
// Adds `in` into a loop from sample `at`, wrapping what passes the end round
// to the start, so that the loop plays on without a seam.
void addWrapped(Samples& loop, const Samples& in, std::size_t at, double gain);

// ---- space ---------------------------------------------------------------------

// A room: parallel damped combs into series all-passes. `size` 0..1 sets how
// long the room rings; `spread` offsets the delays of a second channel.
class Reverb {
public:
    Reverb(double size, double damping, int spread);
    float step(float in);

private:
    struct Line {
        std::vector<float> buffer;
        std::size_t at = 0;
        float low = 0;  // the damping filter's state, combs only
    };
    std::vector<Line> combs_, allpasses_;
    float feedback_, damping_;
};

// A mono sound in a small room: the dry sound plus `wet` of its reverb,
// lengthened by `tail` seconds so the room can fall silent.
Samples room(Samples x, double wet, double size, double tail);

}  // namespace synth
