#pragma once
// Where the memory home's rate-us and more-apps buttons lead: the app's own store page and the
// maker's page of apps.

namespace meadow {

inline constexpr const char* kRateUsAddress = "https://crayon-meadow.example/memory";
inline constexpr const char* kMoreAppsAddress = "https://crayon-meadow.example/apps";

}  // namespace meadow
