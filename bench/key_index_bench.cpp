// Start-up of the shared store with a large key index: the preference file is read and "__KEYS"
// turned back into the index, once per run. It must grow with the number of keys, not its square.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "data/storage/default_local_storage.h"
#include "platform/io/preference_store.h"

namespace meadow {
namespace {

// A preference file holding `keys` flags and their index, written once per size.
std::filesystem::path StoreWithKeys(int keys) {
    const auto file = std::filesystem::temp_directory_path() / ("meadow-key-index-" + std::to_string(keys) + ".json");
    std::filesystem::remove(file);
    PreferenceStore preferences(file);
    std::string index;
    for (int i = 0; i < keys; ++i) {
        const std::string key = "r_" + std::to_string(i);
        preferences.SetInt(key, i % 2);
        if (!index.empty()) index += ',';
        index += key + ":int";
    }
    preferences.SetString(DefaultLocalStorage::_KEYS_KEY, index);
    preferences.Flush();
    return file;
}

void BM_StoreStartUp(benchmark::State& state) {
    const int keys = static_cast<int>(state.range(0));
    const auto file = StoreWithKeys(keys);
    for (auto _ : state) {
        PreferenceStore preferences(file);
        DefaultLocalStorage storage(preferences);
        benchmark::DoNotOptimize(storage.HasKey("r_0"));
    }
    state.SetComplexityN(keys);
    std::filesystem::remove(file);
}
BENCHMARK(BM_StoreStartUp)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

// The index alone: "__KEYS" already in memory, turned into the index.
void BM_DeSerializeKeys(benchmark::State& state) {
    const int keys = static_cast<int>(state.range(0));
    const auto file = StoreWithKeys(keys);
    PreferenceStore preferences(file);
    for (auto _ : state) {
        DefaultLocalStorage storage(preferences);
        benchmark::DoNotOptimize(storage.HasKey("r_0"));
    }
    state.SetComplexityN(keys);
    std::filesystem::remove(file);
}
BENCHMARK(BM_DeSerializeKeys)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
}  // namespace meadow
