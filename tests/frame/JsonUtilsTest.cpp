/*
 * Pins the exact text the JSON writer produces and what the reader accepts. Sample supplies its
 * own WriteJson and ReadJson, which JsonUtils calls to convert it, so whole documents and single
 * helpers such as Escape, AsInt and FloatText are both covered.
 */
#include <gtest/gtest.h>

#include "FrameTestSupport.h"
#include "frame/JsonUtils.h"

namespace {

// The gap makes the written number 3 distinguishable from the enumerator's position.
enum class Shape { Round = 0, Square = 3 };

struct Sample {
  Shape shape = Shape::Square;
  std::vector<float> weights{1.f, 0.25f};
  std::vector<int> empty;
  std::optional<std::string> note;
  double big = 1e20;
};

void WriteJson(JsonWriter& w, const Sample& s) {
  w.BeginObject();
  w.Key("shape");
  w.Enum(s.shape, s.shape == Shape::Square ? "Square" : "Round");
  w.Member("weights", s.weights);
  w.Member("empty", s.empty);
  w.Member("note", s.note);
  w.Member("big", s.big);
  w.EndObject();
}

// Reads fewer members than WriteJson writes; the others keep their defaults. Absent keys are
// accepted as well, as the text holding just a note shows.
void ReadJson(const nlohmann::ordered_json& j, Sample& s) {
  JsonRead::Member(j, "shape", s.shape);
  JsonRead::Member(j, "weights", s.weights);
  JsonRead::Member(j, "note", s.note);
}

}  // namespace

TEST(JsonUtilsTest, CompactPrettyAndEnumNames) {
  Sample s;
  EXPECT_EQ(JsonUtils::ToJson(s), R"({"shape":3,"weights":[1.0,0.25],"empty":[],"note":null,"big":1E+20})");
  // With both flags set the output is indented and the enum appears by name instead of number; an
  // empty list stays on one line.
  EXPECT_EQ(JsonUtils::ToJson(s, true, true),
            "{\n  \"shape\": \"Square\",\n  \"weights\": [\n    1.0,\n    0.25\n  ],\n  \"empty\": [],\n"
            "  \"note\": null,\n  \"big\": 1E+20\n}");
}

TEST(JsonUtilsTest, TextsAreEscaped) {
  EXPECT_EQ(JsonWriter::Escape("a\"b\\c\n\x01"), "\"a\\\"b\\\\c\\n\\u0001\"");
  auto back = JsonUtils::FromJson<Sample>(std::string(R"({"note":"a\"b\\c\n\u0001"})"));
  ASSERT_TRUE(back);
  EXPECT_EQ(*back->note, "a\"b\\c\n\x01");
}

TEST(JsonUtilsTest, TextsThatAreNotUtf8AreWrittenWithReplacementCharacters) {
  // The lone E9 byte becomes U+FFFD (EF BF BD), while the valid pair C3 A9 passes through
  // unchanged.
  EXPECT_EQ(JsonWriter::Escape("Caf\xE9 \xC3\xA9"), "\"Caf\xEF\xBF\xBD \xC3\xA9\"");
  EXPECT_TRUE(nlohmann::json::accept(JsonWriter::Escape("\xFF\xFE\xC3")));
}

TEST(JsonUtilsTest, IntegersOutOfRangeFailWithoutConverting) {
  // A double past the 64-bit range was converted before its check: undefined behaviour.
  for (const char* text : {"1e19", "-1e19", "1e300", "9.3e18"}) {
    EXPECT_THROW(JsonRead::AsInt(nlohmann::ordered_json::parse(text), "x", INT64_MIN, INT64_MAX), JsonError) << text;
  }
  EXPECT_EQ(JsonRead::AsInt(nlohmann::ordered_json::parse("4e18"), "x", INT64_MIN, INT64_MAX), 4000000000000000000);
}

TEST(JsonUtilsTest, FloatTextsKeepADecimalPoint) {
  EXPECT_EQ(JsonWriter::FloatText(0.f), "0.0");
  EXPECT_EQ(JsonWriter::FloatText(-3.f), "-3.0");
  EXPECT_EQ(JsonWriter::FloatText(0.1f), "0.1");
  EXPECT_EQ(JsonWriter::FloatText(1e20f), "1E+20");
  // JSON has no NaN literal, so it is written as a quoted string.
  EXPECT_EQ(JsonWriter::FloatText(NAN), "\"NaN\"");
}
