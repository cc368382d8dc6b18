// The preference file and the key index as a family's disk may hold them: whatever the text, the
// store opens (keeping what it can read, setting the rest aside), writes back what it read, and the
// index reads back as it was written.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/storage/default_local_storage.h"
#include "fuzz/fuzz_folder.h"
#include "platform/io/log.h"
#include "platform/io/preference_codec.h"
#include "platform/io/preference_store.h"

using namespace meadow;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    log::SetSink([](log::Level, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);

    // The codec: what it decodes it encodes, and that reads back the same (compared as text: NaN is
    // no equal of itself).
    if (const auto decoded = DecodePreferences(text)) {
        const std::string encoded = EncodePreferences(*decoded);
        const auto again = DecodePreferences(encoded);
        if (!again || EncodePreferences(*again) != encoded) abort();
    }

    // The store over the text as its file, and the index over the text as "__KEYS".
    const auto folder = fuzz::FreshFolder("preferences");
    const auto file = folder / "preferences.json";
    fuzz::WriteBytes(file, text);
    {
        PreferenceStore preferences(file);
        DefaultLocalStorage storage(preferences);
        storage.GetSerializedData();
        storage.SetBool("IS_GAME_MUSIC", true);
        if (!preferences.Flush()) abort();
    }
    {
        PreferenceStore preferences(folder / "index.json");
        preferences.SetString(DefaultLocalStorage::_KEYS_KEY, text);
        DefaultLocalStorage storage(preferences);
        const std::string index = storage.SerializeKeys();
        PreferenceStore rewritten(folder / "rewritten.json");
        rewritten.SetString(DefaultLocalStorage::_KEYS_KEY, index);
        if (DefaultLocalStorage(rewritten).SerializeKeys() != index) abort();
        storage.SetInt("key", 1);
        storage.DeleteKey("key");
        storage.GetSerializedData();
    }
    return 0;
}
