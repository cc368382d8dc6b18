#pragma once
// Whether bytes are a whole sound file: a RIFF/WAVE file whose format and sample data are all there,
// or an Ogg stream whose every page is there, intact, up to its last. Decoders play what they can of
// a cut-short file; this tells a kept download that was cut short (or is an error page, or empty)
// from one that is whole, without decoding it.

#include <string_view>

namespace meadow {

bool IsWholeSoundFile(std::string_view bytes);

}  // namespace meadow
