/*
 * Keeps no text of its own: the label holds it, and typing, erasing and outside changes all go
 * through SetValue. Which input is focused is likewise kept in TextEntry, not here.
 */
#include "platform/ui/text_input.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/label.h"
#include "platform/ui/text_entry.h"
#include "platform/ui/utf8.h"

namespace meadow {
namespace {

const std::string& EmptyText() {
    static const std::string empty;
    return empty;
}

}  // namespace

void TextInput::Awake() {
    if (!label) label = gameObject().GetComponent<Label>();
}

Label* TextInput::target() const { return label.Get(); }

const std::string& TextInput::value() const {
    const Label* l = target();
    return l ? l->text() : EmptyText();
}

void TextInput::SetValue(std::string value) {
    Label* l = target();
    if (!l) return;
    value = utf8::WithoutControls(value);
    // The cut comes before the comparison, so typing into a full input reports no change: with a
    // limit of 3, "abc" plus "d" is cut back to "abc" and onChange stays silent.
    if (characterLimit > 0) value = std::string(utf8::Prefix(value, static_cast<std::size_t>(characterLimit)));
    if (value == l->text()) return;
    l->SetText(std::move(value));
    onChange.Invoke(l->text());
}

bool TextInput::isSelected() const {
    const auto* entry = gameObject().world().FindSystem<TextEntry>();
    return entry && entry->focused() == this;
}

void TextInput::Select() {
    if (isActiveAndEnabled()) TextEntry::Of(gameObject().world()).Focus(*this);
}

void TextInput::Deselect() {
    if (isSelected()) TextEntry::Of(gameObject().world()).Blur();
}

void TextInput::Insert(std::string_view utf8) { SetValue(value() + utf8::WithoutControls(utf8)); }

void TextInput::Backspace() {
    std::string text = value();
    if (utf8::PopBack(text)) SetValue(std::move(text));
}

void TextInput::Submit() {
    // A copy, because value() refers to the label's own text and an onSubmit callback may change
    // that, for instance to clear the field.
    const std::string text = value();
    Deselect();
    onSubmit.Invoke(text);
}

void TextInput::OnDisable() { Deselect(); }

}  // namespace meadow
