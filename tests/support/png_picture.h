// A PNG file read back as RGB pixels, for tests that check what a picture
// shows. The test links libpng.
#pragma once

#include <png.h>

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace kav::test {

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  // The colour of the pixel at (x, y), counted from 0 at the top left.
  std::array<int, 3> At(int x, int y) const {
    const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 3;
    return {rgb[at], rgb[at + 1], rgb[at + 2]};
  }
};

// No picture when the file is missing or no PNG.
inline std::optional<Picture> DecodePng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
  image.format = PNG_FORMAT_RGB;
  Picture picture;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  return picture;
}

}  // namespace kav::test
