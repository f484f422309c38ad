/*
 * Exercises textures from single texels up to whole images: reads and writes, wrapping, sampling,
 * resizing, blits, screen reads and PNG files. Most tests start from a ramp whose colours encode
 * their own coordinates, so a misplaced texel shows up as a wrong colour. Refused calls are
 * followed in several tests by a second look at the contents, because a throw must leave the
 * texture as it was. Blits and screen reads also depend on static state: the active render target,
 * the screen size and whether a frame has been drawn.
 */
#include "platform/engine/Texture.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Graphics.h"
#include "platform/engine/Loop.h"
#include "platform/engine/RenderTexture.h"
#include "support/TempDir.h"
#include "support/platform/EngineTest.h"

namespace {

using engine::Color;
using engine::Graphics;
using engine::RectInt;
using engine::RenderTexture;
using engine::Texture;
using engine::TextureError;
using engine::TextureFormat;
using engine::TextureWrapMode;

// Stands for bad input: colours and sampling coordinates that are not finite must be refused.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// One step of a byte channel.
constexpr float kByte = 1.0f / 255.0f;

// Within one byte step on every channel: texels hold bytes.
void ExpectColor(Color actual, Color expected, const char* why = "") {
    // Adds the reason to the failure message of each of the four channel checks below.
    SCOPED_TRACE(why);
    EXPECT_NEAR(actual.r, expected.r, kByte);
    EXPECT_NEAR(actual.g, expected.g, kByte);
    EXPECT_NEAR(actual.b, expected.b, kByte);
    EXPECT_NEAR(actual.a, expected.a, kByte);
}

// A texture whose texel (x, y) holds red x / 10 and green y / 10.
Texture Ramp(int width, int height, TextureFormat format = TextureFormat::RGBA32) {
    // Neighbouring texels differ by 0.1, about 25 byte steps, so the one-step tolerance of
    // ExpectColor cannot confuse them. Keep both sides at 11 or less: past x = 10 the channel
    // would exceed 1 and be clamped, and columns would look alike.
    Texture texture(width, height, format, false);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            texture.SetPixel(x, y, Color(x / 10.0f, y / 10.0f, 0.5f, 1.0f));
        }
    }
    return texture;
}

class TextureTest : public EngineTest {};

TEST_F(TextureTest, PixelsReadBackIncludingTheLastRowAndColumn) {
    Texture texture = Ramp(4, 3);
    ExpectColor(texture.GetPixel(0, 0), Color(0, 0, 0.5f, 1));
    ExpectColor(texture.GetPixel(3, 2), Color(0.3f, 0.2f, 0.5f, 1));
    ExpectColor(texture.GetPixel(3, 0), Color(0.3f, 0, 0.5f, 1));
    std::vector<Color> all = texture.GetPixels();
    ASSERT_EQ(all.size(), 12u);
    // Rows follow one another in the array: width 4 times row 2 plus column 3 is index 11, the
    // last of the 12.
    ExpectColor(all[4 * 2 + 3], Color(0.3f, 0.2f, 0.5f, 1), "rows run from the bottom");
}

TEST_F(TextureTest, TexelsStoreBytesAndFormatsKeepOrDropAlpha) {
    Texture rgba(2, 2, TextureFormat::RGBA32);
    Texture rgb(2, 2, TextureFormat::RGB24);
    // An unwritten RGBA32 texel is transparent, but RGB24 stores no alpha and reads back as
    // opaque, hence black rather than clear.
    ExpectColor(rgba.GetPixel(1, 1), Color::clear(), "unwritten texels");
    ExpectColor(rgb.GetPixel(1, 1), Color::black());
    for (Texture* texture : {&rgba, &rgb}) {
        // Red and green lie outside 0 to 1 and are clamped to 1 and 0. Blue 0.5 is 127.5 byte
        // steps and is expected as 128; alpha 0.25 is 63.75 steps and is expected as 64, or as 1
        // where the format drops it.
        texture->SetPixel(0, 0, Color(1.5f, -0.5f, 0.5f, 0.25f));
    }
    ExpectColor(rgba.GetPixel(0, 0), Color(1, 0, 128 / 255.0f, 64 / 255.0f));
    ExpectColor(rgb.GetPixel(0, 0), Color(1, 0, 128 / 255.0f, 1));
}

TEST_F(TextureTest, OutsideCoordinatesFollowTheWrapMode) {
    struct Case {
        TextureWrapMode mode;
        int x, y;
        int expectX, expectY;
    };
    // On 4 x 3 texels, repeat takes x = 9 to 9 - 8 = 1 and y = -4 to -4 + 6 = 2. Mirror reads the
    // edge texel twice as it turns back, so x = 4 gives 3 and x = 5 gives 2, while y = -2 gives 1.
    const Case cases[] = {
        {TextureWrapMode::Repeat, -1, 3, 3, 0},  // wraps round both ways
        {TextureWrapMode::Repeat, 9, -4, 1, 2},
        {TextureWrapMode::Clamp, -1, 3, 0, 2},  // held at the edge
        {TextureWrapMode::Clamp, 100, -100, 3, 0},
        {TextureWrapMode::Mirror, -1, 3, 0, 2},  // reflected: -1 reads 0, 3 reads 2
        {TextureWrapMode::Mirror, 5, -2, 2, 1},
    };
    for (const Case& c : cases) {
        Texture texture = Ramp(4, 3);
        texture.wrapMode = c.mode;
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " at " + std::to_string(c.x) +
                     ", " + std::to_string(c.y));
        // The expected colour comes from the same texture at an inside coordinate, so the check is
        // about which texel is read, not about its value.
        ExpectColor(texture.GetPixel(c.x, c.y), texture.GetPixel(c.expectX, c.expectY));
    }
}

TEST_F(TextureTest, WritesOutsideWrapOrAreRefusedWhenClamped) {
    Texture texture = Ramp(4, 3);
    // The wrap mode is still the default, which repeats, so x = -1 lands on column 3.
    texture.SetPixel(-1, 0, Color::white());
    ExpectColor(texture.GetPixel(3, 0), Color::white(), "repeat writes the wrapped texel");

    texture.wrapMode = TextureWrapMode::Clamp;
    std::vector<Color> before = texture.GetPixels();
    // Reads outside a clamped texture give the edge texel, but writes throw; otherwise this one
    // would overwrite (3, 0), which is before[3].
    EXPECT_THROW(texture.SetPixel(4, 0, Color::red()), TextureError);
    EXPECT_THROW(texture.SetPixel(0, -1, Color::red()), TextureError);
    EXPECT_EQ(texture.GetPixels().size(), before.size());
    ExpectColor(texture.GetPixel(3, 0), before[3], "the edge texel is untouched");
}

TEST_F(TextureTest, BlocksMustFitAndMatchTheirColourCount) {
    Texture texture = Ramp(4, 3);
    std::vector<Color> block(4, Color::white());
    // The block covers columns 2 to 3 and rows 1 to 2, so it ends exactly at the last texel; (1,
    // 2), just left of it, must keep its ramp colour.
    texture.SetPixels(2, 1, 2, 2, block);
    ExpectColor(texture.GetPixel(3, 2), Color::white());
    ExpectColor(texture.GetPixel(1, 2), Color(0.1f, 0.2f, 0.5f, 1));
    EXPECT_EQ(texture.GetPixels(2, 1, 2, 2).size(), 4u);

    std::vector<Color> before = texture.GetPixels();
    // Columns 3 and 4 are asked for, and the last one is 3.
    EXPECT_THROW(texture.SetPixels(3, 1, 2, 2, block), TextureError) << "past the last column";
    EXPECT_THROW(texture.SetPixels(0, 0, 2, 1, block), TextureError) << "4 colours for 2 texels";
    EXPECT_THROW(texture.GetPixels(-1, 0, 1, 1), TextureError);
    std::vector<Color> poisoned(4, Color::white());
    // The bad number sits in the last colour on purpose: if colours were checked one by one while
    // being written, three white texels would already be in place when the call threw.
    poisoned[3].g = kNaN;
    EXPECT_THROW(texture.SetPixels(0, 0, 2, 2, poisoned), TextureError);
    std::vector<Color> after = texture.GetPixels();
    for (std::size_t i = 0; i < after.size(); ++i) {
        ExpectColor(after[i], before[i]);
    }
}

TEST_F(TextureTest, BadSizesAndNumbersAreRefusedAndChangeNothing) {
    for (auto [width, height] : {std::pair{0, 4}, {4, -1}, {16385, 1}, {1, 20000}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        EXPECT_THROW(Texture(width, height), TextureError);
    }
    // The largest side allowed is 16384; 16385 in the list above is the first one refused.
    EXPECT_NO_THROW(Texture(16384, 1));

    Texture texture = Ramp(4, 3);
    // The size has to be checked before the old texels are given up, or the width and contents
    // below would be lost.
    EXPECT_THROW(texture.Reinitialize(0, 3), TextureError);
    EXPECT_EQ(texture.width(), 4);
    ExpectColor(texture.GetPixel(3, 2), Color(0.3f, 0.2f, 0.5f, 1), "contents kept");
    EXPECT_THROW(texture.SetPixel(0, 0, Color(kNaN, 0, 0, 1)), TextureError);
    ExpectColor(texture.GetPixel(0, 0), Color(0, 0, 0.5f, 1));
    EXPECT_THROW(texture.GetPixelBilinear(kNaN, 0.5f), TextureError);
    EXPECT_THROW(texture.GetPixelPoint(0.5f, std::numeric_limits<float>::infinity()), TextureError);
}

TEST_F(TextureTest, ReinitializeResizesAndClears) {
    Texture texture = Ramp(4, 3);
    // The longer side sets the number of mip levels: halving 8 down to 1 takes four, where height
    // 2 alone would need two.
    texture.Reinitialize(8, 2, TextureFormat::RGB24, true);
    EXPECT_EQ(texture.width(), 8);
    EXPECT_EQ(texture.height(), 2);
    EXPECT_EQ(texture.format(), TextureFormat::RGB24);
    EXPECT_EQ(texture.mipmapCount(), 4) << "8, 4, 2, 1";
    ExpectColor(texture.GetPixel(7, 1), Color::black());
}

TEST_F(TextureTest, SamplingByTextureCoordinate) {
    Texture texture(2, 1, TextureFormat::RGBA32, false);
    texture.wrapMode = TextureWrapMode::Clamp;
    texture.SetPixel(0, 0, Color::black());
    texture.SetPixel(1, 0, Color::white());
    // Texel centres sit at u = 0.25 and 0.75; half-way between them is grey.
    ExpectColor(texture.GetPixelBilinear(0.5f, 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    ExpectColor(texture.GetPixelBilinear(0.25f, 0.5f), Color::black());
    // u = 0 lies half a texel left of the first centre. Clamped, both neighbours are the black
    // texel; with repeat, further down, the left neighbour is the white one and the result is
    // grey.
    ExpectColor(texture.GetPixelBilinear(0.0f, 0.5f), Color::black(), "clamped at the edge");
    // Point sampling takes the texel that contains the coordinate: 0.49 x 2 = 0.98 falls in texel
    // 0, and 0.5 x 2 = 1 starts texel 1.
    ExpectColor(texture.GetPixelPoint(0.49f, 0.5f), Color::black());
    ExpectColor(texture.GetPixelPoint(0.5f, 0.5f), Color::white());

    texture.wrapMode = TextureWrapMode::Repeat;
    ExpectColor(texture.GetPixelBilinear(0.0f, 0.5f), Color(0.5f, 0.5f, 0.5f, 1),
                "repeat blends the last texel with the first");
    texture.filterMode = engine::FilterMode::Point;
    // Sample follows filterMode: 0.6 x 2 = 1.2 picks texel 1, pure white, where bilinear would
    // give a 70% grey.
    ExpectColor(texture.Sample(0.6f, 0.1f), Color::white());
}

TEST_F(TextureTest, ApplyCountsUploadsAndCanEndReadability) {
    Texture texture = Ramp(2, 2);
    texture.Apply();
    texture.Apply();
    EXPECT_EQ(texture.uploadCount(), 2);
    // The second argument gives up access from code for good measure of both directions:
    // afterwards reads and writes throw alike.
    texture.Apply(false, true);
    EXPECT_FALSE(texture.isReadable);
    EXPECT_THROW(texture.GetPixel(0, 0), TextureError);
    EXPECT_THROW(texture.SetPixel(0, 0, Color::white()), TextureError);
}

TEST_F(TextureTest, CatalogueTexturesHaveASizeButCannotBeReadByCode) {
    engine::TexturePtr asset = engine::MakeTexture("Earth", 2048, 1024);
    EXPECT_EQ(asset->width(), 2048);
    EXPECT_THROW(asset->GetPixel(0, 0), TextureError);
    // A negative size does not throw here as it does in the constructor; the texture simply has no
    // size.
    EXPECT_EQ(engine::MakeTexture("unknown", -5, 3)->width(), 0);
}

TEST_F(TextureTest, BlitStretchesBetweenSizes) {
    Texture source(2, 2, TextureFormat::RGBA32, false);
    // Point filtering keeps the four colours pure; bilinear would blend them where the enlarged
    // texels meet.
    source.filterMode = engine::FilterMode::Point;
    source.SetPixels({Color::red(), Color::green(), Color::blue(), Color::white()});
    source.Apply(true, true);  // the device still samples a texture code cannot read

    auto target = RenderTexture::GetTemporary(4, 6);
    Graphics::Blit(source, target.get());
    // Each source texel covers 2 columns and 3 rows of the target, so the colours change between
    // columns 1 and 2 and between rows 2 and 3. The blit counts as the target's one upload.
    EXPECT_EQ(target->uploadCount(), 1);

    // ReadPixels takes its texels from the active render target, so the target must be active
    // before the read.
    RenderTexture::active = target;
    Texture copy(4, 6, TextureFormat::RGBA32, false);
    copy.ReadPixels(RectInt{0, 0, 4, 6}, 0, 0);
    RenderTexture::active = nullptr;
    RenderTexture::ReleaseTemporary(target);

    ExpectColor(copy.GetPixel(0, 0), Color::red());
    ExpectColor(copy.GetPixel(3, 0), Color::green());
    ExpectColor(copy.GetPixel(1, 2), Color::red(), "the lower half of the rows");
    ExpectColor(copy.GetPixel(0, 3), Color::blue());
    ExpectColor(copy.GetPixel(3, 5), Color::white());
}

TEST_F(TextureTest, BlitFromATextureWithoutSizeIsRefused) {
    auto target = RenderTexture::GetTemporary(2, 2);
    EXPECT_THROW(Graphics::Blit(engine::MakeTexture("unsized"), target), TextureError);
    EXPECT_THROW(Graphics::Blit(nullptr, target), TextureError);
    RenderTexture::ReleaseTemporary(target);
}

TEST_F(TextureTest, TemporariesLeftOverAreCountedAndLoggedAtReset) {
    auto kept = RenderTexture::GetTemporary(8, 8, 32);
    auto given = RenderTexture::GetTemporary(8, 8);
    RenderTexture::active = given;
    RenderTexture::ReleaseTemporary(given);
    EXPECT_EQ(RenderTexture::active, nullptr) << "a released target is no longer active";
    EXPECT_EQ(RenderTexture::TemporaryCount(), 1);
    // A second release is logged and ignored, so the count stays at the one texture still kept.
    RenderTexture::ReleaseTemporary(given);
    EXPECT_EQ(log.Count("ReleaseTemporary: the render texture was not borrowed with GetTemporary"),
              1u);
    // A depth of 32 was accepted above, but 12 throws, and the failed call adds nothing to the
    // count of one reported at the reset.
    EXPECT_THROW(RenderTexture::GetTemporary(8, 8, 12), TextureError);
    RenderTexture::ResetStatics();
    EXPECT_EQ(log.Count("1 temporary render texture(s) never released"), 1u);
    EXPECT_EQ(RenderTexture::TemporaryCount(), 0);
}

// Reads the screen from a routine, the way code that samples the drawn frame does.
class ScreenReader : public engine::Component {
public:
    Texture into{3, 3, TextureFormat::RGB24, false};
    bool read = false;

    // The rectangle is taken by value because the routine suspends: its frame keeps the copy,
    // whereas a reference to the caller's temporary would dangle on resuming.
    engine::Routine ReadAtEndOfFrame(RectInt source) {
        co_await engine::EndOfFrame{};
        into.ReadPixels(source, 0, 0);
        into.Apply();
        read = true;
    }
};

TEST_F(TextureTest, TheScreenIsReadOnlyAtTheEndOfAFrame) {
    // The size is set before the screen texture is fetched, which then comes back 40 wide.
    engine::Screen::width = 40;
    engine::Screen::height = 30;
    Texture& screen = Graphics::screen();
    ASSERT_EQ(screen.width(), 40);
    // The rectangle read below starts at (37, 27), so these pixels arrive at (2, 2) and (1, 1); it
    // ends exactly at the screen's last column and row.
    screen.SetPixel(39, 29, Color::red());
    screen.SetPixel(38, 28, Color::green());

    Texture early(3, 3);
    // The rectangle itself is valid, as the later read shows; it is refused because no frame has
    // been drawn yet.
    EXPECT_THROW(early.ReadPixels(RectInt{37, 27, 3, 3}, 0, 0), TextureError);
    EXPECT_FALSE(Graphics::IsFrameDrawn());

    auto* reader = engine::GameObject::Create("Reader")->AddComponent<ScreenReader>();
    reader->StartCoroutine(reader->ReadAtEndOfFrame(RectInt{37, 27, 3, 3}));
    engine::Loop::Step();
    // Without this flag, a routine that never got past its wait would only show up as wrong
    // colours.
    ASSERT_TRUE(reader->read);
    ExpectColor(reader->into.GetPixel(2, 2), Color::red());
    ExpectColor(reader->into.GetPixel(1, 1), Color::green());
    ExpectColor(reader->into.GetPixel(0, 0), Color::black());
    EXPECT_EQ(reader->into.uploadCount(), 1);
}

TEST_F(TextureTest, ReadsOutsideTheSourceAreRefused) {
    engine::Screen::width = 10;
    engine::Screen::height = 10;
    auto target = RenderTexture::GetTemporary(4, 4);
    RenderTexture::active = target;
    Texture into(4, 4);
    // With a target active, its 4 x 4 texels set the bounds: 2 + 3 = 5 is too far, though the same
    // rectangle would fit the 10 x 10 screen.
    EXPECT_THROW(into.ReadPixels(RectInt{2, 2, 3, 3}, 0, 0), TextureError) << "past the target";
    EXPECT_THROW(into.ReadPixels(RectInt{0, 0, 3, 3}, 2, 0), TextureError) << "past the texture";
    RenderTexture::ReleaseTemporary(target);
}

TEST_F(TextureTest, PngFilesHoldTheTexelsTopRowFirst) {
    Texture texture(3, 2, TextureFormat::RGBA32, false);
    texture.SetPixel(0, 0, Color::red());
    texture.SetPixel(2, 1, Color(0, 0, 1, 0.5f));
    testsupport::TempDir dir;
    std::string path = (dir.Path() / "ramp.png").string();
    texture.WritePng(path);

    png_image image;
    // libpng's simplified interface wants the struct zeroed and its version set before the first
    // call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    ASSERT_NE(png_image_begin_read_from_file(&image, path.c_str()), 0) << image.message;
    // The format is chosen after the header is read and before PNG_IMAGE_SIZE, which computes the
    // buffer size from it.
    image.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> bytes(PNG_IMAGE_SIZE(image));
    ASSERT_NE(png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr), 0);
    ASSERT_EQ(image.width, 3u);
    ASSERT_EQ(image.height, 2u);
    // Each row has 3 texels of 4 bytes, and rows count from the top of the file: at(2, 0) is byte
    // 8, which is texel (2, 1).
    auto at = [&](int x, int row) { return &bytes[(row * 3 + x) * 4]; };
    // Texel (0, 0), the bottom-left one, is in the file's last row.
    EXPECT_EQ(std::vector<int>(at(0, 1), at(0, 1) + 4), (std::vector<int>{255, 0, 0, 255}));
    EXPECT_EQ(std::vector<int>(at(2, 0), at(2, 0) + 4), (std::vector<int>{0, 0, 255, 128}));
    EXPECT_EQ(std::vector<int>(at(1, 0), at(1, 0) + 4), (std::vector<int>{0, 0, 0, 0}));

    EXPECT_THROW(texture.WritePng((dir.Path() / "missing" / "x.png").string()), TextureError);
}

}  // namespace
