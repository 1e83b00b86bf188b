#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

// What one frame shows, in design-canvas units: 1080 x 1920, origin in the
// centre, x right, y up. The engine builds it; a renderer draws it in order.

// An immutable text shared by reference: every frame lists the same picture
// names, and copying one costs a reference count, not an allocation.
class SharedString {
public:
    SharedString() = default;
    SharedString(std::string_view text)  // NOLINT: stands in for a std::string field
        : text_(text.empty() ? nullptr : std::make_shared<const std::string>(text)) {}
    SharedString(const std::string& text) : SharedString(std::string_view(text)) {}  // NOLINT
    SharedString(const char* text) : SharedString(std::string_view(text)) {}         // NOLINT

    const std::string& str() const { return text_ ? *text_ : nothing(); }
    bool empty() const { return !text_; }
    // The same shared text: equal without comparing letters.
    bool sameAs(const SharedString& other) const { return text_ == other.text_; }
    friend bool operator==(const SharedString& a, const SharedString& b) { return a.sameAs(b) || a.str() == b.str(); }
    friend std::ostream& operator<<(std::ostream& out, const SharedString& s) { return out << s.str(); }

private:
    static const std::string& nothing() {
        static const std::string none;
        return none;
    }
    std::shared_ptr<const std::string> text_;
};

struct Rgba {
    float r = 1, g = 1, b = 1, a = 1;
};

struct ImageDraw {
    SharedString picture;  // asset path; empty draws a plain rectangle of the colour
    float x = 0, y = 0;    // centre
    float width = 0, height = 0;
    float rotation = 0;  // degrees, counter-clockwise on screen
    Rgba color;
    float fill = 1;  // fraction drawn from the left edge, 0..1
};

// One corner of a letter's quad. The glyph travels with each vertex so that
// mesh effects that drop or recolour quads keep every letter's identity.
struct TextVertex {
    float x = 0, y = 0;
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    char32_t glyph = 0;
};

using TextMesh = std::vector<TextVertex>;  // four per letter: top-left, top-right, bottom-right, bottom-left

// A text's mesh is shared with the text that made it, not copied; (x, y) is
// where its origin lies on the canvas.
struct TextDraw {
    std::shared_ptr<const TextMesh> vertices;
    float x = 0, y = 0;
    int fontSize = 0;
};

struct SliderDraw {
    float x = 0, y = 0, width = 0, height = 0;
    float fraction = 0;  // handle position, 0..1
    Rgba color;
};

using DrawItem = std::variant<ImageDraw, TextDraw, SliderDraw>;

struct DisplayList {
    std::vector<DrawItem> items;
    float fade = 0;  // black overlay of the scene loader, 0 (none) .. 1 (black)
    // What the device draws over the game's frame (ads, forms, sheets): on
    // top of the fade, and not in a capture of the game's frame.
    std::vector<DrawItem> overlays = {};
};

// Glyph widths for text layout, in canvas units at a font size.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual float advance(char32_t glyph, int fontSize) const = 0;
    virtual float lineHeight(int fontSize) const = 0;
};

// A fixed-pitch estimate used where no font is loaded (headless runs, tools):
// wide scripts take a full em, everything else a little over half of one.
class EstimatedFontMetrics final : public FontMetrics {
public:
    float advance(char32_t glyph, int fontSize) const override {
        bool wide = glyph >= 0x1100 && glyph != 0x20;
        return static_cast<float>(fontSize) * (wide ? 1.0f : 0.55f);
    }
    float lineHeight(int fontSize) const override { return static_cast<float>(fontSize) * 1.2f; }
};

// Something a platform service shows over the game (a test ad, a consent
// form, a share sheet): it adds its items to the list it is given, which lies
// over the game's frame, and takes the taps that land on it before the game
// sees them.
class Overlay {
public:
    virtual ~Overlay() = default;
    virtual void draw(DisplayList& list) = 0;
    // True when the tap at this canvas point was the overlay's.
    virtual bool tap(float x, float y) = 0;
    // Whether a tap at this point would be the overlay's, asked without tapping.
    virtual bool covers(float x, float y) const = 0;
};

// Draws display lists. present() shows the frame drawn last; the frame stays
// readable (screen capture) between draw() and present().
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void draw(const DisplayList& list) = 0;
    virtual void present() = 0;
    // Pictures the next frames may well show, to be loaded ahead of need;
    // each call replaces the last list.
    virtual void preload(const std::vector<SharedString>& /*pictures*/) {}
};

}  // namespace platform
