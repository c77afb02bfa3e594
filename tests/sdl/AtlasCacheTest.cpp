/*
 * Checks that a sprite atlas is rasterised once, written to disk and read back pixel for pixel,
 * and that the stored picture is replaced once it no longer fits. The fixture gives each test its
 * own data folder with two small SVG sprites, and the tests build a new Texture for every Fill so
 * that no pixels carry over. Fill reports whether it rasterised or used the cache, and the tests
 * compare that answer with the pixels and with the files left in the cache folder.
 */
#include "engine/sdl/AtlasCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/draw/Texture.h"
#include "tests/support/DataFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::Color32;
using engine::Texture;
using engine::sdl::AtlasCache;

// The square is inset by one pixel, so the sprite's outermost pixels are transparent.
std::string Svg(const std::string& fill) {
  return R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect x="1" y="1" width="6" height="6" fill=")" +
         fill + R"("/></svg>)";
}

class AtlasCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _dir = UseNewDataFolder("atlas");
    Write("red.svg", Svg("#ff0000"));
    Write("blue.svg", Svg("#0000ff"));
  }
  void TearDown() override {
    // The error code overload keeps a failed clean-up from throwing out of the tear-down.
    std::error_code ec;
    fs::remove_all(_dir, ec);
  }
  void Write(const std::string& name, const std::string& text) {
    ASSERT_TRUE(engine::Platform::WriteFileAtomic(_dir / name, text));
  }
  // A fresh atlas of the two sprites side by side, as the sprite library makes one.
  std::unique_ptr<Texture> Atlas() {
    // Red covers columns 1 to 8 and blue 11 to 18, leaving columns 9 and 10 between them. With the
    // sprites' own inset the colours fill 2 to 7 and 12 to 17, so x = 5 and x = 15 are well
    // inside.
    auto t = std::make_unique<Texture>("Atlas test 0", 20, 10);
    t->regions.push_back({(_dir / "red.svg").string(), 1, 1, 8, 8});
    t->regions.push_back({(_dir / "blue.svg").string(), 11, 1, 8, 8});
    return t;
  }
  // A cache folder that does not exist yet gives an empty list, since the error goes to ec.
  std::vector<fs::path> Files() const {
    std::vector<fs::path> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(_dir / AtlasCache::FOLDER, ec)) out.push_back(e.path());
    return out;
  }
  // Pixels are stored row by row; x and y are not checked against the size.
  static Color32 At(const Texture& t, int x, int y) { return t.pixels[static_cast<std::size_t>(y * t.width + x)]; }

  fs::path _dir;
};

TEST_F(AtlasCacheTest, ACachedPictureEqualsAFreshOneAndAnEditedSpriteMakesANewOne) {
  std::unique_ptr<Texture> fresh = Atlas();
  ASSERT_EQ(AtlasCache::Fill(*fresh), AtlasCache::Source::Rasterised);
  EXPECT_EQ(At(*fresh, 5, 5), Color32(255, 0, 0, 255));
  EXPECT_EQ(At(*fresh, 15, 5), Color32(0, 0, 255, 255));
  EXPECT_EQ(At(*fresh, 10, 5).a, 0);  // between the regions
  // Comparing the whole list also proves that no temporary or second file was left behind.
  ASSERT_EQ(Files(), std::vector<fs::path>{fs::path(AtlasCache::FileFor(*fresh))});

  std::unique_ptr<Texture> cached = Atlas();
  ASSERT_EQ(AtlasCache::Fill(*cached), AtlasCache::Source::Cache);
  EXPECT_EQ(cached->pixels, fresh->pixels);
  EXPECT_GT(cached->version(), 0);  // marked for upload

  // An edited sprite is rasterised again, and the stale picture of this atlas goes.
  Write("blue.svg", Svg("#00ff00"));
  std::unique_ptr<Texture> edited = Atlas();
  ASSERT_EQ(AtlasCache::Fill(*edited), AtlasCache::Source::Rasterised);
  EXPECT_EQ(At(*edited, 15, 5), Color32(0, 255, 0, 255));
  EXPECT_EQ(At(*edited, 5, 5), Color32(255, 0, 0, 255));
  // The list holds one file again, so the picture with the old blue sprite has been removed.
  EXPECT_EQ(Files(), std::vector<fs::path>{fs::path(AtlasCache::FileFor(*edited))});
}

TEST_F(AtlasCacheTest, ADamagedFileIsRemadeAndAFailedSpriteIsNotKept) {
  std::unique_ptr<Texture> first = Atlas();
  ASSERT_EQ(AtlasCache::Fill(*first), AtlasCache::Source::Rasterised);
  const std::string file = AtlasCache::FileFor(*first);
  std::optional<std::string> bytes = engine::Platform::ReadFile(file);
  ASSERT_TRUE(bytes);
  // Three kinds of damage: a file cut in half, one of another format, and a whole picture with
  // extra bytes behind it. The last is caught only if the length is checked too.
  for (const std::string& damaged : {bytes->substr(0, bytes->size() / 2), std::string("not a picture"),
                                     *bytes + "more"}) {
    ASSERT_TRUE(engine::Platform::WriteFileAtomic(file, damaged));
    // Created anew in each round, so the warning has to come from this round's Fill.
    engine::LogCapture log;
    std::unique_ptr<Texture> again = Atlas();
    EXPECT_EQ(AtlasCache::Fill(*again), AtlasCache::Source::Rasterised);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "damaged or out of date"));
    EXPECT_EQ(again->pixels, first->pixels);
    // The remade file must match byte for byte, which requires the writing to be deterministic.
    EXPECT_EQ(engine::Platform::ReadFile(file), bytes);
  }

  // A sprite that does not rasterise leaves its region empty this run and nothing on disk.
  Write("blue.svg", "no picture here");
  engine::LogCapture log;
  std::unique_ptr<Texture> broken = Atlas();
  EXPECT_EQ(AtlasCache::Fill(*broken), AtlasCache::Source::Rasterised);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Sprite not rasterised"));
  // One bad sprite does not spoil the others: red is still drawn.
  EXPECT_EQ(At(*broken, 5, 5), Color32(255, 0, 0, 255));
  EXPECT_EQ(At(*broken, 15, 5), Color32(0, 0, 0, 0));
  // With nothing stored, the next run tries the sprite again and does not load the gap from the
  // cache.
  EXPECT_FALSE(fs::exists(AtlasCache::FileFor(*broken)));
}

// A filtering renderer samples half a texel past a region's edge: the padding repeats the edge,
// or tiles drawn side by side from a full tile show seams of the transparent padding.
TEST_F(AtlasCacheTest, ARegionsEdgeIsRepeatedIntoItsPaddingOnly) {
  Write("full.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#ff0000"/></svg>)");
  // The red region covers 2 to 9 both ways, so its repeated edge belongs at 1 and 10, corners
  // included, while 0 and 11 stay clear.
  auto t = std::make_unique<Texture>("Atlas edge 0", 20, 12);
  t->regions.push_back({(_dir / "full.svg").string(), 2, 2, 8, 8});
  t->regions.push_back({(_dir / "blue.svg").string(), 12, 2, 8, 8});
  ASSERT_EQ(AtlasCache::Fill(*t), AtlasCache::Source::Rasterised);
  const Color32 red(255, 0, 0, 255), none(0, 0, 0, 0);
  for (auto [x, y] : {std::pair{1, 5}, {10, 5}, {5, 1}, {5, 10}, {1, 1}, {10, 10}}) EXPECT_EQ(At(*t, x, y), red) << x << "," << y;
  for (auto [x, y] : {std::pair{0, 5}, {5, 0}, {5, 11}, {0, 0}}) EXPECT_EQ(At(*t, x, y), none) << x << "," << y;
  EXPECT_EQ(At(*t, 11, 5).a, 0);  // the neighbour's own edge is transparent
  std::unique_ptr<Texture> cached = std::make_unique<Texture>("Atlas edge 0", 20, 12);
  // The same name and regions are needed to find the stored picture, which must contain the
  // repeated edges as well.
  cached->regions = t->regions;
  ASSERT_EQ(AtlasCache::Fill(*cached), AtlasCache::Source::Cache);
  EXPECT_EQ(cached->pixels, t->pixels);
}

}  // namespace
