/*
 * Ties the record accessors to the spelling of the content's JSON keys. A getter passes one of
 * these constants to the base model's readers, so a key has to be renamed here and in the content
 * together. A wrong spelling still compiles and shows only when records are read.
 */
#pragma once
// The JSON keys the catalogue records read, one class of constants per record kind.

#include <string_view>

namespace meadow::Schema {

// Keys of a letter object; the objects inside its "arrayWord" are read with the nested Word keys
// instead.
struct ReadAlphabets {
    static constexpr std::string_view Id = "id";
    static constexpr std::string_view Sequence = "sq";
    static constexpr std::string_view Name = "nm";
    static constexpr std::string_view Description = "ds";
    static constexpr std::string_view ClipName = "clipName";
    static constexpr std::string_view ArrayWord = "arrayWord";

    // A word keeps its name under "name" where the letter uses "nm", so the two sets cannot be
    // swapped.
    struct Word {
        static constexpr std::string_view Id = "id";
        static constexpr std::string_view Name = "name";
        static constexpr std::string_view ClipName = "clipName";
        static constexpr std::string_view ImageUrl = "imageUrl";
        static constexpr std::string_view ClipUrl = "clipUrl";
        static constexpr std::string_view IsLoad = "isLoad";
    };
};

// These are aliases: changing one of the five keys in ReadAlphabets changes it here too.
struct WriteAlphabets {
    static constexpr std::string_view Id = ReadAlphabets::Id;
    static constexpr std::string_view Sequence = ReadAlphabets::Sequence;
    static constexpr std::string_view Name = ReadAlphabets::Name;
    static constexpr std::string_view Description = ReadAlphabets::Description;
    static constexpr std::string_view ClipName = ReadAlphabets::ClipName;
};

// A spell record is flat: the texts of its single word sit beside the id, not in a nested array.
struct SpellAlphabets {
    static constexpr std::string_view Id = "id";
    static constexpr std::string_view CharClipName = "charClipName";
    static constexpr std::string_view WordName = "wordName";
    static constexpr std::string_view WordClipName = "wordClipName";
    static constexpr std::string_view WordImageUrl = "wordImageUrl";
    static constexpr std::string_view WordClipUrl = "wordClipUrl";
    static constexpr std::string_view IsLoadByUrl = "isLoadByUrl";
};

// "sq", "nm" and "ds" are spelt as for letters but are separate constants, so an edit to one set
// leaves the other alone.
struct Categories {
    static constexpr std::string_view Id = "id";
    static constexpr std::string_view Sequence = "sq";
    static constexpr std::string_view Name = "nm";
    static constexpr std::string_view Description = "ds";
    static constexpr std::string_view TextureName = "tn";
    static constexpr std::string_view Cost = "cost";
    static constexpr std::string_view Quantity = "qt";
    static constexpr std::string_view Url = "url";
    static constexpr std::string_view Type = "type";
};

// The card catalogue's levels, and the keys of one card.
struct Defficulty {
    // The level keys serve both the card lists and the slot lists, so renaming one affects both
    // kinds of content.
    static constexpr std::string_view Easy = "Easy";
    static constexpr std::string_view Medium = "Medium";
    static constexpr std::string_view Hard = "Hard";

    struct Cards {
        static constexpr std::string_view Id = "id";
        static constexpr std::string_view Name = "nm";
        static constexpr std::string_view ArrayObject = "arrayObject";
    };
};

struct Items {
    static constexpr std::string_view Id = "id";
    static constexpr std::string_view ImageName = "imageName";
    static constexpr std::string_view ClipName = "clipName";
};

}  // namespace meadow::Schema
