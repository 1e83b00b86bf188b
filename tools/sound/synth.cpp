/*
 * Makes and shapes sounds as mono float buffers at kRate. Sources create a buffer, shapers take
 * one and return the result, and mix, addWrapped and room join sounds or give them space. Seconds
 * become sample counts through frames, and randomness comes from a seeded generator, so a recipe
 * repeats. The filters run on one biquad whose state lasts for a single call, whereas a Reverb
 * keeps its delay lines between steps and must be fed one signal in order.
 */
#include "sound/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

namespace {

constexpr double kTau = 2 * std::numbers::pi;
constexpr double kSixtyDb = 6.907755;  // ln(1000)

// xorshift32: the same numbers from every standard library.
struct Random {
    std::uint32_t state;
    // Shifts and xors can never leave a state of 0, so seed 0 is swapped for a fixed non-zero one.
    explicit Random(std::uint32_t seed) : state(seed ? seed : 0x9E3779B9u) {}
    double unit() {  // 0..1
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state / 4294967296.0;
    }
    double signedUnit() { return unit() * 2 - 1; }
};

// A biquad after the audio EQ cookbook.
struct Biquad {
    enum class Shape { Low, High, Band };
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    // Replaces the coefficients but leaves the past samples alone, so sweep can retune in the
    // middle of a sound.
    void design(Shape shape, double hz, double q) {
        // The upper limit, 19845 Hz, stays below half the rate, where sin(w) and with it alpha
        // would reach 0.
        hz = std::clamp(hz, 10.0, kRate * 0.45);
        double w = kTau * hz / kRate, cw = std::cos(w), alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
        switch (shape) {
            case Shape::Low: b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2; break;
            case Shape::High: b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2; break;
            case Shape::Band: b0 = alpha, b1 = 0, b2 = -alpha; break;
        }
        b0 /= a0, b1 /= a0, b2 /= a0;
        a1 = -2 * cw / a0;
        a2 = (1 - alpha) / a0;
    }
    float step(float x) {
        double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return static_cast<float>(y);
    }
};

Samples filtered(Samples x, Biquad::Shape shape, double hz, double q) {
    Biquad f;
    f.design(shape, hz, q);
    for (float& s : x) s = f.step(s);
    return x;
}

double timeOf(std::size_t i) { return static_cast<double>(i) / kRate; }

}  // namespace

// Rounds to the nearest sample, 0.5 s giving 22050; negative times give 0.
std::size_t frames(double seconds) { return static_cast<std::size_t>(std::max(0.0, std::round(seconds * kRate))); }

Samples sine(double freq, double seconds) { return glide(freq, freq, seconds); }

Samples glide(double from, double to, double seconds) {
    Samples out(frames(seconds));
    // The phase is summed step by step, so a changing pitch never makes the wave jump. The pitch
    // moves by ratio: 200 to 800 Hz passes 400 Hz halfway. Neither frequency may be 0.
    double phase = 0, n = static_cast<double>(out.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = static_cast<float>(std::sin(phase));
        phase += kTau * from * std::pow(to / from, static_cast<double>(i) / n) / kRate;
    }
    return out;
}

Samples noise(double seconds, std::uint32_t seed) {
    Random random(seed);
    Samples out(frames(seconds));
    for (float& s : out) s = static_cast<float>(random.signedUnit());
    return out;
}

Samples struck(std::initializer_list<Mode> modes) {
    double longest = 0;
    // The longest ring sets the length of the buffer; shorter modes stop adding at their own end,
    // already 60 dB down.
    for (const Mode& m : modes) longest = std::max(longest, m.ring);
    Samples out(frames(longest));
    for (const Mode& m : modes) {
        // A rotating phasor keeps a long ring cheap and exact enough.
        double w = kTau * m.freq / kRate, fall = std::exp(-kSixtyDb / (m.ring * kRate));
        // The real part is the output and starts at 0, so a mode sets in without a step. Each turn
        // also shrinks the phasor by `fall`, which comes to a factor of 0.001 after `ring`
        // seconds.
        double re = 0, im = m.amp, cr = std::cos(w) * fall, ci = std::sin(w) * fall;
        for (std::size_t i = 0, n = frames(m.ring); i < n; ++i) {
            out[i] += static_cast<float>(re);
            double r = re * cr - im * ci;
            im = re * ci + im * cr;
            re = r;
        }
    }
    return out;
}

Samples pluck(double freq, double seconds, double damping, std::uint32_t seed) {
    // One pass of the delay line is one period of the tone: 441 Hz needs 100 samples. At least 2
    // are kept so that a sample has a neighbour to be averaged with.
    auto period = static_cast<std::size_t>(std::max(2.0, std::round(kRate / freq)));
    Samples line = lowpass(noise(timeOf(period), seed), 2.5 * freq + 1500);
    // The string passes a steady offset on for ever: start it with none.
    double mean = 0;
    for (float s : line) mean += s;
    for (float& s : line) s -= static_cast<float>(mean / static_cast<double>(period));
    Samples out(frames(seconds));
    // A factor of 0.5 makes a plain average of two neighbours; damping 1 lowers it to 0.49, a
    // further loss of 2% a pass.
    double loss = 0.5 * (1 - 0.02 * damping);
    for (std::size_t i = 0; i < out.size(); ++i) {
        std::size_t at = i % period;
        out[i] = line[at];
        line[at] = static_cast<float>(loss * (line[at] + line[(at + 1) % period]));
    }
    return out;
}

Samples pulses(double seconds, double rateFrom, double rateTo, double jitter, std::uint32_t seed) {
    Random random(seed);
    Samples out(frames(seconds));
    double t = 0;
    while (t < seconds) {
        auto i = static_cast<std::size_t>(t * kRate);
        // frames may round down, so a time still below `seconds` can fall just past the buffer.
        if (i < out.size()) out[i] = static_cast<float>(0.4 + 0.6 * random.unit());
        double rate = rateFrom * std::pow(rateTo / rateFrom, t / seconds);
        // At a rate of 10 and a jitter of 0.5 the gap lies between 0.05 and 0.15 s. A jitter above
        // 1 could move t backwards.
        t += (1 + jitter * random.signedUnit()) / rate;
    }
    return out;
}

// Points must be in order of time, since p only moves forward. Before the first point its level
// holds.
Samples envelope(Samples x, std::initializer_list<Point> points) {
    if (points.size() == 0) return x;
    const Point* p = points.begin();
    const Point* last = points.end() - 1;
    for (std::size_t i = 0; i < x.size(); ++i) {
        double t = timeOf(i);
        while (p != last && (p + 1)->at <= t) ++p;
        double level = p->level;
        // From (0, 0) to (0.1, 1) the level at 0.05 s is 0.5. The loop above has passed every
        // point at or before t, so two points at the same time make a jump and not a division by
        // 0.
        if (p != last && t > p->at) level += ((p + 1)->level - p->level) * (t - p->at) / ((p + 1)->at - p->at);
        x[i] *= static_cast<float>(level);
    }
    return x;
}

Samples decay(Samples x, double ring) {
    double fall = std::exp(-kSixtyDb / (ring * kRate)), level = 1;
    for (float& s : x) {
        s *= static_cast<float>(level);
        level *= fall;
    }
    return x;
}

Samples lowpass(Samples x, double hz, double q) { return filtered(std::move(x), Biquad::Shape::Low, hz, q); }
Samples highpass(Samples x, double hz, double q) { return filtered(std::move(x), Biquad::Shape::High, hz, q); }
Samples bandpass(Samples x, double hz, double q) { return filtered(std::move(x), Biquad::Shape::Band, hz, q); }

Samples sweep(Samples x, double fromHz, double toHz, double q) {
    Biquad f;
    double n = static_cast<double>(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        // Retunes every 32 samples, about 0.7 ms, which spares a pow, sin and cos on each one.
        // Sample 0 is included, so the filter never runs on its default coefficients.
        if (i % 32 == 0) f.design(Biquad::Shape::Band, fromHz * std::pow(toHz / fromHz, static_cast<double>(i) / n), q);
        x[i] = f.step(x[i]);
    }
    return x;
}

Samples resonate(const Samples& x, std::initializer_list<Resonance> body) {
    Samples out(x.size(), 0.0f);
    for (const Resonance& r : body) {
        // bandpass works on a copy, so each resonance hears the original sound and not the
        // previous result.
        Samples part = bandpass(x, r.hz, r.q);
        for (std::size_t i = 0; i < out.size(); ++i) out[i] += static_cast<float>(r.gain) * part[i];
    }
    return out;
}

Samples modulate(Samples x, const Samples& by, double depth) {
    float loudest = 0;
    for (float s : by) loudest = std::max(loudest, std::abs(s));
    // A silent or empty `by` leaves the sound unchanged and would otherwise mean dividing by 0.
    if (loudest == 0) return x;
    for (std::size_t i = 0; i < x.size(); ++i) {
        // Past the end of `by` the factor settles at its middle, 1 - depth / 2.
        double b = i < by.size() ? by[i] / loudest : 0;
        x[i] *= static_cast<float>(1 - depth + depth * (0.5 + 0.5 * b));
    }
    return x;
}

Samples gain(Samples x, double factor) {
    for (float& s : x) s *= static_cast<float>(factor);
    return x;
}

Samples normalise(Samples x, double peak) {
    float loudest = 0;
    for (float s : x) loudest = std::max(loudest, std::abs(s));
    // Silence has no peak to scale and is returned as it is.
    return loudest > 0 ? gain(std::move(x), peak / loudest) : x;
}

Samples mix(std::initializer_list<Layer> layers) {
    Samples out;
    for (const Layer& l : layers) {
        std::size_t at = frames(l.at);
        // The result grows to the latest end of a layer: 1000 samples at 0.5 s need 23050.
        // Overlaps are summed without a limit, so the peak may pass 1.
        if (out.size() < at + l.sound.size()) out.resize(at + l.sound.size(), 0.0f);
        for (std::size_t i = 0; i < l.sound.size(); ++i) out[at + i] += static_cast<float>(l.gain) * l.sound[i];
    }
    return out;
}

void addWrapped(Samples& loop, const Samples& in, std::size_t at, double gain) {
    if (loop.empty()) return;
    // With a loop of 100, 20 samples added at 90 fill 90 to 99 and then 0 to 9. A longer sound
    // goes round several times.
    for (std::size_t i = 0; i < in.size(); ++i) loop[(at + i) % loop.size()] += static_cast<float>(gain) * in[i];
}

Reverb::Reverb(double size, double damping, int spread)
    : feedback_(static_cast<float>(0.7 + 0.28 * std::clamp(size, 0.0, 1.0))),
      damping_(static_cast<float>(std::clamp(damping, 0.0, 1.0))) {
    // Delays of 29 to 39 ms and 5 to 13 ms, none a multiple of another.
    for (int d : {1279, 1361, 1447, 1531, 1613, 1699})
        combs_.push_back({Samples(static_cast<std::size_t>(d + spread), 0.0f)});
    for (int d : {563, 443, 347, 223}) allpasses_.push_back({Samples(static_cast<std::size_t>(d + spread / 2), 0.0f)});
}

float Reverb::step(float in) {
    float out = 0;
    for (Line& c : combs_) {
        // The slot is read before it is overwritten, so it holds what went in one full buffer
        // length ago.
        float delayed = c.buffer[c.at];
        // At damping 0 the echo returns unfiltered; at 1 `low` stays 0 and nothing is fed back.
        c.low = delayed * (1 - damping_) + c.low * damping_;
        c.buffer[c.at] = in + c.low * feedback_;
        c.at = (c.at + 1) % c.buffer.size();
        out += delayed;
    }
    out /= static_cast<float>(combs_.size());
    for (Line& a : allpasses_) {
        float delayed = a.buffer[a.at];
        // Here `out` is still this stage's input, so the buffer must be written before `out` is
        // replaced below.
        a.buffer[a.at] = out + delayed * 0.5f;
        a.at = (a.at + 1) % a.buffer.size();
        out = delayed - out * 0.5f;
    }
    return out;
}

Samples room(Samples x, double wet, double size, double tail) {
    // The added silence is run through the reverb too, which is where the tail sounds.
    x.resize(x.size() + frames(tail), 0.0f);
    Reverb reverb(size, 0.4, 0);
    for (float& s : x) s += static_cast<float>(wet) * reverb.step(s);
    return x;
}

}  // namespace synth
