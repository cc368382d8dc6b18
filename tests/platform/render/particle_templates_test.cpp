/*
 * Checks the loader that turns particle effect files into templates the world can instantiate, and
 * the two parsers beneath it. The fixture registers the loader with a callback that serves text
 * from an in-memory map and counts its calls. A test fills the map, instantiates a path, then
 * looks at the object built, the log and the count. A well-formed file and a malformed one are
 * both read once per path, however often they are asked for. The parser tests at the end need no
 * world and call the parse functions directly.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "platform/core/world.h"
#include "platform/io/log.h"
#include "platform/render/particle_system.h"
#include "platform/render/particle_templates.h"

namespace meadow {
namespace {

// The adjacent raw literals join into one JSON object, so each piece must carry the comma that
// separates it from the next. The first test repeats these values and has to change with them.
constexpr const char* kStars =
    R"({"kind":"particles","texture":"FX/Textures/star","count":24,"duration":0.15,"lifetime":[0.6,1.2],)"
    R"("speed":[120,320],"angle":[0,360],"size":[18,40],"endSizeFactor":0.2,"gravity":-300,"spin":[-180,180],)"
    R"("colors":["#FFD84DFF","#FFFFFFFF"],"fadeOut":true,"sortingLayerName":"foreground","sortingOrder":3})";

class ParticleTemplatesTest : public ::testing::Test {
protected:
    ParticleTemplatesTest() {
        // The callback runs at Instantiate time, long after this constructor, so it goes through
        // the fixture and sees entries a test adds later.
        RegisterParticleTemplateLoader(world, [this](std::string_view path) -> std::optional<std::string> {
            // Counted before the lookup, so asking for a missing file is a read too.
            ++reads;
            // The map's keys are std::string and its default ordering can't look up a string_view,
            // hence the copy.
            auto it = files.find(std::string(path));
            if (it == files.end()) return std::nullopt;
            return it->second;
        });
    }

    World world;
    std::map<std::string, std::string> files;
    int reads = 0;
};

TEST_F(ParticleTemplatesTest, InstantiateBuildsABurstFromTheEffectFile) {
    files["FX/FX_Prefabs/fx_stars"] = kStars;
    GameObject& star = world.CreateObject("star");
    GameObject* fx = world.Instantiate("FX/FX_Prefabs/fx_stars", &star.transform());
    ASSERT_NE(fx, nullptr);
    // The object is named after the last part of the path.
    EXPECT_EQ(fx->name(), "fx_stars");
    EXPECT_EQ(fx->parentObject(), &star);
    auto* particles = fx->GetComponent<ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    const ParticleSettings& s = particles->settings;
    EXPECT_EQ(s.texture, "FX/Textures/star");
    EXPECT_EQ(s.count, 24);
    EXPECT_FLOAT_EQ(s.duration, 0.15f);
    EXPECT_FLOAT_EQ(s.lifetime.min, 0.6f);
    EXPECT_FLOAT_EQ(s.lifetime.max, 1.2f);
    EXPECT_FLOAT_EQ(s.gravity, -300);
    EXPECT_FLOAT_EQ(s.endSizeFactor, 0.2f);
    ASSERT_EQ(s.colors.size(), 2u);
    // "#FFD84DFF" is read two digits at a time: FF gives 1, D8 gives 216/255, 4D gives 77/255 and
    // the last FF is the alpha, 1.
    EXPECT_EQ(s.colors[0], (Color{1, 0xD8 / 255.0f, 0x4D / 255.0f, 1}));
    EXPECT_TRUE(s.fadeOut);
    EXPECT_EQ(particles->sortingLayerName, "foreground");
    EXPECT_EQ(particles->sortingOrder, 3);
    EXPECT_TRUE(particles->isEmitting());

    // A second instance is built from the same template without reading the file again.
    ASSERT_NE(world.Instantiate("FX/FX_Prefabs/fx_stars"), nullptr);
    EXPECT_EQ(reads, 1);
}

TEST_F(ParticleTemplatesTest, AMissingEffectGivesNoObjectAndOneLogLine) {
    log::Capture capture;
    EXPECT_EQ(world.Instantiate("FX/FX_Prefabs/fx_nothing"), nullptr);
    EXPECT_EQ(world.Instantiate("FX/FX_Prefabs/fx_nothing"), nullptr);
    // Each log line ends in a newline, so counting newlines counts lines. One line for two
    // attempts means the failure is remembered per path.
    EXPECT_EQ(capture.Count("\n"), 1);
    EXPECT_TRUE(capture.Contains("FX/FX_Prefabs/fx_nothing"));
    EXPECT_EQ(world.objectCount(), 0u);
}

struct BadCase {
    const char* text;
    // Only a part of the log line, looked up as a substring.
    const char* reason;
};

TEST_F(ParticleTemplatesTest, AMalformedEffectGivesNoObjectAndOneLineWithTheReason) {
    // The limits differ by field: a duration may not be below 0, while a lifetime must be above 0,
    // so [0,1] is refused. The first text lacks its closing brace, and [1,2,3] is neither one
    // number nor a pair.
    const BadCase cases[] = {
        {R"({"kind":"particles","count":24)", "not valid JSON"},
        {R"([1, 2])", "not a JSON object"},
        {R"({"count":24})", "\"kind\""},
        {R"({"kind":"sprite"})", "\"kind\""},
        {R"({"kind":"particles","count":"many"})", "\"count\" is not a whole number"},
        {R"({"kind":"particles","count":2.5})", "\"count\" is not a whole number"},
        {R"({"kind":"particles","count":-3})", "\"count\" is out of range"},
        {R"({"kind":"particles","duration":-1})", "\"duration\" is below 0"},
        {R"({"kind":"particles","lifetime":[1.2,0.6]})", "\"lifetime\" has its minimum above its maximum"},
        {R"({"kind":"particles","lifetime":[0,1]})", "\"lifetime\" must be above 0"},
        {R"({"kind":"particles","speed":[1,2,3]})", "\"speed\" is neither"},
        {R"({"kind":"particles","size":[-1,2]})", "\"size\" is below 0"},
        {R"({"kind":"particles","colors":[]})", "\"colors\" is not a list"},
        {R"({"kind":"particles","colors":["red"]})", "\"colors\" holds \"red\""},
        {R"({"kind":"particles","fadeOut":"yes"})", "\"fadeOut\" is not true or false"},
        {R"({"kind":"particles","texture":7})", "\"texture\" is not a string"},
    };
    int n = 0;
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.text);
        // Results are kept per path, so each case needs a path of its own (bad0, bad1, ...); a
        // shared one would repeat the first case's outcome.
        const std::string path = "FX/FX_Prefabs/bad" + std::to_string(n++);
        files[path] = c.text;
        log::Capture capture;
        const int readsBefore = reads;
        EXPECT_EQ(world.Instantiate(path), nullptr);
        EXPECT_EQ(world.Instantiate(path), nullptr);
        EXPECT_EQ(capture.Count("\n"), 1) << capture.Text();
        EXPECT_TRUE(capture.Contains(path)) << capture.Text();
        EXPECT_TRUE(capture.Contains(c.reason)) << capture.Text();
        EXPECT_EQ(reads, readsBefore + 1);
    }
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST(ParticleSettingsParse, OnlyKindIsRequiredAndARangeMayBeOneNumber) {
    std::string error;
    // The single speed 50 becomes the range 50 to 50, the unknown key "comment" is passed over,
    // and absent keys keep the defaults of ParticleSettings.
    const auto asset = ParseParticleAsset(R"({"kind":"particles","speed":50,"comment":"ignored"})", error);
    ASSERT_TRUE(asset) << error;
    EXPECT_FLOAT_EQ(asset->settings.speed.min, 50);
    EXPECT_FLOAT_EQ(asset->settings.speed.max, 50);
    EXPECT_EQ(asset->settings.count, ParticleSettings{}.count);
    EXPECT_EQ(asset->sortingLayerName, "Default");
}

TEST(ParticleSettingsParse, HexColours) {
    struct Case {
        const char* text;
        std::optional<Color> expected;
    };
    // Six digits imply an alpha of 1, and eight give it: 80 in hex is 128, so 128/255. Refused are
    // a wrong number of digits (five or ten), a missing "#" and a letter that is not a hex digit.
    const Case cases[] = {
        {"#FF000080", Color{1, 0, 0, 128 / 255.0f}},
        {"#00ff00", Color{0, 1, 0, 1}},
        {"#FFFFF", std::nullopt},
        {"FFFFFFFF", std::nullopt},
        {"#GG0000", std::nullopt},
        {"#FF0000FF00", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseHexColor(c.text), c.expected);
    }
}

}  // namespace
}  // namespace meadow
