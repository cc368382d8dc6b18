/*
 * Checks the particle templates as JSON, once as ToJson writes them and once as read back from the
 * built asset folder. ExpectBurstSchema holds the rules for both. The first test resolves textures
 * against the planned resource names, the second against the built manifest, so a template whose
 * texture is not there fails in either.
 */
#include "tools/assetgen/particles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <regex>
#include <set>

#include "tests/tools/assetgen/plan_fixture.h"
#include "tools/assetgen/manifest.h"

namespace meadow::assetgen {
namespace {

using nlohmann::json;

// What the engine's burst reads; a missing or mistyped field would silently fall back there.
void ExpectBurstSchema(const json& burst, const std::string& name, const std::set<std::string>& resources) {
    // Adds the template's name to failures below, as callers run this in a loop.
    SCOPED_TRACE(name);
    // at() throws when a key is missing, so an absent field fails the test instead of reading as a
    // default.
    EXPECT_EQ(burst.at("kind"), "particles");
    ASSERT_TRUE(burst.at("texture").is_string());
    EXPECT_TRUE(resources.count(burst.at("texture").get<std::string>())) << "texture " << burst.at("texture");
    ASSERT_TRUE(burst.at("count").is_number_integer());
    EXPECT_GT(burst.at("count").get<int>(), 0);
    EXPECT_GT(burst.at("duration").get<double>(), 0);
    for (const char* range : {"lifetime", "speed", "angle", "size", "spin"}) {
        const json& value = burst.at(range);
        // Each range is a [low, high] pair, and equal ends are allowed. The ASSERT must precede
        // the indexing on the next line.
        ASSERT_TRUE(value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number()) << range;
        EXPECT_LE(value[0].get<double>(), value[1].get<double>()) << range;
    }
    // With low <= high checked above, a positive low end makes the whole range positive.
    EXPECT_GT(burst.at("lifetime")[0].get<double>(), 0);
    EXPECT_GT(burst.at("size")[0].get<double>(), 0);
    const double endSize = burst.at("endSizeFactor").get<double>();
    EXPECT_TRUE(endSize >= 0 && endSize <= 1);
    EXPECT_TRUE(burst.at("gravity").is_number());
    EXPECT_TRUE(burst.at("fadeOut").is_boolean());
    // regex_match needs the whole string to fit: "#FF8800FF" passes, while "#FF8800" and
    // "#ff8800ff" fail.
    const std::regex colour("#[0-9A-F]{8}");
    ASSERT_TRUE(burst.at("colors").is_array() && !burst.at("colors").empty());
    for (const auto& c : burst.at("colors")) EXPECT_TRUE(std::regex_match(c.get<std::string>(), colour)) << c;
}

std::set<std::string> PlannedResources() {
    std::set<std::string> names;
    for (const auto& recipe : testing::PlanSample(testing::SampleContent())) names.insert(ResourceName(recipe));
    return names;
}

TEST(ParticlesTest, EveryTemplateFollowsTheBurstSchema) {
    const auto resources = PlannedResources();
    for (const auto& particles : ParticleTemplates()) ExpectBurstSchema(json::parse(ToJson(particles)), particles.name, resources);
}

TEST(ParticlesTest, BuiltTemplatesParseWithTheSchema) {
    const std::filesystem::path root = MEADOW_ASSET_DIR;
    const auto manifest = ReadManifest(root);
    const std::set<std::string> resources(manifest.begin(), manifest.end());
    int found = 0;
    for (const auto& name : manifest) {
        if (name.rfind("FX/FX_Prefabs/", 0) != 0) continue;
        ++found;
        // The manifest leaves extensions out, so ".json" is put back to open the file.
        std::ifstream in(root / (name + ".json"));
        ASSERT_TRUE(in) << name;
        ExpectBurstSchema(json::parse(in), name, resources);
    }
    EXPECT_GE(found, 3);
}

}  // namespace
}  // namespace meadow::assetgen
