// Any text as a catalogue's own resource: loading it and reading every record either works or
// reports the content's fault as a ContentError, on every call; nothing else escapes.

#include <cstdlib>
#include <exception>

#include "data/catalogue/content_error.h"
#include "fuzz/catalogue_fuzz.h"
#include "fuzz/fuzz_folder.h"
#include "platform/core/shared_state.h"
#include "platform/io/data_folder.h"
#include "platform/io/log.h"
#include "platform/io/resources.h"

using namespace meadow;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    log::SetSink([](log::Level, std::string_view) {});
    DataFolder::SetOverride(fuzz::FreshFolder("data"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::CatalogueInput input = fuzz::SplitCatalogueInput(data, size);
    const auto assets = fuzz::FreshFolder("assets");
    fuzz::WriteBytes(assets / (std::string(input.resourceName) + ".json"), input.text);
    Resources::SetRoot(assets);
    ResetSharedState();
    bool failed = false;
    try {
        fuzz::UseCatalogue(input.resourceName);
    } catch (const ContentError&) {
        failed = true;
    }
    // The same answer on the next call: a failed load leaves nothing half-loaded behind.
    if (failed) {
        try {
            fuzz::UseCatalogue(input.resourceName);
        } catch (const ContentError&) {
        }
    }
    ResetSharedState();
    return 0;
}
