/*
 * Checks a set of static helpers that the game and its scripts share. The first tests are plain
 * calls on values: piece kinds, seeded picks and shuffles, and texts for times and numbers. Those
 * after them need a temporary folder for files and pictures, or live scene objects for rectangles,
 * matrices, renderers and materials. The last one reaches the helpers through the script
 * interpreter and reads the results back from its global variables.
 */
#include <gtest/gtest.h>
#include <algorithm>

#include <fstream>

#include <cmath>
#include <limits>
#include <memory>

#include "FrameTestSupport.h"
#include "board/DeterministicRandom.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/draw/Geometry.h"
#include "engine/draw/ImageCodec.h"
#include "engine/draw/Material.h"
#include "engine/draw/MeshFilter.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/draw/RenderTexture.h"
#include "engine/sdl/SdlImageCodec.h"
#include "frame/ExtensionMethods.h"
#include "script/interpreter/Marshal.h"
#include "script/interpreter/Script.h"
#include "script/interpreter/ScriptContext.h"
#include "tests/support/ProcessState.h"

using TileItem = Grid::Level::Cell::TileItem;
using EM = ExtensionMethods;

TEST(ExtensionMethodsTest, KindTestsAtTheirEdges) {
  struct Case {
    TileItem item;
    bool nonRandomColor, color, powerUp;
  };
  const Case cases[] = {
      {TileItem::Empty, false, false, false},       {TileItem::RandomColor, false, true, false},
      {TileItem::Purple, true, true, false},        {TileItem::Blue, true, true, false},
      {TileItem::BombPU, false, false, true},       {TileItem::DiscoBallPU, false, false, true},
      {TileItem::UnbreakableBlocker, false, false, false}, {TileItem::Coin, false, false, false},
      {TileItem::Bush2, false, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EM::IsNonRandomColor(c.item), c.nonRandomColor) << static_cast<int>(c.item);
    EXPECT_EQ(EM::IsColor(c.item), c.color) << static_cast<int>(c.item);
    EXPECT_EQ(EM::IsPowerUp(c.item), c.powerUp) << static_cast<int>(c.item);
  }
}

// Counts the draws a seeded generator is asked for.
struct CountingRandom {
  // The fixed seed gives two counters the same sequence, which the replay check in the shuffle
  // test relies on.
  Grid::DeterministicRandom inner{1234};
  int draws = 0;
  int Next(int min, int max) {
    ++draws;
    return inner.Next(min, max);
  }
};

TEST(ExtensionMethodsTest, SeededPicksDrawOnlyWhenThereIsAChoice) {
  CountingRandom random;
  // An empty list of pieces yields RandomColor instead of failing.
  EXPECT_EQ(EM::RandomItem(std::vector<TileItem>{}, random), TileItem::RandomColor);
  EXPECT_EQ(EM::RandomItem(std::vector<int>{42}, random), 42);
  // The count matters because a seeded sequence is shared by whatever draws from it: one needless
  // draw would shift the results that follow.
  EXPECT_EQ(random.draws, 0);
  std::vector<int> three{1, 2, 3};
  int picked = EM::RandomItem(three, random);
  EXPECT_TRUE(picked >= 1 && picked <= 3);
  EXPECT_EQ(random.draws, 1);
}

TEST(ExtensionMethodsTest, ShuffleDrawsOncePerEntryAndReplays) {
  CountingRandom a, b;
  std::vector<int> first{1, 2, 3}, second{1, 2, 3};
  EM::Shuffle(first, a);
  EM::Shuffle(second, b);
  // Three entries cost three draws, even though the last one placed has no choice left. Dropping
  // that draw would change what later users of the same generator get.
  EXPECT_EQ(a.draws, 3);
  EXPECT_EQ(first, second);
  // Sorting afterwards shows that the shuffle only reorders, with no entry lost or doubled.
  std::sort(first.begin(), first.end());
  EXPECT_EQ(first, (std::vector<int>{1, 2, 3}));
}

TEST(ExtensionMethodsTest, FormatTime) {
  // Below a minute the seconds are rounded up to a multiple of five, so 1 gives 5s, 6 gives 10s
  // and 59 gives 60s. From a minute on, only the largest unit is shown, rounded down: 7300 seconds
  // is two hours and 100 seconds and gives 2h. Zero and negative times give an empty text.
  const std::pair<float, const char*> cases[] = {{0, ""},     {-5, ""},    {61, "1m"},    {3.5f, "5s"}, {1, "5s"},
                                                 {5, "5s"},   {6, "10s"},  {59, "60s"},   {90000, "1D"}, {7300, "2h"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(EM::FormatTime(seconds), text) << seconds;
}

TEST(ExtensionMethodsTest, RemainingTimeTexts) {
  EXPECT_EQ(EM::GetRemainingTimeString(TimeSpan::FromSeconds(-5)), "0m 00s");
  // Only two units are shown, the second padded to two digits. Days push out the minutes, and
  // hours push out the seconds.
  EXPECT_EQ(EM::GetRemainingTimeString(TimeSpan(1, 2, 0, 0)), "1d 02h");
  EXPECT_EQ(EM::GetRemainingTimeString(TimeSpan(0, 3, 7, 9)), "3h 07m");
  EXPECT_EQ(EM::GetRemainingTimeString(TimeSpan::FromSeconds(59)), "0m 59s");
  EXPECT_EQ(EM::GetRemainingTimeStringWithSeconds(TimeSpan(2, 3, 4, 5)), "2d 03h 04m 05s");
  EXPECT_EQ(EM::GetRemainingTimeStringWithSeconds(TimeSpan(0, 1, 0, 9)), "1h 00m 09s");
  // Time that has run out reads as zero rather than showing a minus sign.
  EXPECT_EQ(EM::GetRemainingTimeStringWithSeconds(TimeSpan::FromSeconds(-1)), "0m 00s");
  DateTime now(2026, 12, 26, 12, 0, 0, DateTimeKind::Utc);
  // 90.5 minutes is 1 hour, 30 minutes and 30 seconds; the seconds are cut off, not rounded.
  EXPECT_EQ(EM::GetRemainingTimeString(now.AddMinutes(90.5), now), "1h 30m");
}

TEST(ExtensionMethodsTest, NumberTexts) {
  // Short forms round down, so 1999 stays 1k and 999999 does not become 1m. Negative numbers are
  // not shortened.
  const std::pair<int32_t, const char*> shortForms[] = {
      {999, "999"}, {1000, "1k"}, {1999, "1k"}, {999999, "999k"}, {1500000, "1m"}, {2147483647, "2b"}, {-5000, "-5000"}};
  for (const auto& [value, text] : shortForms) EXPECT_EQ(EM::ToFormatedString(value), text) << value;
  EXPECT_EQ(EM::ToFormatedString(int64_t{4294968296}), "1k");  // low 32 bits: 1000

  // Built from the largest values down, with the subtractive pairs counted as units: M, CM, XC and
  // IV make 1000 + 900 + 90 + 4. Zero has no numeral and gives an empty text.
  EXPECT_EQ(EM::ToRomanNumeral(1994), "MCMXCIV");
  EXPECT_EQ(EM::ToRomanNumeral(4), "IV");
  EXPECT_EQ(EM::ToRomanNumeral(0), "");

  EXPECT_EQ(EM::ToStringWithThousandSeparator(1234567), "1 234 567");
  EXPECT_EQ(EM::ToStringWithThousandSeparator(999), "999");
  EXPECT_EQ(EM::ToStringWithThousandSeparator(-1234), "-1 234");
  // This value is above the signed 32-bit maximum of 2147483647, so it comes out right only if it
  // stays unsigned.
  EXPECT_EQ(EM::ToStringWithThousandSeparator(uint32_t{4000000000u}), "4 000 000 000");

  EXPECT_EQ(EM::GetStringProgressionBar(4, 0.5f), "[**--]");
  EXPECT_EQ(EM::GetStringProgressionBar(4, 0.625f), "[**--]");  // 2.5 rounds to even
  EXPECT_EQ(EM::GetStringProgressionBar(4, 1.f), "[****]");
  // A share of 2 would fill eight cells of a bar that has four, and is refused.
  EXPECT_THROW(EM::GetStringProgressionBar(4, 2.f), std::invalid_argument);
}

TEST(ExtensionMethodsTest, LogColoredKeepsTheTags) {
  engine::LogCapture log;
  EM::LogColored("Blocked", "red");
  EXPECT_TRUE(log.Contains("<color=red>Blocked</color>"));
}

class ExtensionMethodsFiles : public frametest::DataFolderTest {};

TEST_F(ExtensionMethodsFiles, DirCountSkipsExcludedExtensionsAndFolders) {
  std::ofstream(Dir() / "a.json") << "{}";
  std::ofstream(Dir() / "b.json.meta") << "";
  std::ofstream(Dir() / "c.txt") << "";
  std::filesystem::create_directory(Dir() / "sub");
  // The three files count; the folder made beside them does not.
  EXPECT_EQ(ExtensionMethods::DirCount(Dir().string()), 3);
  // The extension is given without its dot and compared with the last one of the name, so
  // b.json.meta is left out while a.json stays.
  EXPECT_EQ(ExtensionMethods::DirCount(Dir().string(), "meta"), 2);
  // A missing folder counts as empty and does not throw.
  EXPECT_EQ(ExtensionMethods::DirCount((Dir() / "missing").string()), 0);
}

TEST_F(ExtensionMethodsFiles, APictureIsSavedInEachOfTheFourEncodingsWithoutItsAlpha) {
  // The codec has to be installed before pictures can be encoded or decoded below.
  engine::sdl::SdlImageCodec::Install();
  engine::RenderTexture target(4, 2);
  // Eight pixels fill the 4 by 2 target. Their low alpha must come back from the file as 255.
  target.pixels.assign(8, engine::Color32(200, 10, 10, 40));
  // One pixel of another colour in the far corner would reveal a picture saved flipped or
  // mirrored.
  target.SetPixel(3, 1, engine::Color32(0, 0, 255, 0));
  const std::string base = (Dir() / "shot").string();
  struct Case {
    EM::EncodeType type;
    const char* extension;
  };
  for (Case c : {Case{EM::EncodeType::PNG, ".png"}, Case{EM::EncodeType::JPG, ".jpg"}, Case{EM::EncodeType::EXR, ".exr"},
                 Case{EM::EncodeType::TGA, ".tga"}}) {
    // The base name has no extension; SaveToFile adds the one that belongs to the encoding.
    EM::SaveToFile(&target, base, c.type);
    EXPECT_TRUE(std::filesystem::exists(base + c.extension)) << c.extension;
  }
  EXPECT_EQ(engine::RenderTexture::active(), &target) << "left active";
  // The target is a local object, so it must not stay the active one after this test ends.
  engine::RenderTexture::SetActive(nullptr);

  engine::Texture back("back", 0, 0);
  // Pixel values are compared through the PNG because that format is lossless; a JPG may shift
  // colours slightly.
  ASSERT_TRUE(engine::ImageCodec::Decode(*engine::Platform::ReadFile(base + ".png"), back));
  EXPECT_EQ(back.GetPixel(0, 0), engine::Color32(200, 10, 10, 255));
  EXPECT_EQ(back.GetPixel(3, 1), engine::Color32(0, 0, 255, 255));
  // An uncompressed TGA: the 18-byte header, then three bytes a pixel.
  const std::string tga = *engine::Platform::ReadFile(base + ".tga");
  EXPECT_EQ(tga.size(), 18u + 8u * 3u);
  // Byte 2 of a TGA header holds the image type, where 2 means uncompressed true colour.
  EXPECT_EQ(tga[2], 2);
  // An EXR starts with its magic number and version.
  const std::string exr = *engine::Platform::ReadFile(base + ".exr");
  EXPECT_EQ(exr.substr(0, 5), std::string("\x76\x2f\x31\x01\x02", 5));

  try {
    EM::SaveToFile(&target, base + "_bad", static_cast<EM::EncodeType>(7));
    FAIL() << "an unknown encoding is refused";
  } catch (const std::out_of_range& e) {
    // The exception's text is the name of the refused argument.
    EXPECT_STREQ(e.what(), "encodeType");
  }
}

class ExtensionMethodsScene : public ::testing::Test {
 protected:
  void SetUp() override { ResetProcessStateForTests(); }
  void TearDown() override { ResetProcessStateForTests(); }
  static engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                     engine::Vector3 position) {
    // The cast relies on CreateWith having made the object with a RectTransform as its transform.
    auto* rt = static_cast<engine::RectTransform*>(engine::GameObject::CreateWith<engine::RectTransform>(name, parent)
                                                       ->transform());
    rt->SetSizeDelta(size);
    rt->SetPosition(position);
    return rt;
  }
};

TEST_F(ExtensionMethodsScene, RectanglesMoveBetweenSpacesAndTakeAnAlpha) {
  engine::RectTransform* from = Rect("From", nullptr, {100.f, 40.f}, {300.f, 200.f, 0.f});
  engine::RectTransform* to = Rect("To", nullptr, {50.f, 50.f}, {100.f, 100.f, 0.f});
  // The box of `from` seen from `to`: centred 200 right and 100 up of it.
  const engine::Bounds box = EM::TransformBoundsTo(from, to);
  EXPECT_FLOAT_EQ(box.center.x, 200.f);
  EXPECT_FLOAT_EQ(box.center.y, 100.f);
  EXPECT_FLOAT_EQ(box.size().x, 100.f);
  // Without a source rectangle the box is empty, and the call does not fail.
  EXPECT_FLOAT_EQ(EM::TransformBoundsTo(nullptr, to).size().x, 0.f);
  // Moving `to` to that anchored position puts its centre over `from`'s.
  to->SetAnchoredPosition(EM::SwitchToRectTransform(from, to));
  EXPECT_NEAR(to->position().x, 300.f, 1e-3f);
  EXPECT_NEAR(to->position().y, 200.f, 1e-3f);

  auto* image = from->gameObject()->AddComponent<engine::Image>();
  image->color = engine::Color{0.2f, 0.4f, 0.6f, 1.f};
  // The same image is returned, so the call can be used inside a longer expression. Red, green and
  // blue stay as they were.
  EXPECT_EQ(EM::SetAlpha(image, 0.25f), image);
  EXPECT_EQ(image->color, (engine::Color{0.2f, 0.4f, 0.6f, 0.25f}));
}

TEST_F(ExtensionMethodsScene, MatricesRotationsAndExtents) {
  const float a = 0.5f;
  const engine::Matrix4x4 xz = EM::CreateRotMatrixXZPlane(a);
  EXPECT_FLOAT_EQ(xz(0, 0), std::cos(a));
  EXPECT_FLOAT_EQ(xz(0, 2), -std::sin(a));
  EXPECT_FLOAT_EQ(xz(2, 0), std::sin(a));
  EXPECT_FLOAT_EQ(xz(1, 1), 1.f);

  const engine::Quaternion turn = engine::Quaternion::Euler(0.f, 30.f, 0.f);
  // The three scale factors differ, so factors taken from the wrong axis would show.
  const engine::Matrix4x4 trs = engine::Matrix4x4::TRS({1.f, 2.f, 3.f}, turn, {2.f, 3.f, 4.f});
  EXPECT_EQ(EM::ExtractPosition(trs), (engine::Vector3{1.f, 2.f, 3.f}));
  const engine::Vector3 scale = EM::ExtractScale(trs);
  EXPECT_NEAR(scale.x, 2.f, 1e-5f);
  EXPECT_NEAR(scale.z, 4.f, 1e-5f);
  const engine::Quaternion rotation = EM::ExtractRotation(trs);
  // The absolute value is needed because a quaternion and its negative describe the same rotation,
  // and either may come back.
  EXPECT_NEAR(std::abs(engine::Quaternion::Dot(rotation, turn)), 1.f, 1e-5f);

  // A rotation turns at most its speed times the frame's time, then lands.
  engine::Application::UseFixedStep(0.02f);
  // One step must run first so that the frame time that RemoveJitters uses is the fixed 0.02
  // seconds.
  engine::Application::Step();
  const engine::Quaternion start = engine::Quaternion::identity;
  const engine::Quaternion end = engine::Quaternion::Euler(0.f, 0.f, 90.f);
  const engine::Quaternion stepped = EM::RemoveJitters(start, end, 100.f);  // 2 degrees this frame
  EXPECT_NEAR(engine::Quaternion::Angle(start, stepped), 2.f, 1e-3f);
  // One degree is less than the two allowed in this frame, so the result is exactly the target and
  // does not overshoot.
  EXPECT_EQ(EM::RemoveJitters(start, engine::Quaternion::Euler(0.f, 0.f, 1.f), 100.f),
            engine::Quaternion::Euler(0.f, 0.f, 1.f));

  // Extents of the mesh renderers underneath; none gives negative infinity.
  engine::GameObject* root = engine::GameObject::Create("Root");
  // The search for the greatest extent starts at negative infinity and finds no renderer to raise
  // it, so callers must expect that value for an empty object.
  EXPECT_EQ(EM::GetAxisSize(root->transform(), EM::Axis::X), -std::numeric_limits<float>::infinity());
  for (float x : {0.f, 5.f}) {
    engine::GameObject* part = engine::GameObject::Create("Part", root->transform());
    part->transform()->SetPosition({x, 0.f, 0.f});
    auto mesh = std::make_shared<engine::Mesh>();
    // Two opposite corners are enough here, since only the extent of the mesh is measured.
    mesh->vertices = {{-1.f, -1.f, 0.f}, {1.f, 1.f, 0.f}};
    part->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
    part->AddComponent<engine::MeshRenderer>();
  }
  // The parts reach from -1 to 1 and from 4 to 6, so together they span -1 to 6, which is 7.
  EXPECT_FLOAT_EQ(EM::GetAxisSize(root->transform(), EM::Axis::X), 7.f);
}

TEST_F(ExtensionMethodsScene, SharedMaterialsAreFoundAndSplitIntoCopies) {
  engine::Material* shared = engine::Material::Create("Shared");
  engine::Material* other = engine::Material::Create("Other");
  engine::GameObject* root = engine::GameObject::Create("Root");
  // One renderer sits on the root itself, so the search has to include the root and not only its
  // children.
  auto* a = root->AddComponent<engine::MeshRenderer>();
  auto* b = engine::GameObject::Create("B", root->transform())->AddComponent<engine::MeshRenderer>();
  auto* c = engine::GameObject::Create("C", root->transform())->AddComponent<engine::MeshRenderer>();
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);
  c->SetSharedMaterial(other);
  const auto found = EM::ResolveSharedMaterials(root);
  ASSERT_EQ(found.size(), 2u);
  // The result maps a material to the set of renderers that use it.
  EXPECT_EQ(found.at(shared), (std::set<engine::Renderer*>{a, b}));

  const std::vector<engine::Material*> copies = EM::InstantiateSharedMaterials(root);
  // Two copies serve three renderers: copies are made per material, which keeps the sharing
  // between the first two.
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_NE(a->sharedMaterial(), shared);
  EXPECT_EQ(a->sharedMaterial(), b->sharedMaterial()) << "one copy for the renderers that shared";
  EXPECT_NE(c->sharedMaterial(), other);

  // Components of a list's elements.
  auto lists = EM::ToComponentList<engine::MeshRenderer>(std::vector<engine::Transform*>{root->transform(), nullptr});
  // A null element gives a null entry, so positions in the result still match those in the input
  // list.
  EXPECT_EQ(lists, (std::vector<engine::MeshRenderer*>{a, nullptr}));
}

TEST_F(ExtensionMethodsScene, ScriptsReachTheHelpersByTypeArgument) {
  auto& registry = ZibScript::Registry::Instance();
  std::set<int64_t> drawn;
  // With three equally likely values, the chance that 40 draws miss one of them is below one in a
  // million.
  for (int i = 0; i < 40; ++i) {
    ZibScript::Script("$axis = ExtensionMethods.RandomEnumItem<ExtensionMethods.Axis>();").Run();
    ZibScript::Value v = ZibScript::ScriptContext::GlobalContext().GetVariable("$axis");
    // The kind is checked first because EnumValue is only meaningful for an enum.
    ASSERT_TRUE(v.IsEnum());
    drawn.insert(v.EnumValue());
  }
  EXPECT_EQ(drawn, (std::set<int64_t>{0, 1, 2}));
  ZibScript::Script("ExtensionMethods.CopyToClipboard(\"level list\")").Run();
  EXPECT_EQ(engine::Platform::GetClipboard(), "level list");
  EXPECT_NE(registry.FindType("ExtensionMethods.EncodeType"), nullptr);
  // A matrix made and read back by scripts.
  ZibScript::Script("$p = ExtensionMethods.ExtractPosition(ExtensionMethods.CreateRotMatrixXZPlane(1.0f));").Run();
  // A pure rotation carries no translation, so the position read from its matrix is the zero
  // vector.
  EXPECT_EQ(ZibScript::FromValue<engine::Vector3>(ZibScript::ScriptContext::GlobalContext().GetVariable("$p")),
            engine::Vector3());
}
