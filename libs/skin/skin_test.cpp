#include <skin/skin.h>

#include <gtest/gtest.h>

namespace skin {
namespace {

// Made with OpenSSL.
const base::Bytes key(32, 'k');
const auto container =
    base::hex_decoded("000102030405060708090a0b0bfd844767a4f3072688de4cb61afe9c9630fbb7b8599eec1d")
        .value();
const auto empty_container =
    base::hex_decoded("000102030405060708090a0be86b4ce49cbb4ac5f3607e8a64cbea33").value();

} // namespace

TEST(Skin, DecryptsAnIntactContainer) {
    EXPECT_EQ(decrypt(container, key).value(), "a picture");
    EXPECT_EQ(decrypt(empty_container, key).value(), "");
}

TEST(Skin, RefusesAnyChangedByteAnyCutAndAnotherKey) {
    for (std::size_t index = 0; index < container.size(); ++index) {
        auto changed = container;
        changed[index] ^= 1;
        EXPECT_FALSE(decrypt(changed, key)) << index;
        EXPECT_FALSE(decrypt(container.substr(0, index), key)) << index;
    }
    EXPECT_FALSE(decrypt(container, base::Bytes(32, 'x')));
}

} // namespace skin
