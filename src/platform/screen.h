#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace platform {

// A picture of the drawn screen: width x height pixels, 3 bytes (R, G, B) each,
// rows from the top.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// Screen capture and files, as the screenshot share needs them.
class Screen {
public:
    virtual ~Screen() = default;
    virtual int pixelWidth() const = 0;
    virtual int pixelHeight() const = 0;
    // Copies the game's frame drawn so far, without what the device draws over
    // it (banners, forms, share sheets); call it at the end of the frame,
    // before present.
    virtual RgbImage capture() = 0;
    virtual std::vector<std::uint8_t> encodePng(const RgbImage& image) = 0;
    // Writes all bytes, replacing any earlier file atomically. False if it failed.
    virtual bool writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) = 0;
};

}  // namespace platform
