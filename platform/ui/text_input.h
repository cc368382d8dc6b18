#pragma once
// Edits a label: a tap on the object focuses it, typed text goes into the label's text (control
// characters dropped, at most `characterLimit` code points), backspace removes the last code
// point and enter submits and gives the focus up.

#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/ui/callback_list.h"
#include "platform/ui/pointer_target.h"

namespace meadow {

class Label;

class TextInput : public Component, public PointerTarget {
public:
    // The label edited; the one on this object when empty.
    Ref<Label> label;
    int characterLimit = 0;  // 0: no limit
    CallbackList<const std::string&> onChange;
    CallbackList<const std::string&> onSubmit;

    const std::string& value() const;
    void SetValue(std::string value);

    bool isSelected() const;
    void Select();
    void Deselect();

    // --- from the text entry queue
    void Insert(std::string_view utf8);
    void Backspace();
    void Submit();

    void OnPointerTap() override { Select(); }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    Label* target() const;
};

}  // namespace meadow
