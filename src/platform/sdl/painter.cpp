#include "platform/sdl/painter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/font.h"

namespace platform::sdl {

namespace {

bool sameColor(const Rgba& a, const Rgba& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

bool sameItem(const ImageDraw& a, const ImageDraw& b) {
    return a.picture == b.picture && a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height &&
           a.rotation == b.rotation && sameColor(a.color, b.color) && a.fill == b.fill;
}

bool sameItem(const TextDraw& a, const TextDraw& b) {
    if (a.fontSize != b.fontSize || a.vertices.size() != b.vertices.size()) return false;
    for (std::size_t i = 0; i < a.vertices.size(); ++i) {
        const TextVertex &u = a.vertices[i], &v = b.vertices[i];
        if (u.x != v.x || u.y != v.y || u.r != v.r || u.g != v.g || u.b != v.b || u.a != v.a || u.glyph != v.glyph)
            return false;
    }
    return true;
}

bool sameItem(const SliderDraw& a, const SliderDraw& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height && a.fraction == b.fraction &&
           sameColor(a.color, b.color);
}

Uint8 toByte(float f) { return static_cast<Uint8>(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f); }

void tint(SDL_Texture* texture, const Rgba& c) {
    SDL_SetTextureColorMod(texture, toByte(c.r), toByte(c.g), toByte(c.b));
    SDL_SetTextureAlphaMod(texture, toByte(c.a));
}

SDL_Texture* textureOf(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    return texture;
}

// A magenta frame with a cross: obviously not the picture that was meant.
SDL_Surface* placeholderSurface() {
    constexpr int n = 64;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 255, 60));
    Uint32 line = SDL_MapRGBA(s->format, 255, 0, 255, 255);
    auto* pixels = static_cast<Uint32*>(s->pixels);
    int stride = s->pitch / 4;
    for (int i = 0; i < n; ++i)
        for (int t = -1; t <= 1; ++t) {
            int j = std::clamp(i + t, 0, n - 1), k = std::clamp(n - 1 - i + t, 0, n - 1);
            pixels[i * stride + j] = pixels[i * stride + k] = line;
        }
    for (int i = 0; i < n; ++i)
        for (int e = 0; e < 3; ++e)
            pixels[e * stride + i] = pixels[(n - 1 - e) * stride + i] = pixels[i * stride + e] =
                pixels[i * stride + n - 1 - e] = line;
    return s;
}

SDL_Surface* whiteSurface() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    if (s) SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    return s;
}

bool sameItems(const std::vector<DrawItem>& a, const std::vector<DrawItem>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].index() != b[i].index()) return false;
        bool same = std::visit(
            [&](const auto& item) { return sameItem(item, std::get<std::decay_t<decltype(item)>>(b[i])); }, a[i]);
        if (!same) return false;
    }
    return true;
}

}  // namespace

bool sameDisplayList(const DisplayList& a, const DisplayList& b) {
    return a.fade == b.fade && sameItems(a.items, b.items) && sameItems(a.overlays, b.overlays);
}

Painter::Painter(SDL_Renderer* renderer, std::filesystem::path assets, Font* font, Log& log)
    : renderer_(renderer), assets_(std::move(assets)), font_(font), log_(log) {
    white_ = textureOf(renderer_, whiteSurface());
    placeholder_ = textureOf(renderer_, placeholderSurface());
}

Painter::~Painter() {
    for (auto& [name, texture] : pictures_)
        if (texture) SDL_DestroyTexture(texture);
    for (auto& [key, g] : glyphs_)
        if (g.texture) SDL_DestroyTexture(g.texture);
    if (white_) SDL_DestroyTexture(white_);
    if (placeholder_) SDL_DestroyTexture(placeholder_);
}

SDL_Texture* Painter::picture(const std::string& name) {
    auto [it, added] = pictures_.try_emplace(name, nullptr);
    if (!added) return it->second;
    std::filesystem::path file(name);
    if (file.is_relative()) file = assets_ / file;
    it->second = textureOf(renderer_, IMG_Load(file.c_str()));
    if (!it->second) log_.error("The picture " + name + " cannot be loaded (" + IMG_GetError() + "); a placeholder stands in.");
    return it->second;
}

const Painter::Glyph& Painter::glyph(char32_t c, int pixelSize) {
    auto [it, added] = glyphs_.try_emplace({c, pixelSize});
    if (added && font_) {
        if (SDL_Surface* s = font_->renderGlyph(c, pixelSize)) {
            it->second.width = s->w;
            it->second.height = s->h;
            it->second.texture = textureOf(renderer_, s);
        }
    }
    return it->second;
}

void Painter::paint(const DisplayList& list) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    Letterbox box = Letterbox::fit(w, h);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // Windows wait off the canvas (x = 3000); the bars must not show them.
    SDL_Rect canvas{static_cast<int>(std::lround(box.left)), static_cast<int>(std::lround(box.top)),
                    static_cast<int>(std::lround(kCanvasWidth * box.scale)),
                    static_cast<int>(std::lround(kCanvasHeight * box.scale))};
    SDL_RenderSetClipRect(renderer_, &canvas);
    drawItems(list.items, box);
    if (list.fade > 0) fillRect(0, 0, kCanvasWidth, kCanvasHeight, {0, 0, 0, std::min(list.fade, 1.0f)}, box);
    drawItems(list.overlays, box);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void Painter::drawItems(const std::vector<DrawItem>& items, const Letterbox& box) {
    for (const DrawItem& item : items) {
        if (auto* image = std::get_if<ImageDraw>(&item)) drawImage(*image, box);
        else if (auto* text = std::get_if<TextDraw>(&item)) drawText(*text, box);
        else if (auto* slider = std::get_if<SliderDraw>(&item)) drawSlider(*slider, box);
    }
}

void Painter::fillRect(float x, float y, float width, float height, const Rgba& color, const Letterbox& box) {
    drawTexture(white_, ImageDraw{{}, x, y, width, height, 0, color, 1}, box);
}

void Painter::drawTexture(SDL_Texture* texture, const ImageDraw& image, const Letterbox& box) {
    if (!texture || image.fill <= 0 || image.color.a <= 0) return;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    float fill = std::min(image.fill, 1.0f);
    Point topLeft = box.toPixels(image.x - image.width / 2, image.y + image.height / 2);
    float w = image.width * box.scale, h = image.height * box.scale;
    SDL_Rect source{0, 0, std::max(1, static_cast<int>(std::lround(static_cast<float>(tw) * fill))), th};
    SDL_FRect target{topLeft.x, topLeft.y, w * fill, h};
    // The bar keeps turning about the whole picture's centre, not the drawn part's.
    SDL_FPoint centre{w / 2, h / 2};
    tint(texture, image.color);
    SDL_RenderCopyExF(renderer_, texture, &source, &target, -image.rotation, &centre, SDL_FLIP_NONE);
}

void Painter::drawImage(const ImageDraw& image, const Letterbox& box) {
    if (image.picture.empty()) return drawTexture(white_, image, box);
    SDL_Texture* texture = picture(image.picture);
    drawTexture(texture ? texture : placeholder_, image, box);
}

void Painter::drawText(const TextDraw& text, const Letterbox& box) {
    int pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(text.fontSize) * box.scale)));
    for (std::size_t i = 0; i + 3 < text.vertices.size(); i += 4) {
        const TextVertex& corner = text.vertices[i];
        if (corner.glyph <= U' ' || corner.a == 0) continue;  // spaces, newlines, letters faded out
        const Glyph& g = glyph(corner.glyph, pixelSize);
        if (!g.texture) continue;
        Point topLeft = box.toPixels(corner.x, corner.y);
        Point bottomRight = box.toPixels(text.vertices[i + 2].x, text.vertices[i + 2].y);
        float quadWidth = bottomRight.x - topLeft.x, quadHeight = bottomRight.y - topLeft.y;
        // Centred in its quad: texts laid out with estimated widths still look evenly spaced.
        SDL_FRect target{topLeft.x + (quadWidth - static_cast<float>(g.width)) / 2,
                         topLeft.y + (quadHeight - static_cast<float>(g.height)) / 2,
                         static_cast<float>(g.width), static_cast<float>(g.height)};
        SDL_SetTextureColorMod(g.texture, corner.r, corner.g, corner.b);
        SDL_SetTextureAlphaMod(g.texture, corner.a);
        SDL_RenderCopyF(renderer_, g.texture, nullptr, &target);
    }
}

void Painter::drawSlider(const SliderDraw& s, const Letterbox& box) {
    float track = std::max(s.height / 4, 8.0f);
    float left = s.x - s.width / 2;
    float handleX = left + s.width * std::clamp(s.fraction, 0.0f, 1.0f);
    fillRect(s.x, s.y, s.width, track, {0.35f, 0.35f, 0.35f, s.color.a}, box);
    fillRect((left + handleX) / 2, s.y, handleX - left, track, s.color, box);
    float handle = std::max(s.height * 0.8f, 24.0f);
    fillRect(handleX, s.y, handle, handle, {0.2f, 0.2f, 0.2f, s.color.a}, box);
    fillRect(handleX, s.y, handle * 0.7f, handle * 0.7f, s.color, box);
}

}  // namespace platform::sdl
