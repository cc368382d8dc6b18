// Any text in the data folder under a catalogue's name: the game never fails on it. It is either a
// catalogue every record of which the screens can read, or it is set aside for the built-in one.

#include <cstdlib>
#include <exception>

#include "fuzz/catalogue_fuzz.h"
#include "fuzz/fuzz_folder.h"
#include "platform/core/shared_state.h"
#include "platform/io/data_folder.h"
#include "platform/io/log.h"
#include "platform/io/resources.h"

using namespace meadow;

namespace {

// Small built-in catalogues to fall back on, so a set-aside file costs little time.
constexpr const char* kBuiltIn[][2] = {
    {"ReadAlphabets", R"({"ReadAlphabets": [{"id": "RID_01", "sq": 1, "nm": "A", "arrayWord": [{"id": "RWID_01", "name": "ant"}]}]})"},
    {"WriteAlphabets", R"({"WriteAlphabets": [{"id": "WID_00", "sq": 0, "nm": "A"}]})"},
    {"SpellAlphabets", R"({"SpellAlphabets": [{"id": "SID_01", "wordName": "cat", "isLoadByUrl": false}]})"},
    {"Categories", R"({"Categories": [{"id": "C1", "sq": 1, "cost": 0, "url": "null"}]})"},
    {"Cards", R"({"Cards": [{"Easy": [{"id": "1", "arrayObject": "dog,cat"}]}]})"},
    {"Transforms", R"({"Transforms": [{"Easy": [{"ps": "1,0,0", "rt": "0,0,0", "sc": "1,1,1"}]}]})"},
    {"Items", R"({"Items": [{"id": "dog", "imageName": "dog"}]})"},
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    log::SetSink([](log::Level, std::string_view) {});
    const auto assets = fuzz::FreshFolder("assets");
    for (const auto& [name, text] : kBuiltIn) fuzz::WriteBytes(assets / (std::string(name) + ".json"), text);
    Resources::SetRoot(assets);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::CatalogueInput input = fuzz::SplitCatalogueInput(data, size);
    const auto folder = fuzz::FreshFolder("data");
    DataFolder::SetOverride(folder);
    ResetSharedState();
    fuzz::WriteBytes(folder / std::string(input.resourceName), input.text);
    try {
        fuzz::UseCatalogue(input.resourceName);
    } catch (const std::exception&) {
        // Nothing in the data folder may stop the game.
        std::abort();
    }
    ResetSharedState();
    return 0;
}
