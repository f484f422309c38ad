#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/maths/Color.h"
#include "platform/maths/RectInt.h"

namespace engine {

enum class TextureFormat { RGB24, RGBA32 };
enum class FilterMode { Point, Bilinear, Trilinear };
// How a coordinate outside the texture is read: repeated, held at the edge, or mirrored.
enum class TextureWrapMode { Repeat, Clamp, Mirror };

// Bad sizes, coordinates or colours, and reads the texture does not allow. Thrown before
// anything changes, so a refused call leaves the texture as it was.
class TextureError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// An image. Textures loaded from the asset catalogue carry a name and a size only;
// textures made by code keep their texels (one byte a channel, row 0 at the bottom),
// so that painted gradients, samples and read-backs can be checked and written as PNG
// files. Texels are stored on the first write; before it they read as transparent
// black (opaque black without an alpha channel).
class Texture {
public:
    enum class Kind { Texture2D, Cubemap, RenderTexture };

    static constexpr int MaxSize = 16384;

    Texture() = default;
    // A texture with texels; refuses a side below 1 or above MaxSize.
    Texture(int width, int height, TextureFormat format = TextureFormat::RGBA32,
            bool mipChain = true);
    virtual ~Texture() = default;

    std::string name;
    Kind kind = Kind::Texture2D;
    // Code may read and write the texels (textures made by code are readable).
    bool isReadable = false;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }
    // Whether the texture has a chain of smaller levels below the full one.
    bool mipmap() const { return mipChain_; }
    int mipmapCount() const;
    // How many times the texels were sent to the device (Apply, and blits into it).
    int uploadCount() const { return uploads_; }

    void SetPixel(int x, int y, Color color);
    Color GetPixel(int x, int y) const;
    // Every texel, row by row from the bottom.
    void SetPixels(const std::vector<Color>& colors);
    std::vector<Color> GetPixels() const;
    // A block that must lie inside the texture.
    void SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors);
    std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;

    // Sampling by texture coordinate (0..1 across the texture, texel centres at
    // (i + 0.5) / width), outside coordinates by the wrap mode.
    Color GetPixelBilinear(float u, float v) const;
    Color GetPixelPoint(float u, float v) const;
    // By the texture's filter mode.
    Color Sample(float u, float v) const;

    // Sends the texels to the graphics device; a texture made no longer readable
    // refuses reads and writes from code from then on (the device keeps its copy).
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
    // New size (and format), contents cleared; refused sizes change nothing.
    void Reinitialize(int width, int height);
    void Reinitialize(int width, int height, TextureFormat format, bool mipChain);
    void Resize(int width, int height) { Reinitialize(width, height); }
    // The size a catalogue gives for an asset whose texels stay on the device; a
    // negative side counts as unknown (0).
    void SetCatalogueSize(int width, int height);

    // Copies a block of the active render target (the screen when none is active)
    // into this texture with its lower-left corner at (destX, destY). The screen can
    // only be read at the end of a frame, once it is drawn.
    void ReadPixels(RectInt source, int destX, int destY, bool recalculateMipMaps = true);

    // Writes the texels as a PNG file, top row first as images are viewed.
    void WritePng(const std::string& path) const;

protected:
    friend class Graphics;
    // Texel access without the readability check, for the device side (blits,
    // read-backs, pictures); coordinates must be inside.
    Color Texel(int x, int y) const;
    // Sampling by the filter mode, coordinates already checked.
    Color SampleTexel(float u, float v) const;
    void StoreTexel(int x, int y, Color color);
    void CountUpload() { ++uploads_; }
    bool HasTexels() const { return width_ > 0 && height_ > 0; }
    void RequireTexels(const char* operation) const;

private:
    int channels() const { return format_ == TextureFormat::RGBA32 ? 4 : 3; }
    void RequireReadable(const char* operation) const;
    void RequireInside(int x, int y, int blockWidth, int blockHeight, const char* operation) const;
    bool Wrap(int& x, int& y) const;
    Color PointTexel(float u, float v) const;
    Color BilinearTexel(float u, float v) const;
    void Allocate();

    int width_ = 0;
    int height_ = 0;
    TextureFormat format_ = TextureFormat::RGBA32;
    bool mipChain_ = false;
    int uploads_ = 0;
    std::vector<std::uint8_t> texels_;
};
using TexturePtr = std::shared_ptr<Texture>;

// A catalogue texture: a name and a size, no texels.
inline TexturePtr MakeTexture(std::string name, int width = 0, int height = 0,
                              Texture::Kind kind = Texture::Kind::Texture2D) {
    auto texture = std::make_shared<Texture>();
    texture->name = std::move(name);
    texture->kind = kind;
    texture->SetCatalogueSize(width, height);
    return texture;
}

}  // namespace engine
