#pragma once
// The names the letter screens build and read back: catalogue ids of letters ("RID_07",
// "WID_00": a prefix and the letter number in at least two digits) and strip button names
// ("7_3": the letter number, "_", the strip position).

#include <string>
#include <string_view>

namespace meadow {

inline constexpr std::string_view kReadLetterIdPrefix = "RID_";
inline constexpr std::string_view kWriteLetterIdPrefix = "WID_";

std::string LetterId(std::string_view prefix, int letterNumber);
// The integer after "_" in a letter id; -1 when there is none.
int LetterNumberOfId(std::string_view id);

struct StripPlace {
    int letterNumber = -1;
    int position = -1;
};

std::string StripButtonName(StripPlace place);
// -1 for a part that is not a number.
StripPlace ParseStripButtonName(std::string_view name);

}  // namespace meadow
