/*
 * Tests an ImagingFactory through its public interface: a PNG round trip, an animation, input that
 * must be refused, and exact pixels after scaling down and up. Pixels are 32-bit values with alpha
 * in the top byte and colours already multiplied by it.
 */
#include <base/failure.h>
#include <d2d/d2d.h>

#include <gmock/gmock.h>

namespace {

using base::must;
using testing::Each;
using testing::ElementsAre;

class Imaging : public testing::Test {
protected:
    std::unique_ptr<d2d::ImagingFactory> imaging = must(d2d::create_wic_factory());
};

TEST_F(Imaging, APngKeepsEveryPixelAndItsAlpha) {
    // A PNG stores colours unmultiplied, so 0x80800000 is written as full red at alpha 128, and
    // decoding multiplies it back: (255 * 128 + 127) / 255 is 128.
    const os::Image image{{3, 2}, {0xFFFF0000, 0xFF00FF00, 0xFF123456, 0, 0x80800000, 0x33003333}};
    auto file = must(imaging->encode_png(image));
    EXPECT_THAT(file, testing::StartsWith("\x89PNG"));

    auto decoded = must(imaging->decode(file));
    EXPECT_EQ(decoded.size, image.size);
    EXPECT_EQ(decoded.pixels, image.pixels);
}

TEST_F(Imaging, AnAnimationWithAPaletteGivesItsFirstFrame) {
    // One pixel: red, and then blue.
    auto file =
        must(base::hex_decoded("47494638396101000100800000ff00000000ff"
                               "21f90400320000002c0000000001000100000202440100"
                               "21f90400320000002c00000000010001000002024c01003b"));
    EXPECT_THAT(must(imaging->decode(file)).pixels, ElementsAre(0xFFFF0000));
}

TEST_F(Imaging, RefusesWhatIsNoImage) {
    auto png = must(imaging->encode_png({{1, 1}, {0xFFFFFFFF}}));
    // The last one is a PNG cut off after 20 bytes.
    for (std::string file : {std::string(), std::string("not an image"), png.substr(0, 20)})
        EXPECT_FALSE(imaging->decode(file)) << file.size();

    // One pixel cannot fill two by two.
    EXPECT_FALSE(imaging->encode_png({{2, 2}, {0}}));
    EXPECT_FALSE(imaging->scale({{1, 1}, {0}}, {0, 10}));
    EXPECT_FALSE(imaging->scale({{1, 1}, {0}}, {1'000'000, 1'000'000}));
}

TEST_F(Imaging, AReductionSkipsNoPixel) {
    // One column in five is white, so any sampling that skips some gives another grey.
    os::Image stripes{{2000, 300}, {}};
    // The width is a multiple of five, so the white pixels line up as columns. Each new pixel
    // covers 40 columns, 8 of them white, and 255 * 8 / 40 is 51, or 0x33.
    for (int index = 0; index < 2000 * 300; ++index)
        stripes.pixels.push_back(index % 5 == 0 ? 0xFFFFFFFF : 0);

    auto small = must(imaging->scale(stripes, {50, 7}));
    EXPECT_EQ(small.pixels.size(), 350u);
    EXPECT_THAT(small.pixels, Each(0x33333333u));
}

TEST_F(Imaging, AnEnlargementIsLinear) {
    // The second pixel takes a quarter of the blue 200, which is 0x32, and the third three
    // quarters, 0x96.
    EXPECT_THAT(must(imaging->scale({{2, 1}, {0xFF000000, 0xFF0000C8}}, {4, 1})).pixels,
                ElementsAre(0xFF000000, 0xFF000032, 0xFF000096, 0xFF0000C8));
}

} // namespace
