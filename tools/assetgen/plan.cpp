/*
 * Builds the list of assets to make by walking the built-in tables and the content, and turning
 * each entry into a recipe with a path, a parameter text, input files and a closure that writes
 * the file. Nothing is drawn or rendered during planning; that happens when a recipe's closure is
 * called. Two shared sets settle conflicts: one of output paths, one of sprite names. In both the
 * first comer wins, so the order of the planning steps decides which entry survives. Conflicts and
 * content pictures that cannot be found become warnings, while an unknown icon in a built-in table
 * throws.
 */
#include "tools/assetgen/plan.h"

#include <set>

#include "tools/assetgen/backgrounds.h"
#include "tools/assetgen/canvas.h"
#include "tools/assetgen/house_adverts.h"
#include "tools/assetgen/particles.h"
#include "tools/assetgen/sound_table.h"
#include "tools/assetgen/speech.h"
#include "tools/assetgen/sprite_art.h"
#include "tools/assetgen/tune.h"
#include "tools/assetgen/write_file.h"

namespace meadow::assetgen {
namespace {

// One square picture: the sprite name, the Noto icon it shows and the side in pixels.
struct FixedPicture {
    const char* name;
    const char* icon;
    int size;
};

// Pictures the screens need whatever the content holds.
constexpr FixedPicture kFixedPictures[] = {
    {"Hint_Finger", "backhand-index-pointing-up", 110},
    {"Hand_Tap", "backhand-index-pointing-down", 110},
    {"Crown", "crown", 110},
    {"Lock", "locked", 72},
    {"Trophy", "trophy", 180},
    {"Party", "party-popper", 150},
    {"Balloon", "balloon", 130},
    {"Robot", "robot", 90},
    {"Sparkles", "sparkles", 100},
};

// Good for one run, since Run moves the recipes out. It keeps references to the inputs and the
// warnings, so both must outlive it.
class Planner {
public:
    Planner(const PlanInputs& inputs, std::vector<std::string>& warnings) : m_in(inputs), m_warnings(warnings) {}

    // Sprites, adverts and fixed pictures claim their names before content pictures do, so content
    // cannot displace a built-in name. Sounds also relies on the paths added by its own earlier
    // steps.
    std::vector<Recipe> Run() {
        Sprites();
        HouseAdverts();
        Pictures();
        Backgrounds();
        Particles();
        Sounds();
        Copies();
        // A member is not moved implicitly on return, so without std::move the whole list would be
        // copied.
        return std::move(m_recipes);
    }

private:
    // The sources that draw or render an asset, so editing them remakes it.
    std::vector<std::filesystem::path> Code(std::initializer_list<const char*> files) const {
        std::vector<std::filesystem::path> paths;
        // With no source directory, drawn assets depend on their parameter text alone.
        if (m_in.codeDir.empty()) return paths;
        for (const char* file : files) paths.push_back(m_in.codeDir / file);
        return paths;
    }

    void Add(Recipe recipe) {
        // The path is recorded even though the recipe is moved away afterwards, so m_paths stays a
        // complete index of accepted recipes.
        if (!m_paths.insert(recipe.path).second) {
            m_warnings.push_back(recipe.path + " is asked for twice; the first recipe wins");
            return;
        }
        m_recipes.push_back(std::move(recipe));
    }

    // Sprite names are global across atlases; the first owner of a name keeps it.
    bool ClaimSprite(const std::string& name, const std::string& who) {
        if (m_sprites.insert(name).second) return true;
        m_warnings.push_back(who + " \"" + name + "\" clashes with a sprite of the same name; skipped");
        return false;
    }

    // Needs a non-null library and throws for an unknown icon, which ends the planning. Callers
    // with icon names from content check Has first.
    std::string SvgOf(const std::string& icon) const { return m_in.noto->Svg(icon); }

    void Sprites() {
        for (const SpriteDrawing& drawing : SpriteTable()) {
            // Reserves the name against the adverts and pictures planned later.
            ClaimSprite(drawing.name, "sprite");
            std::string params = "sprite|" + Describe(drawing);
            // The icon's SVG text itself goes into the parameters, so an updated icon set rebuilds
            // just the sprites whose icons changed.
            for (const auto& icon : IconsOf(drawing)) params += "|" + SvgOf(icon);
            // A local copy of the pointer keeps `this` out of the closure, which runs after the
            // planner is gone. The library is not copied and must still exist when the closure
            // runs.
            const NotoLibrary* noto = m_in.noto;
            Add({"Atlases/" + drawing.atlas + "/" + drawing.name + ".png", params,
                 Code({"sprite_art.cpp", "canvas.cpp", "glyphs.cpp", "noto.cpp"}),
                 [drawing, noto](const std::filesystem::path& out) {
                     const Canvas canvas(drawing.width, drawing.height);
                     DrawSprite(drawing, canvas, *noto);
                     canvas.SavePng(out);
                 }});
        }
    }

    // The memory suite's house adverts, drawn from the app's own sprites and backgrounds.
    void HouseAdverts() {
        for (const HouseAdvertDrawing& drawing : HouseAdvertTable()) {
            // The name is claimed across all atlases, so an advert named like a sprite is dropped
            // even though its path would differ.
            if (!ClaimSprite(drawing.name, "house advert")) continue;
            std::string params = Describe(drawing);
            for (const auto& icon : IconsOf(drawing)) params += "|" + SvgOf(icon);
            const NotoLibrary* noto = m_in.noto;
            Add({"Atlases/Adverts/" + drawing.name + ".png", params,
                 Code({"house_adverts.cpp", "sprite_art.cpp", "backgrounds.cpp", "canvas.cpp", "glyphs.cpp", "noto.cpp"}),
                 [drawing, noto](const std::filesystem::path& out) {
                     const Canvas canvas(kHouseAdvertWidth, kHouseAdvertHeight);
                     DrawHouseAdvert(drawing, canvas, *noto);
                     canvas.SavePng(out);
                 },
                 3});
        }
    }

    // The closure owns the SVG text and so needs no library when it runs. The same text in the
    // parameters rebuilds the picture when the icon changes.
    void Picture(const std::string& path, const std::string& icon, int size, bool fixed) {
        const std::string svg = SvgOf(icon);
        Add({path, "picture|" + std::to_string(size) + "|" + svg, Code({"plan.cpp", "noto.cpp"}),
             [svg, size](const std::filesystem::path& out) {
                 const Canvas canvas(size, size);
                 // Leaves a 4% margin on each side: a 128 pixel picture gets 5.12 pixels of
                 // padding and a box of 117.76.
                 const double pad = size * 0.04;
                 RenderSvg(canvas.cr(), svg, pad, pad, size - 2 * pad, size - 2 * pad);
                 canvas.SavePng(out);
             },
             1, fixed});
    }

    void Pictures() {
        for (const auto& p : kFixedPictures) {
            if (ClaimSprite(p.name, "picture")) Picture(std::string("Atlases/Pictures/") + p.name + ".png", p.icon, p.size, true);
        }
        for (const auto& [name, icon] : m_in.content.pictures) {
            // Checked before SvgOf is reached, so one bad content entry costs a warning and not
            // the whole plan.
            if (!m_in.noto->Has(icon)) {
                m_warnings.push_back("picture \"" + name + "\": no Noto icon named \"" + icon + "\"; skipped");
                continue;
            }
            // A content picture called "Crown", for example, is skipped here because the fixed
            // table already holds that name.
            if (ClaimSprite(name, "content picture")) Picture("Atlases/Pictures/" + name + ".png", icon, kContentPictureSize, false);
        }
        // The read screen's burst shows the word's picture as its particle texture.
        const auto& pictures = m_in.content.pictures;
        for (const auto& [clip, name] : m_in.content.wordPictures) {
            auto icon = pictures.find(name);
            // The picture is looked up by the word's name first, then by its clip name. The output
            // file is named after the clip in both cases.
            if (icon == pictures.end()) icon = pictures.find(clip);
            if (icon == pictures.end() || !m_in.noto->Has(icon->second)) {
                m_warnings.push_back("read word \"" + name + "\" has no picture in pictures.json");
                continue;
            }
            // No sprite name is claimed: this file lies outside the atlases, so the same word can
            // also have an atlas picture.
            Picture("FX/FX_Textures/word/" + clip + ".png", icon->second, kWordTextureSize, false);
        }
    }

    void Backgrounds() {
        for (const BackgroundDrawing& drawing : BackgroundTable()) {
            Add({"Textures/" + drawing.name + ".png", "background|" + Describe(drawing), Code({"backgrounds.cpp", "canvas.cpp"}),
                 [drawing](const std::filesystem::path& out) {
                     const Canvas canvas(kBackgroundWidth, kBackgroundHeight);
                     DrawBackground(drawing, canvas);
                     canvas.SavePng(out);
                 },
                 2});
        }
        // The four avatar textures of the match set-up and the spotting cards: avatar_1 to _4.
        for (int i = 1; i <= 4; ++i) {
            for (const SpriteDrawing& drawing : SpriteTable()) {
                if (drawing.name != "avatar_" + std::to_string(i)) continue;
                // Works on a copy, so the table's own sprite keeps its size. The avatar is redrawn
                // at 160 by 160 rather than scaled up from the small PNG.
                SpriteDrawing big = drawing;
                big.width = big.height = 160;
                const NotoLibrary* noto = m_in.noto;
                Add({"Textures/Avatar_" + std::to_string(i) + ".png", "avatar|" + Describe(big) + "|" + SvgOf(big.detail),
                     Code({"sprite_art.cpp", "canvas.cpp"}), [big, noto](const std::filesystem::path& out) {
                         const Canvas canvas(big.width, big.height);
                         DrawSprite(big, canvas, *noto);
                         canvas.SavePng(out);
                     }});
            }
        }
    }

    void Particles() {
        for (const ParticleTemplate& p : ParticleTemplates()) {
            // The JSON is both the parameter text and the exact file content, so any change to a
            // template shows up without listing source files as inputs.
            const std::string json = ToJson(p);
            Add({"FX/FX_Prefabs/" + p.name + ".json", json, {},
                 [json](const std::filesystem::path& out) { WriteFileAtomically(out, json); }});
        }
        for (const ParticleTexture& t : ParticleTextures()) {
            Add({"FX/Textures/" + t.name + ".png",
                 "particle|" + t.name + "|" + std::to_string(t.size) + "|" + std::to_string(static_cast<int>(t.shape)),
                 Code({"particles.cpp", "canvas.cpp"}), [t](const std::filesystem::path& out) {
                     const Canvas canvas(t.size, t.size);
                     DrawParticleTexture(t, canvas);
                     canvas.SavePng(out);
                 }});
        }
    }

    // The tool versions are part of the parameters, so a different version remakes the clips even
    // when the phrase is unchanged.
    void Speak(const std::string& path, const Speech& speech, bool fixed) {
        Add({path + ".ogg", "speech|" + m_in.toolVersions + "|" + Describe(speech), Code({"speech.cpp"}),
             [speech](const std::filesystem::path& out) { RenderSpeech(speech, out); }, 3, fixed});
    }

    void Synth(const std::string& path, const Tune& tune, int cost) {
        Add({path + ".ogg", "tune|" + m_in.toolVersions + "|" + Describe(tune), Code({"tune.cpp"}),
             [tune](const std::filesystem::path& out) { RenderTune(tune, out); }, cost});
    }

    void Sounds() {
        for (const auto& phrase : PhraseTable()) Speak(phrase.path, phrase.speech, true);
        // The costs are relative: 4 for a short effect against 60 for a music loop, which lets the
        // long renders start first.
        for (const auto& clip : EffectTable()) Synth(clip.path, clip.tune, 4);
        for (const auto& clip : MusicTable()) Synth(clip.path, clip.tune, 60);
        // Letter names under both cases: some screens ask by the upper-case letter.
        for (char c = 'a'; c <= 'z'; ++c) {
            // The upper-case letter comes from the offset in the alphabet: 'c' is 2 past 'a', and
            // 2 past 'A' is 'C'.
            const std::string lower(1, c), upper(1, static_cast<char>(c - 'a' + 'A'));
            Speak("Sounds/onec/a_z/" + lower, {lower, {}}, true);
            Speak("Sounds/onec/a_z/" + upper, {upper, {}}, true);
        }
        for (const auto& letter : m_in.content.letters) {
            // Letters already covered by the loop above are passed over quietly; going through Add
            // would give a warning for each.
            if (!m_paths.count("Sounds/onec/a_z/" + letter.clip + ".ogg")) Speak("Sounds/onec/a_z/" + letter.clip, {letter.text, {}}, false);
        }
        std::set<std::string> words;
        for (const auto& word : m_in.content.words) {
            // Remembers the clips that content supplies, so the built-in list below only fills the
            // gaps and content's own text is the one spoken.
            words.insert(word.clip);
            Speak("Sounds/onec/a_z words/" + word.clip, {word.text, {}}, false);
        }
        for (const auto& word : EffectListWords()) {
            if (!words.count(word)) Speak("Sounds/onec/a_z words/" + word, {word, {}}, true);
        }
    }

    void Copy(const std::string& path, const std::filesystem::path& source, bool fixed) {
        // The parameter text is constant, so a changed source is noticed only through the inputs.
        // copy_file without options fails if the target exists, so the closure needs a path that
        // is not there yet.
        Add({path, "copy", {source},
             [source](const std::filesystem::path& out) { std::filesystem::copy_file(source, out); }, 1, fixed});
    }

    void Copies() {
        // Only the file name is kept, so catalogues land directly in the asset root, and a second
        // one with the same name is dropped with a warning.
        for (const auto& catalogue : m_in.content.catalogues) Copy(catalogue.filename().string(), catalogue, false);
        // The letter strokes the write screens draw their letters, guides and checkpoints from.
        if (!m_in.content.letterStrokes.empty()) Copy("Letters/letters.json", m_in.content.letterStrokes, false);
        for (const char* font : {"Andika-Regular.ttf", "Andika-Bold.ttf"}) Copy(std::string("Fonts/") + font, m_in.fontDir / font, true);
    }

    const PlanInputs& m_in;
    std::vector<std::string>& m_warnings;
    std::vector<Recipe> m_recipes;
    // Full output paths with extension, one for each accepted recipe.
    std::set<std::string> m_paths;
    // Bare sprite names without atlas or extension.
    std::set<std::string> m_sprites;
};

}  // namespace

// The planner is a temporary that dies here, but the returned recipes still point to inputs.noto,
// so the library must outlive them.
std::vector<Recipe> PlanAssets(const PlanInputs& inputs, std::vector<std::string>& warnings) {
    return Planner(inputs, warnings).Run();
}

}  // namespace meadow::assetgen
