#pragma once
// InputField: one line of text typed by the player. Pressing it selects it and gives it the
// keyboard; typing (the frame's text input, or the harness) appends at the end, one code point at a
// time through the content type's rules and the character limit (counted in code points); '\b'
// takes the last one back. A newline, or selecting something else, ends the edit (onEndEdit). The text child shows the text
// (stars for passwords); the placeholder child shows while the text is empty.
#include <string>

#include "engine/ui/Selectable.h"

namespace eng {

class Text;

class InputField : public Selectable {
    ENG_COMPONENT(InputField)
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name, Password };

    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  // code points; 0: no limit
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Goes through the same rules as typing; fires onValueChanged when the text changed.
    void SetText(const std::string& value) { Assign(value, true); }
    void SetTextWithoutNotify(const std::string& value) { Assign(value, false); }

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // Types at the end as a player would; false when the field is not active and interactable.
    bool ProcessTyping(const std::string& utf8);

    // What the field shows: the text, or stars for a password.
    const std::string& displayedText() const { return shown_; }
    const std::string* VisibleText() const override { return &shown_; }

    void OnSelect() override { ActivateInputField(); }
    // A press gives the keyboard back even when the field is still the selection.
    void OnPointerDown(PointerEventData& e) override;
    void OnDeselect() override { DeactivateInputField(); }
    void Update() override;
    void OnDisable() override;

    void ReadProperties(PropertyReader& r) override;
    void OnPrefabLinked() override;
    std::string DumpInfo() const override;

protected:
    void OnBeforeLayout() override;

private:
    void Assign(const std::string& value, bool sendCallback);
    // Appends one code point if the rules let it; true when it did.
    bool Append(std::u32string& text, char32_t c) const;
    void Show();

    std::string text_;
    std::string shown_;
    bool focused_ = false;
    std::string textPath_, placeholderPath_;
};

}  // namespace eng
