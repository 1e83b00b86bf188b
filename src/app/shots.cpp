/*
 * Renders a room through a software canvas and saves each view, each close-up and one numbered
 * contact sheet as PNG files. runShots builds the Shooter, which opens the room, slides the two
 * panel strips from picture to picture, advances the world a frame and captures the canvas. Each
 * captured frame goes to ShotWriter, which encodes it on another thread, while views are also
 * shrunk and pasted into a sheet held in memory. The views have to be shot before the contact
 * sheet is written, since they fill that sheet. A failed write comes back as false or as an image
 * with no pixels and ends the run with status 1.
 */
#include "app/shots.h"

#include <SDL.h>

#include <algorithm>
#include <deque>
#include <future>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include "app/room_state.h"
#include "app/session.h"
#include "app/stderr_log.h"
#include "engine/world.h"
#include "game/views.h"
#include "platform/headless/headless_platform.h"
#include "platform/sdl/font.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/screens.h"
#include "platform/sdl/sdl_libraries.h"

namespace app {

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The contact sheet: 15 x 14 thumbnails of the views, a number under each,
// on a sheet of the canvas's shape drawn at twice its size.
constexpr int kColumns = 15, kRows = 14, kSheetScale = 2;
using platform::sdl::kCanvasHeight;
using platform::sdl::kCanvasWidth;
// The grid has 15 x 14 = 210 cells, filled row by row, so a larger number of views needs more
// columns or rows here.
constexpr float kCellWidth = kCanvasWidth / kColumns, kCellHeight = kCanvasHeight / kRows;
// The 8 units taken off the cell leave 4 free on each side of a thumbnail; shootViews adds that 4
// when it places one.
constexpr float kThumbWidth = kCellWidth - 8, kThumbHeight = kThumbWidth * 16 / 9, kLabelSize = 18;

// Pads with zeros to three digits, so 7 becomes 007 and files sort in view order. The min keeps
// the unsigned subtraction from wrapping when a number has more than three digits; such a number
// is left as it is.
std::string threeDigits(int n) {
    std::string s = std::to_string(n);
    return std::string(3 - std::min<std::size_t>(3, s.size()), '0') + s;
}

// An area-averaged copy of a frame at a smaller size.
platform::RgbImage shrink(const platform::RgbImage& from, int width, int height) {
    platform::RgbImage to{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 3))};
    for (int y = 0; y < height; ++y) {
        // Each target row averages the source rows from y0 up to but not including y1. Shrinking
        // 10 rows to 4 gives 0-1, 2-4, 5-6 and 7-9, with no gap or overlap. The max keeps at least
        // one row in the range, so count cannot be zero in the division below.
        int y0 = y * from.height / height, y1 = std::max(y0 + 1, (y + 1) * from.height / height);
        for (int x = 0; x < width; ++x) {
            int x0 = x * from.width / width, x1 = std::max(x0 + 1, (x + 1) * from.width / width);
            unsigned sum[3] = {0, 0, 0}, count = 0;
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx, ++count)
                    for (int c = 0; c < 3; ++c)
                        sum[c] += from.pixels[static_cast<std::size_t>((sy * from.width + sx) * 3 + c)];
            for (int c = 0; c < 3; ++c)
                to.pixels[static_cast<std::size_t>((y * width + x) * 3 + c)] =
                    static_cast<std::uint8_t>(sum[c] / count);
        }
    }
    return to;
}

// Copies whole rows with no clipping, so the thumbnail must fit inside the sheet at left, top.
// Both are in pixels from the top left corner, three bytes a pixel.
void paste(platform::RgbImage& sheet, const platform::RgbImage& thumb, int left, int top) {
    for (int y = 0; y < thumb.height; ++y)
        std::copy_n(thumb.pixels.begin() + y * thumb.width * 3, thumb.width * 3,
                    sheet.pixels.begin() + ((top + y) * sheet.width + left) * 3);
}

// The number of a thumbnail as a text of one quad a digit, centred under it.
platform::TextDraw label(int view, float centreX, float baseline) {
    std::string digits = std::to_string(view);
    // A digit advances 18 x 0.6 = 10.8 units, so a three-digit number is 32.4 wide and starts 16.2
    // left of the centre.
    float advance = kLabelSize * 0.6f, left = centreX - advance * static_cast<float>(digits.size()) / 2;
    auto mesh = std::make_shared<platform::TextMesh>();
    for (char c : digits) {
        // Y grows upwards here: the quad reaches 18 units above the baseline and 3.6 below it.
        float top = baseline + kLabelSize, bottom = baseline - kLabelSize * 0.2f, right = left + advance;
        for (auto [x, y] : {std::pair{left, top}, {right, top}, {right, bottom}, {left, bottom}})
            mesh->push_back({x, y, 240, 232, 210, 255, static_cast<char32_t>(c)});
        left = right;
    }
    return platform::TextDraw{std::move(mesh), 0, 0, static_cast<int>(kLabelSize)};
}

// Used for both the headless device and the font, so that the texts and the font they are drawn
// with follow the same language.
platform::Language shotLanguage(const Options& options) {
    return platform::languageFromLocale(options.lang.empty() ? "en" : options.lang);
}

// Encodes and writes the shots on threads of their own, a few at a time:
// PNG compression is most of the time the shots take, and each picture's
// needs nothing of the others. The first file that cannot be written is
// named once.
class ShotWriter {
public:
    // hardware_concurrency may return 0 when the count is unknown; the clamp turns that into one
    // write at a time and stops at eight.
    explicit ShotWriter(platform::Screen& screen)
        : screen_(screen), inFlight_(std::clamp(std::thread::hardware_concurrency(), 1u, 8u)) {}
    // The tasks use this object and its screen, so they must have ended before either goes away.
    ~ShotWriter() { finish(); }

    // False once a write has failed.
    bool write(std::filesystem::path file, platform::RgbImage image) {
        // At the limit this waits for the oldest write, which also bounds how many full-size
        // images are held in memory at once.
        if (pending_.size() >= inFlight_) collect();
        pending_.push_back(std::async(std::launch::async, [this, file = std::move(file), image = std::move(image)] {
            bool written = screen_.writeFile(file, screen_.encodePng(image));
            SDL_TLSCleanup();  // what SDL kept for this thread (its error text)
            // An empty string stands for success, so the result carries both the outcome and the
            // name to report.
            return written ? std::string() : file.string();
        }));
        // Tells only of failures collected so far. A write still running can fail later, and
        // finish is what gives the final answer.
        return failed_.empty();
    }
    // Waits for every write; false if one failed.
    bool finish() {
        while (!pending_.empty()) collect();
        return failed_.empty();
    }

private:
    // Needs at least one pending write. It blocks until the oldest is done, so failures are
    // noticed in the order the writes were started, not the order they ended.
    void collect() {
        std::string failed = pending_.front().get();
        pending_.pop_front();
        if (failed.empty() || !failed_.empty()) return;
        failed_ = failed;
        std::cerr << "kelo shots: " << failed << " cannot be written.\n";
    }

    platform::Screen& screen_;
    std::size_t inFlight_;
    std::deque<std::future<std::string>> pending_;
    std::string failed_;
};

class Shooter {
public:
    // The headless platform supplies the services, except that screen and renderer are replaced by
    // the software canvas so there is something to capture. The world is built last, in the body,
    // because it takes the services after these changes.
    Shooter(const Options& options, platform::sdl::Font* font)
        : scenes_(openScenes(options)),
          canvas_(assetsFolder(options), font, pictureProblems_),
          font_(font),
          folder_(options.shotsDir) {
        platform_.device.language = shotLanguage(options);
        platform::Services services = platform_.services();
        services.screen = &canvas_;
        services.renderer = &canvas_;
        // Without a font the headless platform's own font service stays in place.
        if (font) services.fonts = font;
        world_.emplace(services, scenes_.get());
    }

    // The room in the asked state, settled for a few frames.
    void openRoom(const RoomState& state) {
        // The app:: prefix is needed, as the plain name would find this member function instead.
        app::openRoom(*world_, state);
        for (int i = 0; i < 3; ++i) world_->frame(i == 0 ? 0 : kFrame);
        rooms_ = strip("Canvas/PanelRooms");
        items_ = strip("Canvas/PanelItems");
        // Remembered before a close-up moves the strip, so that shootCloseUps can put it back.
        closedItems_ = items_->localPosition();
    }

    bool shootViews() {
        sheet_ = {static_cast<int>(kCanvasWidth) * kSheetScale, static_cast<int>(kCanvasHeight) * kSheetScale, {}};
        // Fills the sheet with a dark grey, which shows between the thumbnails.
        sheet_.pixels.assign(static_cast<std::size_t>(sheet_.width * sheet_.height * 3), 24);
        for (int n = 1; n <= game::views::kViews; ++n) {
            rooms_->setLocalPosition({game::views::viewX(n), 0, 0});
            platform::RgbImage frame = shoot("view" + threeDigits(n) + ".png");
            if (frame.pixels.empty()) return false;
            // Views count from 1 and cells from 0: view 17 gives 16, so column 1 and row 1, the
            // second cell of the second row.
            int column = (n - 1) % kColumns, row = (n - 1) / kColumns;
            paste(sheet_,
                  shrink(frame, static_cast<int>(kThumbWidth) * kSheetScale,
                         static_cast<int>(kThumbHeight) * kSheetScale),
                  static_cast<int>((static_cast<float>(column) * kCellWidth + 4) * kSheetScale),
                  static_cast<int>((static_cast<float>(row) * kCellHeight + 2) * kSheetScale));
        }
        return true;
    }

    bool shootCloseUps() {
        for (int a = 1; a <= 10; ++a)
            for (int b = 1; b <= game::views::kItemViewCounts[a - 1]; ++b) {
                // The room strip stays at the last view meanwhile; only the item strip moves.
                items_->setLocalPosition({game::views::itemViewX(a, b), 0, 0});
                if (shoot("item" + std::to_string(a) + "_" + std::to_string(b) + ".png").pixels.empty()) return false;
            }
        items_->setLocalPosition(closedItems_);
        return true;
    }

    // The sheet of thumbnails, with the numbers drawn over it by the game's own painter.
    bool writeContactSheet() {
        // The same file serves twice: first it holds the bare thumbnails, which the second canvas
        // loads as a picture, then the numbered sheet replaces it.
        auto raw = folder_ / "contact.png";
        if (!writer_.write(raw, sheet_) || !writer_.finish()) return false;  // the sheet is drawn from that file
        // The shots folder takes the place of the assets folder here, which is why the picture is
        // named by its file name alone.
        platform::sdl::SoftwareCanvas sheetCanvas(folder_, font_, pictureProblems_, sheet_.width, sheet_.height);
        platform::DisplayList list;
        platform::ImageDraw thumbnails;
        thumbnails.picture = raw.filename().string();
        thumbnails.width = kCanvasWidth;
        thumbnails.height = kCanvasHeight;
        list.items.emplace_back(std::move(thumbnails));
        for (int n = 1; n <= game::views::kViews; ++n) {
            int column = (n - 1) % kColumns, row = (n - 1) / kColumns;
            // Canvas coordinates have their origin in the middle, unlike the pixel positions paste
            // takes, so the left edge is minus half the width and the top is plus half the height.
            float centreX = -kCanvasWidth / 2 + (static_cast<float>(column) + 0.5f) * kCellWidth;
            float top = kCanvasHeight / 2 - static_cast<float>(row) * kCellHeight;
            // The 2 matches the gap shootViews leaves above a thumbnail. With the label size and 1
            // more taken off, the tops of the digits lie one unit below the picture.
            list.items.emplace_back(label(n, centreX, top - 2 - kThumbHeight - kLabelSize - 1));
        }
        sheetCanvas.draw(list);
        return writer_.write(raw, sheetCanvas.capture()) && writer_.finish();
    }

    // Pictures that could not be loaded, each named once on stderr as it was drawn.
    std::size_t missingPictures() const { return pictureProblems_.errors(); }

private:
    engine::GameObject* strip(const char* path) {
        engine::GameObject* o = world_->findPath(path);
        if (!o) throw std::runtime_error(std::string("the room scene has no ") + path + ".");
        return o;
    }

    // The frame has to run after the strip was moved, or the capture would still show the previous
    // position. The writer gets a copy, since the caller may need the pixels for a thumbnail.
    platform::RgbImage shoot(const std::string& name) {
        world_->frame(kFrame);
        platform::RgbImage frame = canvas_.capture();
        if (!writer_.write(folder_ / name, frame)) return {};
        return frame;
    }

    platform::HeadlessPlatform platform_;
    StderrLog pictureProblems_{"kelo shots"};
    std::unique_ptr<engine::SceneLibrary> scenes_;
    platform::sdl::SoftwareCanvas canvas_;
    // Declared after canvas_ and so destroyed before it: writes still running finish while the
    // canvas they encode with exists.
    ShotWriter writer_{canvas_};
    platform::sdl::Font* font_;
    std::filesystem::path folder_;
    std::optional<engine::World> world_;
    engine::GameObject* rooms_ = nullptr;
    engine::GameObject* items_ = nullptr;
    engine::Vec3 closedItems_;
    platform::RgbImage sheet_;
};

}  // namespace

int runShots(const Options& options) {
    std::error_code ec;
    std::filesystem::create_directories(options.shotsDir, ec);
    if (ec) {
        std::cerr << "kelo shots: the folder " << options.shotsDir.string() << " cannot be made: " << ec.message()
                  << ".\n";
        return 1;
    }
    // Declared before the font and the shooter, so the libraries are released after both.
    platform::sdl::SdlLibraries libraries(0);
    StderrLog log("kelo shots");
    std::unique_ptr<platform::sdl::Font> font = platform::sdl::openGameFont(shotLanguage(options), log);
    Shooter shooter(options, font.get());
    try {
        shooter.openRoom(options.room.value_or(RoomState{}));
    } catch (const std::exception& e) {
        std::cerr << "kelo shots: " << e.what() << "\n";
        return 1;
    }
    // The order matters, and the first failure skips the rest. The file at fault has already been
    // named by the writer.
    if (!shooter.shootViews() || !shooter.shootCloseUps() || !shooter.writeContactSheet()) return 1;
    // Placeholders in the shots would pass for the pictures under review.
    if (std::size_t missing = shooter.missingPictures()) {
        std::cerr << "kelo shots: " << missing << (missing == 1 ? " picture" : " pictures")
                  << " cannot be loaded; the shots show placeholders in their place.\n";
        return 1;
    }
    // The counts are fixed text and have to be changed by hand if the number of views or close-ups
    // changes.
    std::cout << "kelo shots: 210 views, 41 close-ups and contact.png written to " << options.shotsDir.string()
              << ".\n";
    return 0;
}

}  // namespace app
