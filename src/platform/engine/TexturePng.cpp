/*
 * Turns a texture's texels into tightly packed rows and hands them to libpng, raising TextureError
 * if the file cannot be written. Readability is not required, only a size.
 */
#include <png.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/engine/Texture.h"
#include "platform/maths/Color32.h"

namespace engine {

void Texture::WritePng(const std::string& path) const {
    RequireTexels("WritePng");
    const int channelCount = channels();
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(width_) * height_ * channelCount);
    // PNG rows run from the top; ours from the bottom.
    for (int row = 0; row < height_; ++row) {
        // With height 4, row 0 goes to output row 3.
        std::uint8_t* out =
            &rows[static_cast<std::size_t>(height_ - 1 - row) * width_ * channelCount];
        for (int column = 0; column < width_; ++column) {
            Color32 texel(Texel(column, row));
            std::uint8_t bytes[4] = {texel.r, texel.g, texel.b, texel.a};
            // Copies three bytes for RGB24, leaving the alpha out.
            std::memcpy(out + static_cast<std::size_t>(column) * channelCount, bytes, channelCount);
        }
    }
    png_image image;
    // libpng expects a zeroed structure with its version set.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width_);
    image.height = static_cast<png_uint_32>(height_);
    image.format = channelCount == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    // Stride 0 means rows without padding.
    if (png_image_write_to_file(&image, path.c_str(), 0, rows.data(), 0, nullptr) == 0) {
        // Copied before the image is freed.
        std::string reason = image.message;
        png_image_free(&image);
        throw TextureError("cannot write '" + path + "': " + reason);
    }
}

}  // namespace engine
