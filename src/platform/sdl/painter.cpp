/*
 * Paints display lists through an SDL renderer and tells whether two lists look alike. A paint
 * takes in the pictures decoded so far, skips what a covering picture hides, draws items, fade and
 * overlays in that order, and then trims the pictures to the budget. Pictures, rectangles and
 * sliders end in drawTexture, while letters are gathered from atlas pages and sent by
 * flushLetters. The counter paints_ serves as the clock for eviction, and waitingFor_, filled
 * while painting, is what pictureArrived and drawsNewlyComing consult between paints.
 */
#include "platform/sdl/painter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/asset_file.h"
#include "platform/files.h"
#include "platform/sdl/font.h"

namespace platform::sdl {

namespace {

constexpr int kPageSize = 512;  // glyph atlas pages, in pixels
constexpr int kGlyphGap = 1;    // keeps filtered letters from picking up their neighbours

bool sameColor(const Rgba& a, const Rgba& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

bool sameItem(const ImageDraw& a, const ImageDraw& b) {
    return a.picture == b.picture && a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height &&
           a.rotation == b.rotation && sameColor(a.color, b.color) && a.fill == b.fill;
}

bool sameVertex(const TextVertex& u, const TextVertex& v) {
    return u.x == v.x && u.y == v.y && u.r == v.r && u.g == v.g && u.b == v.b && u.a == v.a && u.glyph == v.glyph;
}

bool sameItem(const TextDraw& a, const TextDraw& b) {
    if (a.fontSize != b.fontSize || a.x != b.x || a.y != b.y) return false;
    // A shared mesh settles the matter without a walk over its vertices; meshes built separately
    // are compared one vertex at a time, and different lengths make them unequal.
    if (a.vertices == b.vertices) return true;
    if (!a.vertices || !b.vertices) return false;
    return std::equal(a.vertices->begin(), a.vertices->end(), b.vertices->begin(), b.vertices->end(), sameVertex);
}

bool sameItem(const SliderDraw& a, const SliderDraw& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height && a.fraction == b.fraction &&
           sameColor(a.color, b.color);
}

// Adding a half rounds to the nearest byte: 0.5 gives 128, and 0.999 already gives 255, which the
// opacity tests below count as fully opaque.
Uint8 toByte(float f) { return static_cast<Uint8>(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f); }

// The modulation stays on the texture, and one texture serves many items, so it is set anew before
// each copy.
void tint(SDL_Texture* texture, const Rgba& c) {
    SDL_SetTextureColorMod(texture, toByte(c.r), toByte(c.g), toByte(c.b));
    SDL_SetTextureAlphaMod(texture, toByte(c.a));
}

// Takes over the surface and frees it whether or not the texture could be made. A null surface
// gives a null texture, so calls can be chained without a check between.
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
    // The pitch counts bytes and the pixels are addressed as 32-bit values, hence the division by
    // four.
    int stride = s->pitch / 4;
    for (int i = 0; i < n; ++i)
        for (int t = -1; t <= 1; ++t) {
            // Both diagonals are three pixels thick. The clamp keeps them inside their row: in row
            // 0, j would start at -1 and k would end at 64.
            int j = std::clamp(i + t, 0, n - 1), k = std::clamp(n - 1 - i + t, 0, n - 1);
            pixels[i * stride + j] = pixels[i * stride + k] = line;
        }
    // The frame is three pixels thick: e steps inwards from all four edges at once.
    for (int i = 0; i < n; ++i)
        for (int e = 0; e < 3; ++e)
            pixels[e * stride + i] = pixels[(n - 1 - e) * stride + i] = pixels[i * stride + e] =
                pixels[i * stride + n - 1 - e] = line;
    return s;
}

// A single pixel is enough, because it is stretched to whatever rectangle is asked for.
SDL_Surface* plainSurface(Uint8 alpha) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    if (s) SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, alpha));
    return s;
}

// The part of the canvas an item of that centre and size covers, in canvases.
float canvasShare(float x, float y, float width, float height) {
    // The overlap of two centred rectangles, negative where they do not meet. A canvas-sized item
    // at x = 540 reaches from 0 to the edge at 540, a share of one half; at x = 3000 the width
    // comes out as 540 - 2460 and counts as 0. Rotation is not taken into account.
    float w = std::min(x + width / 2, kCanvasWidth / 2) - std::max(x - width / 2, -kCanvasWidth / 2);
    float h = std::min(y + height / 2, kCanvasHeight / 2) - std::max(y - height / 2, -kCanvasHeight / 2);
    return w > 0 && h > 0 ? w * h / (kCanvasWidth * kCanvasHeight) : 0;
}

bool sameItems(const std::vector<DrawItem>& a, const std::vector<DrawItem>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The kinds must agree before std::get below, which throws if b holds another alternative.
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

Painter::Painter(SDL_Renderer* renderer, std::filesystem::path assets, Font* font, Log& log, std::size_t pictureBudget,
                 LateFiles* late)
    : renderer_(renderer), assets_(std::move(assets)), font_(font), log_(log), budget_(pictureBudget), late_(late) {
    white_ = textureOf(renderer_, plainSurface(255));
    placeholder_ = textureOf(renderer_, placeholderSurface());
    coming_.texture = textureOf(renderer_, plainSurface(24));
}

// Textures belong to the renderer, so the painter has to go before the renderer does.
Painter::~Painter() {
    for (auto& [name, p] : pictures_)
        if (p.texture) SDL_DestroyTexture(p.texture);
    for (Page& page : pages_) SDL_DestroyTexture(page.texture);
    if (white_) SDL_DestroyTexture(white_);
    if (placeholder_) SDL_DestroyTexture(placeholder_);
    if (coming_.texture) SDL_DestroyTexture(coming_.texture);
    // Pictures decoded but not yet made into textures are still plain surfaces, and whoever takes
    // them from the loader must free them.
    for (auto& [name, decoded] : loader_.takeReady())
        if (decoded.surface) SDL_FreeSurface(decoded.surface);
}

// ---- pictures ------------------------------------------------------------------

std::filesystem::path Painter::file(const std::string& name) const { return assetFile(assets_, name); }

// Turns a decoded picture into an entry of pictures_. A failure is stored as well, with a null
// texture, so that it is logged once and not loaded again at each paint; forgetChanged drops it
// for another try.
Painter::Picture& Painter::keep(const std::string& name, DecodedPicture decoded) {
    Picture& p = pictures_[name];
    p.changed = lastChanged(file(name));
    p.opaque = decoded.opaque;
    // The decoding may finish after preload has been called again, so the flag is taken from the
    // present list rather than from the request that started it.
    p.ahead = std::find(ahead_.begin(), ahead_.end(), name) != ahead_.end();
    if (decoded.surface) {
        // Four bytes a pixel: 1080 x 1920 makes 8,294,400 bytes, so four such pictures fit into
        // the default budget of 33,554,432.
        p.bytes = static_cast<std::size_t>(decoded.surface->w) * static_cast<std::size_t>(decoded.surface->h) * 4;
        // The surface is gone after this call, which is why its size is read before.
        p.texture = textureOf(renderer_, decoded.surface);
        if (!p.texture) decoded.error = SDL_GetError();
    }
    if (p.texture) pictureBytes_ += p.bytes;
    else log_.error("The picture " + name + " cannot be loaded (" + decoded.error + "); a placeholder stands in.");
    return p;
}

Painter::Picture& Painter::picture(const SharedString& name) {
    auto it = pictures_.find(name.str());
    if (it == pictures_.end() && late_ && late_->coming(file(name.str()))) {
        // A picture drawn several times in a frame is noted once.
        if (std::find(waitingFor_.begin(), waitingFor_.end(), name.str()) == waitingFor_.end())
            waitingFor_.push_back(name.str());
        return coming_;
    }
    Picture& p = it != pictures_.end() ? it->second : keep(name.str(), loader_.take(name.str(), file(name.str())));
    // This stamp keeps the picture from being evicted until a later paint has gone by without it.
    p.drawn = paints_;
    return p;
}

void Painter::preload(const std::vector<SharedString>& pictures) {
    // Clearing the old marks first lets pictures from the previous call be evicted again.
    for (auto& [name, p] : pictures_) p.ahead = false;
    ahead_.clear();
    std::vector<std::pair<std::string, std::filesystem::path>> missing;
    for (const SharedString& name : pictures) {
        // The name is noted even when the picture is not held yet, so that keep can mark it once
        // it is decoded. A file still on its way is left out of the list to decode.
        ahead_.push_back(name.str());
        if (auto it = pictures_.find(name.str()); it != pictures_.end()) it->second.ahead = true;
        else if (!late_ || !late_->coming(file(name.str()))) missing.emplace_back(name.str(), file(name.str()));
    }
    loader_.ahead(std::move(missing));
}

bool Painter::pictureArrived() {
    // late_ needs no check here: names get into waitingFor_ only when it is set.
    return std::any_of(waitingFor_.begin(), waitingFor_.end(),
                       [&](const std::string& name) { return !late_->coming(file(name)); });
}

bool Painter::drawsNewlyComing(const DisplayList& list) {
    if (!late_) return false;
    auto newlyComing = [&](const DrawItem& item) {
        const auto* image = std::get_if<ImageDraw>(&item);
        // Plain rectangles have no file, and a picture already held, even one that failed to load,
        // is not waited for.
        if (!image || image->picture.empty() || pictures_.count(image->picture.str())) return false;
        const std::string& name = image->picture.str();
        return std::find(waitingFor_.begin(), waitingFor_.end(), name) == waitingFor_.end() &&
               late_->coming(file(name));
    };
    return std::any_of(list.items.begin(), list.items.end(), newlyComing) ||
           std::any_of(list.overlays.begin(), list.overlays.end(), newlyComing);
}

void Painter::settle() {
    // The budget is applied after all finished pictures are in, so one pass of eviction sees them
    // together.
    for (auto& [name, decoded] : loader_.takeReady()) keep(name, decoded);
    keepWithinBudget();
}

// Least recently drawn first; never what the last paint drew or what was asked for ahead.
void Painter::keepWithinBudget() {
    while (pictureBytes_ > budget_) {
        auto oldest = pictures_.end();
        // Entries without a texture are passed over: they hold no bytes, and dropping them would
        // only cause another load and another log line. A picture of the last paint has drawn
        // equal to paints_ and so fails the test.
        for (auto it = pictures_.begin(); it != pictures_.end(); ++it)
            if (it->second.texture && !it->second.ahead && it->second.drawn < paints_ &&
                (oldest == pictures_.end() || it->second.drawn < oldest->second.drawn))
                oldest = it;
        // What remains is in sight or asked for ahead, so the total is left above the budget
        // instead of looping without end.
        if (oldest == pictures_.end()) return;
        SDL_DestroyTexture(oldest->second.texture);
        pictureBytes_ -= oldest->second.bytes;
        pictures_.erase(oldest);
    }
}

void Painter::forgetChanged() {
    std::erase_if(pictures_, [&](const auto& entry) {
        const Picture& p = entry.second;
        // Any difference in the file's time counts, an older one too. Entries without a texture
        // fall through and are dropped whatever their file says.
        if (p.texture && lastChanged(file(entry.first)) == p.changed) return false;
        if (p.texture) SDL_DestroyTexture(p.texture);
        pictureBytes_ -= p.texture ? p.bytes : 0;
        return true;
    });
}

// ---- glyphs --------------------------------------------------------------------

// Rows of glyphs on pages; a glyph larger than a page gets a page of its own.
Painter::Glyph Painter::place(SDL_Surface* s) {
    int w = s->w + kGlyphGap, h = s->h + kGlyphGap;
    Page* page = pages_.empty() ? nullptr : &pages_.back();
    // With a page of 512, glyphs 40 pixels wide take 41 each: twelve reach x = 492, and the
    // thirteenth would end at 533, so it starts a new row below the tallest glyph of this one.
    if (page && page->x + w > page->size) {
        page->x = 0;
        page->y += page->rowHeight;
        page->rowHeight = 0;
    }
    if (!page || page->y + h > page->size) {
        // The gap counts in the size, so a glyph 600 pixels wide gets a page of 601.
        int size = std::max({kPageSize, w, h});
        SDL_Texture* texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size, size);
        if (!texture) return {};
        // A new texture's contents are undefined, and filtering at a glyph's edge could read the
        // gaps, so the page starts out transparent.
        std::vector<Uint32> clear(static_cast<std::size_t>(size) * static_cast<std::size_t>(size), 0);
        SDL_UpdateTexture(texture, nullptr, clear.data(), size * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        pages_.push_back({texture, size});
        // Adding a page may move the vector's elements, so the pointer is taken afresh. Glyphs
        // hold the texture rather than the Page for the same reason.
        page = &pages_.back();
    }
    auto at = [&](int x, int y) {
        return SDL_FPoint{static_cast<float>(x) / static_cast<float>(page->size),
                          static_cast<float>(y) / static_cast<float>(page->size)};
    };
    // The corners leave out the gap, which belongs to the space reserved but not to the letter
    // drawn.
    Glyph g{page->texture, s->w, s->h, at(page->x, page->y), at(page->x + s->w, page->y + s->h)};
    SDL_Rect area{page->x, page->y, s->w, s->h};
    // The pixels are brought into the page's own format, because SDL_UpdateTexture copies them
    // without converting.
    if (SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0)) {
        SDL_UpdateTexture(page->texture, &area, argb->pixels, argb->pitch);
        SDL_FreeSurface(argb);
    }
    page->x += w;
    page->rowHeight = std::max(page->rowHeight, h);
    return g;
}

const Painter::Glyph& Painter::glyph(char32_t c, int pixelSize) {
    // A glyph without a picture stays as an empty entry with a null page, so the font is asked
    // once per letter and size. Entries and pages are kept until the painter goes, and a map keeps
    // the returned reference valid while others are added.
    auto [it, added] = glyphs_.try_emplace({c, pixelSize});
    if (added && font_)
        if (SDL_Surface* s = font_->renderGlyph(c, pixelSize)) {
            it->second = place(s);
            SDL_FreeSurface(s);
        }
    return it->second;
}

// ---- painting ------------------------------------------------------------------

bool Painter::coversCanvas(const ImageDraw& image) {
    // A turned, partly filled or translucent image may leave something under it visible, so it
    // does not count.
    if (image.rotation != 0 || image.fill < 1 || toByte(image.color.a) < 255) return false;
    if (image.x - image.width / 2 > -kCanvasWidth / 2 || image.x + image.width / 2 < kCanvasWidth / 2 ||
        image.y - image.height / 2 > -kCanvasHeight / 2 || image.y + image.height / 2 < kCanvasHeight / 2)
        return false;
    if (image.picture.empty()) return true;
    // Asking for opacity loads the picture if need be and marks it as drawn in this paint, so this
    // test belongs inside a paint. A picture that failed to load does not cover, as its
    // placeholder is partly transparent.
    Picture& p = picture(image.picture);
    return p.texture && p.opaque;
}

// The topmost item that hides everything before it.
std::size_t Painter::firstShown(const DisplayList& list) {
    // The search runs from the top down, and the decrement inside the condition lets the unsigned
    // index stop after 0. With no covering image the result is 0, and the whole list is drawn.
    for (std::size_t i = list.items.size(); i-- > 0;)
        if (auto* image = std::get_if<ImageDraw>(&list.items[i]); image && coversCanvas(*image)) return i;
    return 0;
}

void Painter::paint(const DisplayList& list) {
    // Counting up first makes the previous frame's pictures evictable, while those drawn from here
    // on carry the new number.
    ++paints_;
    stats_ = {};
    // This has to come before firstShown, which may already note pictures on their way.
    waitingFor_.clear();
    for (auto& [name, decoded] : loader_.takeReady()) keep(name, decoded);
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
    for (std::size_t i = firstShown(list); i < list.items.size(); ++i) {
        const DrawItem& item = list.items[i];
        ++stats_.items;
        if (auto* image = std::get_if<ImageDraw>(&item)) drawImage(*image, box);
        else if (auto* text = std::get_if<TextDraw>(&item)) drawText(*text, box);
        else if (auto* slider = std::get_if<SliderDraw>(&item)) drawSlider(*slider, box);
    }
    // The fade is a black rectangle over the items but under the overlays, so what the device
    // draws stays at full brightness.
    if (list.fade > 0) fillRect(0, 0, kCanvasWidth, kCanvasHeight, {0, 0, 0, std::min(list.fade, 1.0f)}, box);
    drawItems(list.overlays, box);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Trimming comes last, when everything this frame shows has its stamp and is exempt.
    keepWithinBudget();
}

// What the device draws over the game: on top of everything, never hidden.
void Painter::drawItems(const std::vector<DrawItem>& items, const Letterbox& box) {
    for (const DrawItem& item : items) {
        if (auto* image = std::get_if<ImageDraw>(&item)) drawImage(*image, box);
        else if (auto* text = std::get_if<TextDraw>(&item)) drawText(*text, box);
        else if (auto* slider = std::get_if<SliderDraw>(&item)) drawSlider(*slider, box);
    }
}

void Painter::fillRect(float x, float y, float width, float height, const Rgba& color, const Letterbox& box) {
    // White multiplied by a colour gives that colour, so a rectangle is an image without a picture
    // name.
    drawTexture(white_, true, ImageDraw{{}, x, y, width, height, 0, color, 1}, box);
}

void Painter::drawTexture(SDL_Texture* texture, bool opaque, const ImageDraw& image, const Letterbox& box) {
    if (!texture || image.fill <= 0 || image.color.a <= 0) return;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    float fill = std::min(image.fill, 1.0f);
    Point topLeft = box.toPixels(image.x - image.width / 2, image.y + image.height / 2);
    float w = image.width * box.scale, h = image.height * box.scale;
    // A fill of 0.25 takes the left 50 of 200 texels, and the target shrinks by the same share, so
    // the picture is cropped and not squeezed. At least one texel is taken, which the 1 x 1 white
    // texture needs at small fills.
    SDL_Rect source{0, 0, std::max(1, static_cast<int>(std::lround(static_cast<float>(tw) * fill))), th};
    SDL_FRect target{topLeft.x, topLeft.y, w * fill, h};
    // The bar keeps turning about the whole picture's centre, not the drawn part's.
    SDL_FPoint centre{w / 2, h / 2};
    tint(texture, image.color);
    // The mode is set at every draw because the same texture may be opaque for one item and faded
    // for the next.
    SDL_SetTextureBlendMode(texture, opaque && toByte(image.color.a) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // SDL turns clockwise for positive angles, so the sign is reversed for the canvas, where y
    // points up.
    SDL_RenderCopyExF(renderer_, texture, &source, &target, -image.rotation, &centre, SDL_FLIP_NONE);
    ++stats_.calls;
    // The centre moves to that of the part drawn: at x = 0, width 200 and fill 0.25, the part runs
    // from -100 to -50, and 0 - 200 * 0.75 / 2 = -75.
    stats_.pictureArea +=
        canvasShare(image.x - image.width * (1 - fill) / 2, image.y, image.width * fill, image.height);
}

void Painter::drawImage(const ImageDraw& image, const Letterbox& box) {
    if (image.picture.empty()) return drawTexture(white_, true, image, box);
    const Picture& p = picture(image.picture);
    if (p.texture) drawTexture(p.texture, p.opaque, image, box);
    else drawTexture(placeholder_, false, image, box);
}

// Each letter is centred in its quad, so that texts laid out with estimated
// widths still look evenly spaced; letters on one atlas page go in one call.
void Painter::drawText(const TextDraw& text, const Letterbox& box) {
    if (!text.vertices) return;
    const TextMesh& mesh = *text.vertices;
    // Glyphs are made at the size they take on screen: font size 40 at scale 0.5 uses 20-pixel
    // glyphs, so another window size brings new atlas entries.
    int pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(text.fontSize) * box.scale)));
    SDL_Texture* page = nullptr;
    // Four vertices make a letter, with the first at the top left and the third opposite; an
    // incomplete group at the end is ignored.
    for (std::size_t i = 0; i + 3 < mesh.size(); i += 4) {
        const TextVertex& corner = mesh[i];
        if (corner.glyph <= U' ' || corner.a == 0) continue;  // spaces, newlines, letters faded out
        const Glyph& g = glyph(corner.glyph, pixelSize);
        if (!g.page) continue;
        // One geometry call takes one texture, so the letters gathered so far go out before those
        // of another page are added.
        if (page && g.page != page) flushLetters(page);
        page = g.page;
        Point topLeft = box.toPixels(text.x + corner.x, text.y + corner.y);
        Point bottomRight = box.toPixels(text.x + mesh[i + 2].x, text.y + mesh[i + 2].y);
        // On whole pixels, so that the atlas is sampled one texel to one pixel.
        float left = std::round(topLeft.x + (bottomRight.x - topLeft.x - static_cast<float>(g.width)) / 2);
        float top = std::round(topLeft.y + (bottomRight.y - topLeft.y - static_cast<float>(g.height)) / 2);
        float right = left + static_cast<float>(g.width), bottom = top + static_cast<float>(g.height);
        // The first corner's colour serves for the whole letter.
        SDL_Color color{corner.r, corner.g, corner.b, corner.a};
        int first = static_cast<int>(letterVertices_.size());
        letterVertices_.push_back({{left, top}, color, g.from});
        letterVertices_.push_back({{right, top}, color, {g.to.x, g.from.y}});
        letterVertices_.push_back({{right, bottom}, color, g.to});
        letterVertices_.push_back({{left, bottom}, color, {g.from.x, g.to.y}});
        // Two triangles share the diagonal from top left to bottom right. The offset is needed
        // because indices count from the start of the batch.
        for (int k : {0, 1, 2, 0, 2, 3}) letterIndices_.push_back(first + k);
        ++stats_.letters;
    }
    if (page) flushLetters(page);
}

void Painter::flushLetters(SDL_Texture* page) {
    SDL_RenderGeometry(renderer_, page, letterVertices_.data(), static_cast<int>(letterVertices_.size()),
                       letterIndices_.data(), static_cast<int>(letterIndices_.size()));
    ++stats_.calls;
    // Clearing keeps the memory, so later texts can reuse it, and the next batch's indices start
    // from 0 again.
    letterVertices_.clear();
    letterIndices_.clear();
}

void Painter::drawSlider(const SliderDraw& s, const Letterbox& box) {
    float track = std::max(s.height / 4, 8.0f);
    float left = s.x - s.width / 2;
    float handleX = left + s.width * std::clamp(s.fraction, 0.0f, 1.0f);
    fillRect(s.x, s.y, s.width, track, {0.35f, 0.35f, 0.35f, s.color.a}, box);
    // The filled part runs from the left end to the handle: at x = 0, width 400 and fraction 0.25
    // the handle stands at -100, so the bar is 100 wide and centred at -150.
    fillRect((left + handleX) / 2, s.y, handleX - left, track, s.color, box);
    // The handle is a dark square with a smaller one in the slider's colour on it: a height of 40
    // gives 32 and 22.4, and the minimum of 24 keeps it visible on flat sliders.
    float handle = std::max(s.height * 0.8f, 24.0f);
    fillRect(handleX, s.y, handle, handle, {0.2f, 0.2f, 0.2f, s.color.a}, box);
    fillRect(handleX, s.y, handle * 0.7f, handle * 0.7f, s.color, box);
}

}  // namespace platform::sdl
