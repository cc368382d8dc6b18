/*
 * Loads and parses the letter strokes, turning a parsing exception into a logged error and
 * nullptr, so callers test the pointer instead of catching.
 */
#include "alphabet/letters/letter_strokes_resource.h"

#include <exception>
#include <string>

#include "platform/io/log.h"
#include "platform/io/resources.h"

namespace meadow {

std::shared_ptr<const LetterStrokes> LoadLetterStrokes() {
    const auto text = Resources::Shared().LoadText(kLetterStrokesResource);
    if (!text) return nullptr;
    try {
        return std::make_shared<const LetterStrokes>(LetterStrokes::FromText(*text));
    } catch (const std::exception& error) {
        log::Error(std::string("letter strokes: ") + error.what());
        return nullptr;
    }
}

}  // namespace meadow
