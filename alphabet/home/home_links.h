#pragma once
// The two addresses of the home screen, in one place: the store page of the maker's apps (opened by
// the more-apps button) and where the sample clip is fetched from when there is no local copy yet.
// The home controller starts with these and keeps its own copy, so a build or a test may point it
// elsewhere.

#include <string>

namespace meadow {

std::string DefaultMoreAppsAddress();
// A file: address of a clip the build ships, so the sample button works offline; empty when the
// assets hold no such clip (a fetch of it then fails and plays nothing).
std::string DefaultSampleClipAddress();

}  // namespace meadow
