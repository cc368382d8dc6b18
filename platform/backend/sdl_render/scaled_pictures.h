#pragma once
// Pictures kept as they are drawn, for SDL's software renderer. It copies a picture at its own
// size fast and exactly however the copy is clipped. A scaled copy it stretches again on every
// draw, through a temporary picture of the whole drawn size (a veil over any screen is thousands
// of pixels across), and clipped it samples differently from unclipped, so a drawing of the
// changed parts would show seams; a turned copy goes through three temporary pictures. So a
// picture drawn at another size is stretched once, whole, by SDL (one bigger than the screen by
// stretch.h, only where it shows), and one on a turned quad is turned once (turn.h), into
// textures whose parts are then copied as they are. A size or a turn not seen in an earlier frame
// (a picture growing or turning as it moves) goes into a scratch texture that later frames reuse,
// not into one made, filled and dropped every frame; asked for again, it is kept. The least recently drawn go first beyond a
// budget.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/backend/sdl_render/sdl_ptr.h"
#include "platform/backend/sdl_render/stretch.h"
#include "platform/render/draw_list.h"

namespace meadow {

// Which picture: what a draw command names, and the version of a picture that changes (a render
// target's, drawn again).
struct PictureKey {
    DrawSource source = DrawSource::Sprite;
    const std::string* name = nullptr;
    TextStyle textStyle;
    std::uint64_t version = 0;
};

// The pixels SDL's software renderer draws the screen into (32 bits, blue first), and where its
// viewport is in them.
struct ScreenPixels {
    std::uint32_t* pixels = nullptr;
    int pitch = 0;  // pixels a row
    int width = 0, height = 0;
    SDL_Rect viewport{};
};

class ScaledPictures {
public:
    explicit ScaledPictures(SDL_Renderer* renderer, std::size_t budgetBytes = 8u << 20);

    // The window `part` (pixels of the drawn size) of `piece` of `texture`, the picture `key`
    // names, stretched to width x height and mirrored as asked, at the top left of the texture
    // returned; nullptr when it cannot be made. Its blend mode is the source's; its colour and
    // alpha are the caller's. For a picture drawn bigger than the screen, of which only a part
    // shows. A part not asked for in an earlier frame (a close-up moving) goes into a scratch
    // texture, as for StretchedWhole.
    SDL_Texture* Stretched(const PictureKey& key, SDL_Texture* texture, const SDL_Rect& piece, int width, int height,
                           const SDL_Rect& part, bool mirrorX = false, bool mirrorY = false);
    // The picture stretched whole to width x height and mirrored as asked, for a copy of any part
    // of it (a clipped copy of a picture at its own size is exact): `from` is where it is in the
    // texture returned. A size not asked for in an earlier frame (a picture changing size as it
    // moves) is stretched into a scratch texture, reused by later frames; asked for again, it is
    // kept. Nullptr when it cannot be made.
    SDL_Texture* StretchedWhole(const PictureKey& key, SDL_Texture* texture, const SDL_Rect& piece, int width,
                                int height, bool mirrorX, bool mirrorY, SDL_Rect& from);
    // Whether the picture stretched whole as for StretchedWhole would go into a scratch (kept
    // nowhere, not asked for in an earlier frame) and is big (an overlay's card opening): then its
    // `part` that shows is stretched a band of rows at a time (StretchedBand), its whole never
    // held. Asked for again in the next frame, a small part (a quarter at most) is stretched alone
    // again, a bigger one made whole and kept. Only a picture of the software renderer's own. The room its whole would take is made all the same (what the frames before
    // drew and this one does not goes), and the heap given back.
    bool FirstSightInBands(const PictureKey& key, SDL_Texture* texture, const SDL_Rect& piece, int width, int height,
                           bool mirrorX, bool mirrorY, const SDL_Rect& part);
    // The window `part` (pixels of the drawn size, at most kBandRows high) of the picture stretched
    // whole, at the top left of the texture returned: one band texture, filled again for each
    // part, the copies drawn from it before waiting for none. Nullptr when it cannot be made.
    SDL_Texture* StretchedBand(const PictureKey& key, SDL_Texture* texture, const SDL_Rect& piece, int width,
                               int height, bool mirrorX, bool mirrorY, const SDL_Rect& part);
    static constexpr int kBandRows = 64;
    // `texture` on the quad of these `corners` (the collector's order, pixels of the viewport)
    // with these `uvs`, as the picture of its bounding box, which `at` is set to, and `from` to
    // where it is in the texture returned (a scratch texture, as for StretchedWhole, for a shape
    // not asked for in an earlier frame); nullptr when it cannot be made (a render target, which
    // cannot be read). A small quad is snapped first (SnapSmallTurn), so a particle's turns repeat.
    SDL_Texture* Turned(const PictureKey& key, SDL_Texture* texture, const Vec2 (&corners)[4], const Vec2 (&uvs)[4],
                        SDL_Rect& at, SDL_Rect& from);
    // A big turned quad (not one SnapSmallTurn snaps) turned straight onto the screen within `area`
    // (pixels of the viewport: its clip), tinted by `colour`: what a copy of Turned's picture in
    // that colour would give, without the picture of the whole quad (a card spinning away is a new
    // one every frame). False, nothing drawn, for a small quad or one it cannot read.
    bool TurnedOnto(const PictureKey& key, SDL_Texture* texture, const Vec2 (&corners)[4], const Vec2 (&uvs)[4],
                    SDL_Color colour, const ScreenPixels& screen, const SDL_Rect& area);
    // The window `part` (pixels of the drawn size) of `piece` of `texture` stretched to width x
    // height and mirrored as asked, straight onto the screen with its top left at `onto` (pixels of
    // the viewport), copied in `colour` and blended or not as SDL copies a stretched copy: for a
    // size not asked for in an earlier frame (a picture growing or shrinking as it moves), which
    // would be made in a scratch texture, drawn once and dropped. False, nothing drawn, for one
    // kept, or asked for before (StretchedWhole makes it whole and keeps it), or not readable.
    bool StretchedOnto(const PictureKey& key, SDL_Texture* texture, const SDL_Rect& piece, int width, int height,
                       bool mirrorX, bool mirrorY, const SDL_Rect& part, SDL_Point onto, SDL_Color colour, bool blend,
                       const ScreenPixels& screen);
    // Pictures drawn straight onto the screen (TurnedOnto, StretchedOnto) since this was made.
    std::size_t drawnOnto() const { return m_drawnOnto; }
    // Lets go of the least recently drawn beyond the budget, which scratch textures count in.
    void EndFrame();
    // Lets go of everything.
    void Clear();
    // The band texture's bytes (none once a frame has not drawn from it).
    std::size_t bandBytes() const;
    std::size_t bytes() const { return m_bytes; }
    // Scratch textures held (each at least as big as what it last held), and their bytes.
    std::size_t scratches() const { return m_scratches.size(); }
    std::size_t scratchBytes() const;

private:
    struct Key {
        int source;
        std::string name;
        int pixelSize;
        bool bold;
        std::vector<int> shape;  // where and how big it is drawn
        friend bool operator<(const Key& a, const Key& b) {
            return std::tie(a.source, a.name, a.pixelSize, a.bold, a.shape) <
                   std::tie(b.source, b.name, b.pixelSize, b.bold, b.shape);
        }
    };
    struct Entry {
        TexturePtr texture;
        std::uint64_t version = 0;
        std::uint64_t lastDrawn = 0;
        std::size_t bytes = 0;
    };

    // A turned quad's bounding box (pixels of the viewport) and its corners within it and uvs as
    // its key holds them.
    struct TurnedShape {
        SDL_Rect at{};
        Vec2 local[4], uvs[4];
        Key key;
        bool small = false;  // snapped to a step of turn (SnapSmallTurn)
    };
    static bool ShapeOf(const PictureKey& picture, const Vec2 (&corners)[4], const Vec2 (&uvs)[4], TurnedShape& shape);
    // The picture, or the half of it the turned quad takes (kept for the next draws).
    PixelsView TurnedLevel(const TurnedShape& shape, const PixelsView& picture);
    static Key WholeKey(const PictureKey& picture, const SDL_Rect& piece, int width, int height, bool mirrorX,
                        bool mirrorY);
    // The entry for `key`, made (width x height, `access`) when new; `ready` says whether it holds
    // this version of the picture. Null when it cannot be made.
    Entry* Find(const PictureKey& picture, Key key, SDL_Texture* source, int width, int height, int access,
                bool& ready);
    void Drop(const Key& key);
    // Before a texture of `bytes` is made: the least recently drawn go, none drawn in this frame,
    // until it fits the budget too, so that what is drawn no more goes before the next is made (one
    // the last frame drew and this one draws later is made again).
    void MakeRoom(std::size_t bytes);
    // The entries and halves drawn longest ago go, none drawn in frame `keptFrom` or later, until
    // those kept are within `budget`.
    void LetGoOldest(std::size_t budget, std::uint64_t keptFrom);
    // A texture a picture drawn once is made in and copied from, at the top left of it.
    struct Scratch {
        TexturePtr texture;
        int access = SDL_TEXTUREACCESS_TARGET;
        int width = 0, height = 0;
        Key key;  // what it holds
        std::uint64_t version = 0;
        std::uint64_t lastDrawn = 0;
    };
    // Whether a picture not kept was asked for in an earlier frame (then it is made and kept); else
    // it goes into a scratch of `access`, at least width x height, that this frame has not drawn
    // from: the smallest that is big enough, else the biggest, grown (ScratchFor; null when none
    // can be made).
    bool SeenBefore(const Key& key);
    // Whether it is kept, or in a scratch texture.
    bool Held(const Key& key) const;
    // The scratch of `access` holding this version of `key` (width x height), if any: as it is when
    // this frame filled it, else kept from now on (an entry of its own, the scratch no more), unless
    // the scratch is far bigger than the picture: then none, and the picture is made at its size.
    SDL_Texture* FromScratch(const Key& key, std::uint64_t version, int access, int width, int height);
    Scratch* ScratchFor(const PictureKey& picture, const Key& key, SDL_Texture* source, int width, int height,
                        int access);
    // For a key not kept: the scratch this frame filled for it, or, seen for the first time, a free
    // scratch of `access` filled by `fill` (null when that fails). Nothing when the key is kept, or
    // was asked for before and is to be kept now.
    std::optional<SDL_Texture*> InScratch(const PictureKey& picture, const Key& key, SDL_Texture* source, int width,
                                          int height, int access, const std::function<bool(SDL_Texture*)>& fill);
    // The window `part` of `piece` of `texture` stretched to width x height (and mirrored) by
    // stretch.h into `into`'s top left; both must be the software renderer's own (streaming).
    bool FillByStretch(SDL_Texture* into, const Key& key, SDL_Texture* texture, const SDL_Rect& piece, int width,
                       int height, const SDL_Rect& part, bool mirrorX, bool mirrorY);
    // Stretched (and mirrored) by SDL into `target`'s top left width x height, a render target.
    bool FillByRenderer(SDL_Texture* target, int width, int height, SDL_Texture* texture, const SDL_Rect& piece,
                        SDL_RendererFlip flip);
    // `piece` of `picture` (what `key` names stretched to width x height), halved as a stretch to
    // that size takes it (kept for the next draws).
    PixelsView StretchLevel(const Key& key, const PixelsView& picture, const SDL_Rect& piece, int width, int height);
    // `view` (the picture `key` names) halved until it is at most `shrink` times the drawn size;
    // the halves are kept for the next draws.
    PixelsView Halved(const Key& key, const PixelsView& view, float shrinkX, float shrinkY);

    SDL_Renderer* m_renderer;
    std::size_t m_budget;
    std::size_t m_bytes = 0;
    std::uint64_t m_frame = 1;
    std::map<Key, Entry> m_entries;
    struct Halves {
        std::vector<OwnedPixels> levels;
        std::uint64_t lastDrawn = 0;
        std::size_t bytes = 0;
    };
    std::map<Key, Halves> m_halves;
    std::map<Key, std::uint64_t> m_seen;  // asked for without being made, and when
    using BandedName = std::pair<int, std::string>;
    std::map<BandedName, std::uint64_t> m_bandedLately;  // a picture first seen big, and when
    std::vector<Scratch> m_scratches;
    Scratch m_band;  // StretchedBand's
    std::vector<std::uint32_t> m_rows;  // StretchedOnto's, a few rows at a time
    std::size_t m_drawnOnto = 0;
};

}  // namespace meadow
