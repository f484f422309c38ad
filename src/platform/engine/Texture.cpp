/*
 * Checks, stores and samples texels held in memory as rows of bytes. Public pixel calls run their
 * checks first, throwing TextureError on a refusal, then pass to Texel and StoreTexel, which index
 * the byte array without a bounds check. Coordinates that may fall outside go through Fold on the
 * way. The array stays empty until the first write and is emptied again when the size changes,
 * because its length must agree with the size and format the index is computed from.
 */
#include "platform/engine/Texture.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>

#include "platform/engine/Graphics.h"
#include "platform/maths/Color32.h"

namespace engine {
namespace {

std::string Describe(const Texture& texture) {
    return texture.name.empty() ? std::string("texture") : "texture '" + texture.name + "'";
}

void RequireSize(int width, int height) {
    if (width < 1 || height < 1 || width > Texture::MaxSize || height > Texture::MaxSize) {
        throw TextureError("texture size " + std::to_string(width) + " x " +
                           std::to_string(height) + " refused: each side must be 1 to " +
                           std::to_string(Texture::MaxSize));
    }
}

bool IsFinite(Color color) {
    return std::isfinite(color.r) && std::isfinite(color.g) && std::isfinite(color.b) &&
           std::isfinite(color.a);
}

void RequireColor(Color color, const char* operation) {
    if (!IsFinite(color)) {
        throw TextureError(std::string(operation) + ": a colour channel is not a number");
    }
}

void RequireCoordinates(float u, float v) {
    if (!std::isfinite(u) || !std::isfinite(v)) {
        throw TextureError("texture coordinates must be numbers");
    }
}

// Folds a coordinate into 0..size-1 as the wrap mode reads it.
int Fold(int value, int size, TextureWrapMode mode) {
    switch (mode) {
        case TextureWrapMode::Clamp:
            return std::clamp(value, 0, size - 1);
        case TextureWrapMode::Mirror: {
            // The mirrored pattern repeats every two widths, and the edge texel appears twice in a
            // row. With size 4 the period is 8: value 4 folds to 8 - 1 - 4 = 3, and value -1
            // becomes 7, which folds to 0.
            int period = 2 * size;
            int folded = ((value % period) + period) % period;
            return folded < size ? folded : period - 1 - folded;
        }
        case TextureWrapMode::Repeat:
            break;
    }
    // The remainder of a negative value is negative in C++, so size is added before the second
    // remainder. With size 4, -1 gives -1 + 4 = 3, the last texel.
    return ((value % size) + size) % size;
}

}  // namespace

Texture::Texture(int width, int height, TextureFormat format, bool mipChain) {
    RequireSize(width, height);
    width_ = width;
    height_ = height;
    format_ = format;
    mipChain_ = mipChain;
    // A default-constructed texture keeps this false, so catalogue textures refuse pixel calls.
    isReadable = true;
}

int Texture::mipmapCount() const {
    if (!mipChain_ || !HasTexels()) {
        return 1;
    }
    // One level for each halving of the longer side down to 1: 256 has bit width 9, so nine
    // levels, and 300 also gives nine.
    return std::bit_width(static_cast<unsigned>(std::max(width_, height_)));
}

void Texture::SetCatalogueSize(int width, int height) {
    // Unlike the constructor, this pulls a side outside the range to the nearest limit instead of
    // throwing; 0 is allowed here.
    width_ = std::clamp(width, 0, MaxSize);
    height_ = std::clamp(height, 0, MaxSize);
    texels_.clear();
}

void Texture::RequireTexels(const char* operation) const {
    // Tests the size and not the byte array, which may still be empty on a texture nobody has
    // written to.
    if (!HasTexels()) {
        throw TextureError(std::string(operation) + ": " + Describe(*this) + " has no size");
    }
}

void Texture::RequireReadable(const char* operation) const {
    // Size comes first, so a texture without one is reported as such even when it is also
    // unreadable.
    RequireTexels(operation);
    if (!isReadable) {
        throw TextureError(std::string(operation) + ": " + Describe(*this) + " is not readable");
    }
}

void Texture::RequireInside(int x, int y, int blockWidth, int blockHeight,
                            const char* operation) const {
    // Subtracting the block from the side avoids overflow in x + blockWidth; the earlier tests
    // have already ruled out negative blocks. An empty block may start right at the far edge: x =
    // 4 passes for width 4 and blockWidth 0.
    if (x < 0 || y < 0 || blockWidth < 0 || blockHeight < 0 || x > width_ - blockWidth ||
        y > height_ - blockHeight) {
        throw TextureError(std::string(operation) + ": block at (" + std::to_string(x) + ", " +
                           std::to_string(y) + ") of " + std::to_string(blockWidth) + " x " +
                           std::to_string(blockHeight) + " is outside " + Describe(*this) + " (" +
                           std::to_string(width_) + " x " + std::to_string(height_) + ")");
    }
}

// A write outside the texture is folded back like a read, except that a clamped texture
// refuses it: writing the edge texel instead would change a texel nobody named.
bool Texture::Wrap(int& x, int& y) const {
    bool inside = x >= 0 && y >= 0 && x < width_ && y < height_;
    if (!inside && wrapMode == TextureWrapMode::Clamp) {
        return false;
    }
    // Coordinates already inside come back from Fold unchanged.
    x = Fold(x, width_, wrapMode);
    y = Fold(y, height_, wrapMode);
    return true;
}

void Texture::Allocate() {
    if (texels_.empty()) {
        // Zero bytes read back just as Texel answers for an empty array, so allocating does not
        // change the visible contents.
        texels_.assign(static_cast<std::size_t>(width_) * height_ * channels(), 0);
    }
}

Color Texture::Texel(int x, int y) const {
    if (texels_.empty()) {
        return channels() == 4 ? Color::clear() : Color::black();
    }
    // Rows lie end to end without padding. In a 4-wide RGBA32 texture, texel (1, 2) starts at byte
    // (2 * 4 + 1) * 4 = 36.
    const std::uint8_t* texel = &texels_[(static_cast<std::size_t>(y) * width_ + x) * channels()];
    Color32 bytes(texel[0], texel[1], texel[2], channels() == 4 ? texel[3] : 255);
    return bytes;
}

void Texture::StoreTexel(int x, int y, Color color) {
    Allocate();
    // Colours are kept at one byte a channel, so a value read back may differ slightly from the
    // one written.
    Color32 bytes(color);
    std::uint8_t* texel = &texels_[(static_cast<std::size_t>(y) * width_ + x) * channels()];
    texel[0] = bytes.r;
    texel[1] = bytes.g;
    texel[2] = bytes.b;
    // RGB24 has no fourth byte: writing one would spill into the next texel. The alpha is dropped
    // and reads as 255.
    if (channels() == 4) {
        texel[3] = bytes.a;
    }
}

void Texture::SetPixel(int x, int y, Color color) {
    RequireReadable("SetPixel");
    RequireColor(color, "SetPixel");
    int column = x;
    int row = y;
    if (!Wrap(column, row)) {
        throw TextureError("SetPixel: (" + std::to_string(x) + ", " + std::to_string(y) +
                           ") is outside clamped " + Describe(*this));
    }
    StoreTexel(column, row, color);
}

Color Texture::GetPixel(int x, int y) const {
    RequireReadable("GetPixel");
    // Reads outside are accepted in every wrap mode. On a clamped texture x = -1 reads column 0,
    // where SetPixel would throw.
    int column = Fold(x, width_, wrapMode);
    int row = Fold(y, height_, wrapMode);
    return Texel(column, row);
}

void Texture::SetPixels(const std::vector<Color>& colors) {
    SetPixels(0, 0, width_, height_, colors);
}

std::vector<Color> Texture::GetPixels() const {
    return GetPixels(0, 0, width_, height_);
}

void Texture::SetPixels(int x, int y, int blockWidth, int blockHeight,
                        const std::vector<Color>& colors) {
    RequireReadable("SetPixels");
    RequireInside(x, y, blockWidth, blockHeight, "SetPixels");
    if (colors.size() != static_cast<std::size_t>(blockWidth) * blockHeight) {
        throw TextureError("SetPixels: " + std::to_string(colors.size()) +
                           " colours for a block of " + std::to_string(blockWidth) + " x " +
                           std::to_string(blockHeight));
    }
    // The whole list is checked before the first store, so one bad colour cannot leave a
    // half-written block.
    if (!std::all_of(colors.begin(), colors.end(), IsFinite)) {
        throw TextureError("SetPixels: a colour channel is not a number");
    }
    // Colours are taken left to right, starting with the block's lowest row.
    std::size_t index = 0;
    for (int row = y; row < y + blockHeight; ++row) {
        for (int column = x; column < x + blockWidth; ++column) {
            StoreTexel(column, row, colors[index++]);
        }
    }
}

std::vector<Color> Texture::GetPixels(int x, int y, int blockWidth, int blockHeight) const {
    RequireReadable("GetPixels");
    RequireInside(x, y, blockWidth, blockHeight, "GetPixels");
    std::vector<Color> colors;
    colors.reserve(static_cast<std::size_t>(blockWidth) * blockHeight);
    for (int row = y; row < y + blockHeight; ++row) {
        for (int column = x; column < x + blockWidth; ++column) {
            colors.push_back(Texel(column, row));
        }
    }
    return colors;
}

Color Texture::GetPixelPoint(float u, float v) const {
    RequireReadable("GetPixelPoint");
    RequireCoordinates(u, v);
    return PointTexel(u, v);
}

Color Texture::GetPixelBilinear(float u, float v) const {
    RequireReadable("GetPixelBilinear");
    RequireCoordinates(u, v);
    return BilinearTexel(u, v);
}

Color Texture::Sample(float u, float v) const {
    // Trilinear takes the bilinear path too, as there are no smaller levels in texels_ to blend
    // between.
    return filterMode == FilterMode::Point ? GetPixelPoint(u, v) : GetPixelBilinear(u, v);
}

Color Texture::SampleTexel(float u, float v) const {
    // Skips the readability and coordinate checks that Sample makes, so the caller must pass
    // finite coordinates.
    return filterMode == FilterMode::Point ? PointTexel(u, v) : BilinearTexel(u, v);
}

Color Texture::PointTexel(float u, float v) const {
    // Floor, not a plain cast, keeps negative coordinates in the right texel: with width 4, u =
    // -0.1 gives -0.4 and column -1, which Repeat folds to 3. A cast would give 0.
    int column = static_cast<int>(std::floor(static_cast<double>(u) * width_));
    int row = static_cast<int>(std::floor(static_cast<double>(v) * height_));
    return Texel(Fold(column, width_, wrapMode), Fold(row, height_, wrapMode));
}

Color Texture::BilinearTexel(float u, float v) const {
    // The half-texel shift puts texel centres on whole numbers. With width 4, u = 0.375 gives x =
    // 1, texel 1 alone; u = 0.5 gives 1.5, an even mix of texels 1 and 2.
    double x = static_cast<double>(u) * width_ - 0.5;
    double y = static_cast<double>(v) * height_ - 0.5;
    int x0 = static_cast<int>(std::floor(x));
    int y0 = static_cast<int>(std::floor(y));
    auto fx = static_cast<float>(x - x0);
    auto fy = static_cast<float>(y - y0);
    // Neighbours are folded one by one, so a blend across the border follows the wrap mode: at u =
    // 0 and width 4, Repeat mixes columns 3 and 0.
    auto at = [&](int column, int row) {
        return Texel(Fold(column, width_, wrapMode), Fold(row, height_, wrapMode));
    };
    Color bottom = Color::LerpUnclamped(at(x0, y0), at(x0 + 1, y0), fx);
    Color top = Color::LerpUnclamped(at(x0, y0 + 1), at(x0 + 1, y0 + 1), fx);
    return Color::LerpUnclamped(bottom, top, fy);
}

void Texture::Apply(bool /*updateMipmaps*/, bool makeNoLongerReadable) {
    RequireReadable("Apply");
    CountUpload();
    // The texels themselves stay, so Texel and SampleTexel still work, but another Apply will
    // throw.
    if (makeNoLongerReadable) {
        isReadable = false;
    }
}

void Texture::Reinitialize(int width, int height) {
    Reinitialize(width, height, format_, mipChain_);
}

void Texture::Reinitialize(int width, int height, TextureFormat format, bool mipChain) {
    RequireSize(width, height);
    width_ = width;
    height_ = height;
    format_ = format;
    mipChain_ = mipChain;
    // The old bytes are laid out for the old width and format; the next write allocates afresh.
    // Readability, filter and wrap modes are kept.
    texels_.clear();
}

void Texture::ReadPixels(RectInt source, int destX, int destY, bool /*recalculateMipMaps*/) {
    RequireReadable("ReadPixels");
    const Texture& from = Graphics::ReadSource();
    // Both blocks are checked before any texel is copied. The source needs no readable flag, since
    // its texels are read through Texel.
    from.RequireInside(source.x, source.y, source.width, source.height, "ReadPixels");
    RequireInside(destX, destY, source.width, source.height, "ReadPixels");
    for (int row = 0; row < source.height; ++row) {
        for (int column = 0; column < source.width; ++column) {
            // Going through Color lets the two formats differ: an RGB24 source fills an RGBA32
            // target with full alpha.
            StoreTexel(destX + column, destY + row, from.Texel(source.x + column, source.y + row));
        }
    }
}

}  // namespace engine
