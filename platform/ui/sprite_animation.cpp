/*
 * Steps a sprite through the atlas names that share a prefix. RebuildFrames collects and sorts the
 * names, Update turns elapsed real time into steps of m_index, and ShowFrame hands the current
 * name to the sprite. The list belongs to one resources generation and is rebuilt by Update when
 * that changes, which is why the index is clamped there and checked again before use.
 */
#include "platform/ui/sprite_animation.h"

#include <algorithm>
#include <cctype>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_resources.h"

namespace meadow {
namespace {

// Absorbs float rounding in the summed time, so a frame due now is not put off to the next update.
constexpr float kAnimationTimeEpsilon = 1e-5f;

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Name order with runs of digits compared by value.
bool NaturalLess(const std::string& a, const std::string& b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            std::size_t ei = i, ej = j;
            while (ei < a.size() && IsDigit(a[ei])) ++ei;
            while (ej < b.size() && IsDigit(b[ej])) ++ej;
            // Strip leading zeros, then the longer number is the larger.
            std::size_t si = i, sj = j;
            while (si + 1 < ei && a[si] == '0') ++si;
            while (sj + 1 < ej && b[sj] == '0') ++sj;
            // With leading zeros gone, a run with more digits is the larger number, and runs of
            // equal length compare correctly as text. No conversion to an integer means long runs
            // cannot overflow.
            if (ei - si != ej - sj) return ei - si < ej - sj;
            const int c = a.compare(si, ei - si, b, sj, ej - sj);
            if (c != 0) return c < 0;
            // Runs equal in value are passed whole even if their lengths differ, so "a07" and "a7"
            // count as equal and their order after sorting is unspecified.
            i = ei;
            j = ej;
        } else {
            if (a[i] != b[j]) return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    // One name has run out: the one with less left sorts first, so "walk" precedes "walk2".
    return a.size() - i < b.size() - j;
}

}  // namespace

void SpriteAnimation::Awake() {
    if (!sprite) sprite = gameObject().GetComponent<Sprite>();
    RebuildFrames();
    if (m_playing) ShowFrame();
}

void SpriteAnimation::SetNamePrefix(std::string prefix) {
    m_prefix = std::move(prefix);
    RebuildFrames();
    ResetToBeginning();
}

void SpriteAnimation::RebuildFrames() {
    if (!m_resources) m_resources = &UIResources::Of(gameObject().world());
    m_framesGeneration = m_resources->generation();
    m_frames.clear();
    // An empty prefix would match every name in the atlas, so it means no frames instead.
    if (m_prefix.empty()) return;
    for (std::string& name : m_resources->atlas().SpriteNames())
        if (name.compare(0, m_prefix.size(), m_prefix) == 0) m_frames.push_back(std::move(name));
    std::sort(m_frames.begin(), m_frames.end(), NaturalLess);
    // Keeps the place in a shorter list: index 7 with 5 frames becomes 4, and an empty list gives
    // 0.
    m_index = std::min(m_index, std::max(0, static_cast<int>(m_frames.size()) - 1));
}

void SpriteAnimation::Play() {
    if (m_frames.empty()) RebuildFrames();
    m_playing = true;
}

void SpriteAnimation::ResetToBeginning() {
    m_index = 0;
    m_elapsed = 0;
    ShowFrame();
}

void SpriteAnimation::ShowFrame() {
    Sprite* s = sprite.Get();
    if (!s || m_index >= static_cast<int>(m_frames.size())) return;
    s->SetSpriteName(m_frames[static_cast<std::size_t>(m_index)]);
    if (snap) s->MakePixelPerfect();
}

void SpriteAnimation::Update() {
    if (!m_playing || framesPerSecond <= 0) return;
    if (!m_resources || m_framesGeneration != m_resources->generation()) RebuildFrames();
    if (m_frames.size() < 2) return;
    // After a long stall at most one second is caught up, which bounds the loop below to about 30
    // steps at 30 frames per second.
    m_elapsed += std::min(gameObject().world().time().unscaledDeltaTime(), 1.0f);
    const float frameTime = 1 / framesPerSecond;
    while (m_elapsed + kAnimationTimeEpsilon >= frameTime) {
        m_elapsed -= frameTime;
        if (m_index + 1 < static_cast<int>(m_frames.size())) {
            ++m_index;
        } else if (loop) {
            m_index = 0;
        } else {
            // Reached after the last frame has had its full frame time. The state is settled
            // before the callbacks run, so one of them may call Play or ResetToBeginning and have
            // it stick. The index stays on the last frame.
            m_playing = false;
            m_elapsed = 0;
            onFinished.Invoke();
            return;
        }
        ShowFrame();
    }
    // A windowed main loop that sleeps while nothing moves wakes for the next picture.
    gameObject().world().RequestWakeAfter(frameTime - m_elapsed);
}

}  // namespace meadow
