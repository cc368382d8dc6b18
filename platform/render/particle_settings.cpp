/*
 * Turns the JSON text of a particle effect into settings, or into one message saying why it can't.
 * ParseParticleAsset checks the document and its kind, then passes each field's default to a
 * Reader method, which overwrites it only with a value of the right type and range. The Reader
 * remembers the first failure and skips the fields after it, so the caller tests for errors once
 * at the end.
 */
#include "platform/render/particle_settings.h"

#include <nlohmann/json.hpp>

namespace meadow {
namespace {

using ParticleJson = nlohmann::json;

// Gives -1 for anything but a hex digit, which ParseHexColor takes as a refusal.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads the fields of one effect; the first problem ends the reading with its description.
class Reader {
public:
    explicit Reader(const ParticleJson& object) : m_object(object) {}

    const std::string& error() const { return m_error; }
    bool ok() const { return m_error.empty(); }

    void Number(const char* key, float& out, float lowest) {
        const ParticleJson* v = Field(key);
        if (!v) return;
        if (!v->is_number()) return Fail(key, "is not a number");
        // The range is checked before `out` is written, so a refused value leaves the default in
        // place.
        const float value = v->get<float>();
        if (value < lowest) return Fail(key, "is below " + Format(lowest));
        out = value;
    }

    void Integer(const char* key, int& out, int lowest) {
        const ParticleJson* v = Field(key);
        if (!v) return;
        // A number written as 3.0 is refused too, since the parser stores it as floating point.
        if (!v->is_number_integer()) return Fail(key, "is not a whole number");
        // Read as long long so that the bounds are tested before narrowing; the cap of 1000000
        // keeps the cast to int in range.
        const auto value = v->get<long long>();
        if (value < lowest || value > 1000000) return Fail(key, "is out of range");
        out = static_cast<int>(value);
    }

    // [min, max] or a single number; `positive` asks for a minimum above 0, else `lowest`.
    void Range(const char* key, FloatRange& out, float lowest, bool positive = false) {
        const ParticleJson* v = Field(key);
        if (!v) return;
        FloatRange r;
        if (v->is_number()) {
            // A single number fills both ends: 5 becomes [5, 5], and the order check below passes.
            r.min = r.max = v->get<float>();
        } else if (v->is_array() && v->size() == 2 && (*v)[0].is_number() && (*v)[1].is_number()) {
            r = {(*v)[0].get<float>(), (*v)[1].get<float>()};
        } else {
            return Fail(key, "is neither a number nor a [min, max] pair");
        }
        if (r.min > r.max) return Fail(key, "has its minimum above its maximum");
        // Only the minimum needs testing, as the maximum is already known to be no smaller. With
        // `positive`, 0 itself is refused and `lowest` plays no part.
        if (positive ? !(r.min > 0) : r.min < lowest)
            return Fail(key, positive ? "must be above 0" : "is below " + Format(lowest));
        out = r;
    }

    void Text(const char* key, std::string& out) {
        const ParticleJson* v = Field(key);
        if (!v) return;
        if (!v->is_string()) return Fail(key, "is not a string");
        out = v->get<std::string>();
    }

    void Flag(const char* key, bool& out) {
        const ParticleJson* v = Field(key);
        if (!v) return;
        if (!v->is_boolean()) return Fail(key, "is not true or false");
        out = v->get<bool>();
    }

    void Colors(const char* key, std::vector<Color>& out) {
        const ParticleJson* v = Field(key);
        if (!v) return;
        if (!v->is_array() || v->empty()) return Fail(key, "is not a list of colours");
        // Gathered apart from `out`, so a bad entry halfway through the list doesn't leave half a
        // palette behind.
        std::vector<Color> colors;
        for (const ParticleJson& item : *v) {
            const auto color = item.is_string() ? ParseHexColor(item.get<std::string>()) : std::nullopt;
            if (!color) return Fail(key, "holds " + item.dump() + ", not a #RRGGBB or #RRGGBBAA colour");
            colors.push_back(*color);
        }
        out = std::move(colors);
    }

private:
    // Null means either that the field is absent or that an earlier one failed. Callers return on
    // both, which keeps the defaults and stops a later failure from replacing the first message.
    const ParticleJson* Field(const char* key) const {
        if (!ok()) return nullptr;
        auto it = m_object.find(key);
        return it == m_object.end() ? nullptr : &*it;
    }
    void Fail(const char* key, const std::string& why) { m_error = std::string("\"") + key + "\" " + why; }
    // std::to_string writes six decimals; the trailing zeros go first, then a bare point: 0 goes
    // from "0.000000" through "0." to "0", and 0.5 ends as "0.5".
    static std::string Format(float value) {
        std::string s = std::to_string(value);
        s.erase(s.find_last_not_of('0') + 1);
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    }

    // A reference, not a copy: the JSON object must outlive the Reader.
    const ParticleJson& m_object;
    std::string m_error;
};

}  // namespace

std::optional<Color> ParseHexColor(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    // Both accepted lengths leave whole pairs after the '#', so i + 1 stays inside the text.
    // "#FF8000" gives 255/255 = 1, 128/255 = about 0.502 and 0; with no fourth pair, alpha keeps
    // its 1.
    for (size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        const int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<ParticleAsset> ParseParticleAsset(std::string_view text, std::string& error) {
    // With exceptions off, bad syntax comes back as a discarded value, tested next.
    const ParticleJson json = ParticleJson::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    if (!json.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    const auto kind = json.find("kind");
    if (kind == json.end() || !kind->is_string() || kind->get<std::string>() != "particles") {
        error = "\"kind\" is not \"particles\"";
        return std::nullopt;
    }
    ParticleAsset asset;
    ParticleSettings& s = asset.settings;
    Reader read(json);
    read.Text("texture", s.texture);
    read.Integer("count", s.count, 0);
    read.Number("duration", s.duration, 0);
    read.Range("lifetime", s.lifetime, 0, /*positive=*/true);
    // -1e30 serves as "no practical lower limit" for fields that may be negative.
    read.Range("speed", s.speed, -1e30f);
    read.Range("angle", s.angle, -1e30f);
    read.Range("size", s.size, 0);
    read.Number("endSizeFactor", s.endSizeFactor, 0);
    read.Number("gravity", s.gravity, -1e30f);
    read.Range("spin", s.spin, -1e30f);
    read.Colors("colors", s.colors);
    read.Flag("fadeOut", s.fadeOut);
    read.Text("sortingLayerName", asset.sortingLayerName);
    read.Integer("sortingOrder", asset.sortingOrder, -1000000);
    // On failure the fields read so far are dropped along with the asset; no partly filled effect
    // gets out.
    if (!read.ok()) {
        error = read.error();
        return std::nullopt;
    }
    return asset;
}

}  // namespace meadow
