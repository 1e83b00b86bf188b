// The music: four loops, each written as a tempo, a chord per bar or two and
// a line of notes per voice. A loop is a whole number of bars and is rendered
// wrapped round: what rings past the end (a note's tail, the room's echo)
// sounds again at the start, so the last sample leads into the first with no
// seam to click.
//
// A score is notes separated by spaces, bars by "|": "a4" (a note, one
// beat), "f#5:1.5" (one and a half beats), "d3+f3+a3:4" (a chord), "r:2" (a
// rest). Every bar must hold exactly its beats.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>

#include "sound/recipes.h"
#include "sound/synth.h"

namespace sound {

namespace {

using namespace synth;

constexpr double kTau = 2 * std::numbers::pi;

// ---- instruments: a note of a pitch, a length and a loudness, with its tail ----

using Instrument = Samples (*)(double hz, double seconds, double velocity);

// Shapes a held note: a rise, full while the key is down (the note keeps its
// own fall), then a release.
Samples held(Samples x, double attack, double seconds, double release) {
    return envelope(std::move(x), {{0, 0}, {attack, 1}, {std::max(attack, seconds), 1}, {seconds + release, 0}});
}

// A soft electric piano: a sine modulated by itself, brighter when struck harder.
Samples electricPiano(double hz, double seconds, double velocity) {
    double length = seconds + 0.4, ring = std::clamp(900 / hz, 0.8, 4.0);
    Samples out(frames(length));
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double index = 0.2 + 1.4 * velocity * std::exp(-t / 0.4);
        out[i] = static_cast<float>(std::sin(phase + index * std::sin(phase)) +
                                    0.06 * std::sin(4 * phase) * std::exp(-t / 0.04));
        phase += kTau * hz / kRate;
    }
    return held(decay(std::move(out), ring), 0.003, seconds, 0.3);
}

// A music box's tooth: a pure tone and the high mode of a plucked comb.
Samples musicBox(double hz, double, double) {
    return struck({{hz, 1, 2.6}, {hz * 2, 0.08, 0.8}, {hz * 6.27, 0.15, 0.25}});
}

// A harp string.
Samples harp(double hz, double seconds, double) {
    double length = seconds + 1.5;
    return envelope(lowpass(pluck(hz, length, 0.3, static_cast<std::uint32_t>(hz * 7)), 3000),
                    {{0, 1}, {length - 0.3, 1}, {length, 0}});
}

// A string pad: two saws a little apart in pitch, softened, swelling slowly.
Samples pad(double hz, double seconds, double) {
    double length = seconds + 1.5;
    Samples out(frames(length));
    for (double detune : {0.996, 1.004}) {
        double phase = 0, step = hz * detune / kRate;
        for (float& s : out) {
            // A band-limited saw: the jump smoothed over one sample each side.
            double saw = 2 * phase - 1;
            if (phase < step) saw -= (phase / step) * (2 - phase / step) - 1;
            else if (phase > 1 - step) saw -= ((phase - 1) / step) * (2 + (phase - 1) / step) + 1;
            s += static_cast<float>(0.5 * saw);
            phase += step;
            if (phase >= 1) phase -= 1;
        }
    }
    return held(lowpass(std::move(out), 1100), 0.8, seconds, 1.5);
}

// A round bass: a sine with a little of its second and third harmonics.
Samples bass(double hz, double seconds, double) {
    Samples tone = mix({{0, 1, sine(hz, seconds + 0.15)},
                        {0, 0.25, sine(hz * 2, seconds + 0.15)},
                        {0, 0.08, sine(hz * 3, seconds + 0.15)}});
    return envelope(std::move(tone), {{0, 0}, {0.01, 1}, {seconds * 0.5, 0.75}, {seconds, 0.6}, {seconds + 0.15, 0}});
}

// A flute: a nearly pure tone with a breath, its vibrato coming in late.
Samples flute(double hz, double seconds, double) {
    double length = seconds + 0.12;
    Samples out(frames(length));
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double vibrato = 1 + 0.005 * std::min(1.0, std::max(0.0, t - 0.25) / 0.3) * std::sin(kTau * 5 * t);
        out[i] = static_cast<float>(std::sin(phase) + 0.15 * std::sin(2 * phase) + 0.05 * std::sin(3 * phase));
        phase += kTau * hz * vibrato / kRate;
    }
    Samples breath = bandpass(noise(length, static_cast<std::uint32_t>(hz)), hz * 2, 3);
    return held(mix({{0, 1, out}, {0, 0.12, breath}}), 0.06, seconds, 0.12);
}

// A clock's tick in a wooden case: the note gives the pitch of the tick.
Samples clockTick(double hz, double, double) {
    return struck({{hz, 1, 0.05}, {hz * 1.59, 0.5, 0.03}, {520, 0.4, 0.06}});
}

// A soft bass drum: a falling sine.
Samples kick(double, double, double) { return decay(glide(110, 45, 0.35), 0.35); }

// A shaker: a breath of bright noise.
Samples shaker(double hz, double, double) {
    return envelope(highpass(noise(0.07, static_cast<std::uint32_t>(hz)), 5000), {{0, 0}, {0.01, 1}, {0.07, 0}});
}

// ---- scores --------------------------------------------------------------------

struct Note {
    double beat, beats, hz;
};

double pitchOf(const std::string& name, const std::string& where) {
    static const int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    if (name.size() < 2 || name[0] < 'a' || name[0] > 'g')
        throw std::invalid_argument(where + "\"" + name + "\" is no note");
    int semitone = kSteps[name[0] - 'a'];
    std::size_t at = 1;
    if (name[at] == '#') ++semitone, ++at;
    else if (name[at] == 'b' && at + 1 < name.size()) --semitone, ++at;
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '8')
        throw std::invalid_argument(where + "\"" + name + "\" has no octave 0 to 8");
    int midi = 12 * (name[at] - '0' + 1) + semitone;
    return 440 * std::pow(2.0, (midi - 69) / 12.0);
}

// The notes of a score that must fill `bars` bars of `beatsPerBar` beats.
std::vector<Note> notesOf(const std::string& score, int beatsPerBar, int bars, const std::string& name) {
    std::vector<Note> notes;
    std::istringstream bar(score);
    std::string text;
    int count = 0;
    double beat = 0;
    while (std::getline(bar, text, '|')) {
        std::istringstream tokens(text);
        std::string token;
        double start = beat;
        bool any = false;
        while (tokens >> token) {
            any = true;
            std::string where = name + ", bar " + std::to_string(count + 1) + ": ";
            std::size_t colon = token.find(':');
            double beats = colon == std::string::npos ? 1 : std::stod(token.substr(colon + 1));
            std::istringstream chord(token.substr(0, colon));
            std::string pitch;
            while (std::getline(chord, pitch, '+'))
                if (pitch != "r") notes.push_back({beat, beats, pitchOf(pitch, where)});
            beat += beats;
        }
        if (!any) continue;
        ++count;
        if (std::abs(beat - start - beatsPerBar) > 1e-9)
            throw std::invalid_argument(name + ", bar " + std::to_string(count) + " holds " +
                                        std::to_string(beat - start) + " beats, not " + std::to_string(beatsPerBar));
    }
    if (count != bars)
        throw std::invalid_argument(name + " has " + std::to_string(count) + " bars, not " + std::to_string(bars));
    return notes;
}

// A chord's notes one after another in `order` (0 is its lowest note), a
// note every `step` beats for as long as the chord lasts.
std::vector<Note> arpeggio(const std::vector<Note>& chords, const std::vector<int>& order, double step) {
    std::vector<Note> out;
    for (std::size_t first = 0; first < chords.size();) {
        std::size_t end = first;
        while (end < chords.size() && chords[end].beat == chords[first].beat) ++end;
        std::vector<double> tones;
        for (std::size_t i = first; i < end; ++i) tones.push_back(chords[i].hz);
        std::sort(tones.begin(), tones.end());
        std::size_t k = 0;
        for (double b = 0; b < chords[first].beats - 1e-9; b += step, ++k)
            out.push_back({chords[first].beat + b, step,
                           tones[static_cast<std::size_t>(order[k % order.size()]) % tones.size()]});
        first = end;
    }
    return out;
}

std::string times(const std::string& bar, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += bar + " | ";
    return out;
}

// ---- pieces --------------------------------------------------------------------

// A voice plays its own line, or the piece's chords held (no order) or broken
// into an arpeggio.
struct Voice {
    Instrument instrument;
    double gain, pan;       // pan -1 left .. 1 right
    std::string line = {};  // empty: the chords
    std::vector<int> order = {};
    double step = 0.5;
};

struct Piece {
    const char* file;
    const char* use;
    double bpm;
    int beatsPerBar, bars;
    std::string chords;
    std::vector<Voice> voices;
    double reverb;  // how much of the room is heard
};

Channels render(const Piece& piece) {
    double beatSeconds = 60 / piece.bpm;
    std::size_t length = frames(piece.bars * piece.beatsPerBar * beatSeconds);
    Samples left(length, 0.0f), right(length, 0.0f);
    std::vector<Note> chords =
        notesOf(piece.chords, piece.beatsPerBar, piece.bars, std::string(piece.file) + " chords");
    std::uint32_t seed = 1;
    for (const Voice& v : piece.voices) {
        std::vector<Note> notes = v.line.empty() ? (v.order.empty() ? chords : arpeggio(chords, v.order, v.step))
                                                 : notesOf(v.line, piece.beatsPerBar, piece.bars, piece.file);
        double angle = (v.pan + 1) * std::numbers::pi / 4;
        for (const Note& n : notes) {
            seed = seed * 1664525u + 1013904223u;
            double velocity = 0.85 + 0.15 * (seed >> 8) / 16777216.0;  // a player is never quite even
            Samples note = v.instrument(n.hz, n.beats * beatSeconds, velocity);
            std::size_t at = frames(n.beat * beatSeconds);
            addWrapped(left, note, at, v.gain * velocity * std::cos(angle));
            addWrapped(right, note, at, v.gain * velocity * std::sin(angle));
        }
    }
    // The room, run round the loop twice so that its echo of the end is
    // already sounding when the start comes round again.
    Reverb roomLeft(0.75, 0.5, 0), roomRight(0.75, 0.5, 23);
    Samples wetLeft(length), wetRight(length);
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < length; ++i) {
            float in = 0.5f * (left[i] + right[i]);
            wetLeft[i] = roomLeft.step(in);
            wetRight[i] = roomRight.step(in);
        }
    // Every piece as loud as the others on average (-16 dBFS), short of clipping.
    double loudest = 0, energy = 0;
    for (std::size_t i = 0; i < length; ++i) {
        left[i] += static_cast<float>(piece.reverb) * wetLeft[i];
        right[i] += static_cast<float>(piece.reverb) * wetRight[i];
        loudest = std::max({loudest, std::abs(static_cast<double>(left[i])), std::abs(static_cast<double>(right[i]))});
        energy += left[i] * left[i] + right[i] * right[i];
    }
    double level = std::min(0.95 / loudest, 0.158 / std::sqrt(energy / (2.0 * static_cast<double>(length))));
    return {gain(std::move(left), level), gain(std::move(right), level)};
}

const std::vector<Piece>& pieces() {
    static const std::vector<Piece> kPieces = {
        {"music/title.ogg",
         "the title: a music-box waltz in A minor over harp and strings, the house at dusk",
         76,
         3,
         16,
         "a2+e3+a3+c4:3 | f2+c3+f3+a3:3 | c3+g3+c4+e4:3 | g2+d3+g3+b3:3 |"
         "a2+e3+a3+c4:3 | f2+c3+f3+a3:3 | d3+a3+d4+f4:3 | e2+b2+e3+g#3:3 |"
         "a2+e3+a3+c4:3 | f2+c3+f3+a3:3 | c3+g3+c4+e4:3 | g2+d3+g3+b3:3 |"
         "f2+c3+f3+a3:3 | d3+a3+d4+f4:3 | b2+f3+a3+d4:3 | e2+b2+d3+g#3:3",
         {{musicBox, 0.5, 0.2,
           "a4 c5 e5 | f5:2 e5 | e5 d5 c5 | d5:2 b4 |"
           "c5 e5 a5 | a5:1.5 g5:0.5 f5 | f5 e5 d5 | e5:2 g#4 |"
           "a4 c5 e5 | f5 a5 c6 | c6:1.5 b5:0.5 g5 | g5:2 d5 |"
           "c5 f5 a5 | a5 g5 f5 | f5 e5 d5 | e5:1.5 d5:0.5 g#4"},
          {harp, 0.45, -0.3, "", {0, 1, 2, 3, 2, 1}},
          {pad, 0.12, 0}},
         0.35},
        {"music/room.ogg",
         "the room: a slow electric piano in D minor, a clock ticking, strings; calm for thinking",
         80,
         4,
         16,
         "d3+f3+a3+c4+e4:4 | d3+f3+a3+c4+e4:4 | bb2+f3+a3+d4:4 | bb2+f3+a3+d4:4 |"
         "g2+f3+bb3+d4+a4:4 | g2+f3+bb3+d4+a4:4 | a2+e3+g3+d4:4 | a2+e3+g3+c#4:4 |"
         "d3+f3+a3+c4+e4:4 | d3+f3+a3+c4+e4:4 | bb2+f3+a3+d4:4 | bb2+f3+a3+d4:4 |"
         "e3+g3+bb3+d4:4 | e3+g3+bb3+d4:4 | a2+e3+g3+c#4:4 | a2+e3+g3+c#4:4",
         {{electricPiano, 0.3, -0.2, "", {1, 2, 3, 4, 3, 2, 1, 2}},
          {bass, 0.35, 0,
           "d2:4 | d2:4 | bb1:4 | bb1:4 | g1:4 | g1:4 | a1:4 | a1:4 |"
           "d2:4 | d2:4 | bb1:4 | bb1:4 | e2:4 | e2:4 | a1:4 | a1:4"},
          {pad, 0.08, 0},
          {musicBox, 0.3, 0.35,
           "r:4 | r:2 a4 c5 | d5:3 c5 | a4:4 | r:2 g4 a4 | bb4:2 a4 g4 | a4:4 | r:4 |"
           "r:4 | r:2 f5 e5 | d5:3 a4 | f5:2 e5:2 | d5:2 bb4:2 | g4:4 | e5:2 c#5:2 | a4:4"},
          {clockTick, 0.05, 0.5, times("e6 c6 e6 c6", 16)}},
         0.3},
        {"music/ending1.ogg",
         "the first ending: out in the morning, a bright D major tune on flute over a light beat",
         100,
         4,
         16,
         "d3+a3+d4+f#4:4 | c#3+a3+c#4+e4:4 | b2+f#3+b3+d4:4 | g2+d3+g3+b3:4 |"
         "d3+a3+d4+f#4:4 | a2+e3+a3+c#4:4 | g2+d3+g3+b3:4 | a2+e3+g3+c#4:4 |"
         "d3+a3+d4+f#4:4 | f#2+c#3+f#3+a3:4 | g2+d3+g3+b3:4 | f#2+d3+a3+d4:4 |"
         "e2+b2+e3+g3:4 | a2+e3+a3+c#4:4 | g2+d3+g3+b3:4 | a2+e3+g3+c#4:4",
         {{flute, 0.4, 0.15,
           "f#5:1.5 e5:0.5 d5 a4 | e5:2 c#5 a4 | d5:1.5 c#5:0.5 b4 f#4 | g4 a4 b4:2 |"
           "a4 d5 f#5 a5 | a5:1.5 g5:0.5 e5:2 | d5 e5 g5 b5 | a5:3 r |"
           "f#5:1.5 e5:0.5 d5 a4 | c#5:2 a4 c#5 | d5:1.5 e5:0.5 g5:2 | f#5:2 d5:2 |"
           "e5 g5 b5 a5 | g5 f#5 e5 c#5 | d5 e5 f#5 g5 | e5:2 c#5 r"},
          {electricPiano, 0.28, -0.3, "", {1, 2, 3, 2, 1, 2, 3, 2}},
          {bass, 0.4, 0,
           "d2:2 d2:2 | c#2:2 c#2:2 | b1:2 b1:2 | g1:2 g1:2 | d2:2 d2:2 | a1:2 a1:2 | g1:2 g1:2 | a1:2 a1:2 |"
           "d2:2 d2:2 | f#1:2 f#1:2 | g1:2 g1:2 | f#1:2 f#1:2 | e1:2 e1:2 | a1:2 a1:2 | g1:2 g1:2 | a1:2 a1:2"},
          {kick, 0.35, 0, times("c2:2 c2:2", 16)},
          {shaker, 0.05, 0.4, times("c7:0.5 d7:0.5 c7:0.5 d7:0.5 c7:0.5 d7:0.5 c7:0.5 d7:0.5", 16)}},
         0.25},
        {"music/ending2.ogg",
         "the second ending: the quiet way out, a slow, tender tune on music box and harp",
         66,
         4,
         8,
         "f2+c3+e3+a3:4 | f2+d3+g3+b3:4 | e2+b2+d3+g3:4 | a2+e3+g3+c4:4 |"
         "d2+a2+c3+f3:4 | g2+d3+g3+c4:4 | c3+g3+b3+e4:4 | bb2+f3+a3+d4:4",
         {{musicBox, 0.5, 0.2,
           "c5 e5 a5:2 | g5 f5 d5:2 | e5 d5 b4:2 | c5 e5 g5:2 |"
           "f5:1.5 e5:0.5 d5 c5 | d5:2 c5 d5 | e5 g5 b5:2 | a5:2 f5 d5"},
          {harp, 0.45, -0.3, "", {0, 1, 2, 3, 2, 1, 2, 1}},
          {pad, 0.14, 0}},
         0.4},
    };
    return kPieces;
}

}  // namespace

std::vector<Recipe> musicRecipes() {
    std::vector<Recipe> recipes;
    for (const Piece& p : pieces()) recipes.push_back({p.file, p.use, [&p] { return render(p); }});
    return recipes;
}

}  // namespace sound
