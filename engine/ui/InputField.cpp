/*
 * Filters typed or assigned text one code point at a time, keeps it as UTF-8 and mirrors it to a
 * text child and a placeholder. While focused, Update passes the frame's input to ProcessTyping;
 * SetText goes through Assign, and both add characters through Append, which holds the content
 * rules. text_ is the real value and shown_ is derived from it, so a change to text_ must be
 * followed by Show. Child paths are read in ReadProperties and resolved in OnPrefabLinked.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/res/PropertyReader.h"
#include "engine/ui/Graphic.h"

namespace eng {

namespace {
bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsLower(char32_t c) { return c >= 'a' && c <= 'z'; }
bool IsUpper(char32_t c) { return c >= 'A' && c <= 'Z'; }

// Letters for names: Latin, Greek and Cyrillic letters, kana, Hangul and CJK ideographs.
bool IsLetter(char32_t c) {
    // 0xD7 and 0xF7 are the multiplication and division signs and 0x30FB the katakana middle dot;
    // they sit inside letter ranges and are cut out.
    return IsAsciiLetter(c) || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0x370 && c <= 0x52F) ||
           (c >= 0x3040 && c <= 0x30FF && c != 0x30FB) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF21 && c <= 0xFF3A) ||
           (c >= 0xFF41 && c <= 0xFF5A) || (c >= 0x20000 && c <= 0x3FFFD);
}

bool Contains(const std::u32string& s, char32_t c) { return s.find(c) != std::u32string::npos; }
}  // namespace

bool InputField::Append(std::u32string& t, char32_t c) const {
    if (characterLimit > 0 && t.size() >= static_cast<size_t>(characterLimit)) return false;
    // Control characters are refused, so a '\b' in an assigned value is dropped; only
    // ProcessTyping lets it erase.
    if (c < 0x20 || c == 0x7F) return false;
    char32_t prev = t.empty() ? 0 : t.back();
    switch (contentType) {
        case ContentType::Standard:
        case ContentType::Password:
            break;
        case ContentType::IntegerNumber:
            if (!IsDigit(c) && !(c == '-' && t.empty())) return false;
            break;
        case ContentType::DecimalNumber:
            // One '.' anywhere and '-' only in front: "-1.5" passes whole, while "1.2.3" loses its
            // second '.' and becomes "1.23".
            if (!IsDigit(c) && !(c == '-' && t.empty()) && !(c == '.' && !Contains(t, '.'))) return false;
            break;
        case ContentType::Alphanumeric:
            if (!IsDigit(c) && !IsAsciiLetter(c)) return false;
            break;
        case ContentType::Name:
            // Words start with a capital, the rest is lower case; one apostrophe, single spaces.
            if (IsLetter(c)) {
                // Only ASCII letters change case, and one after an apostrophe stays as typed:
                // "jOHN o'Brien" becomes "John O'Brien".
                if (IsLower(c) && (t.empty() || prev == ' ')) c = c - 'a' + 'A';
                else if (IsUpper(c) && !t.empty() && prev != ' ' && prev != '\'') c = c - 'A' + 'a';
            } else if (c == '\'') {
                if (Contains(t, '\'') || prev == ' ' || prev == '\'') return false;
            } else if (c == ' ') {
                if (t.empty() || prev == ' ' || prev == '\'') return false;
            } else {
                return false;
            }
            break;
    }
    t.push_back(c);
    return true;
}

void InputField::Assign(const std::string& value, bool sendCallback) {
    // The value is rebuilt from empty and refused characters are skipped: "12a3" as an integer
    // gives "123". The filtered result is what gets compared, so a value that filters down to the
    // present text causes no callback.
    std::u32string t;
    for (char32_t c : Utf8::Decode(value))
        if (c != '\n' && c != '\r') Append(t, c);
    std::string next = Utf8::Encode(t);
    if (next == text_) return;
    text_ = std::move(next);
    Show();
    if (sendCallback) onValueChanged.Invoke(text_);
}

bool InputField::ProcessTyping(const std::string& utf8) {
    if (!IsActive() || !IsInteractable()) return false;
    if (!focused_) ActivateInputField();
    // Edits work on code points, so '\b' takes off a whole one instead of cutting a UTF-8
    // sequence.
    auto decoded = Utf8::Decode(text_);
    std::u32string t(decoded.begin(), decoded.end());
    for (char32_t c : Utf8::Decode(utf8)) {
        // A newline drops the rest of the string: "ab\ncd" adds only "ab".
        if (c == '\n' || c == '\r') {
            DeactivateInputField();
            return true;
        }
        bool changed;
        if (c == '\b') {
            changed = !t.empty();
            if (changed) t.pop_back();
        } else {
            changed = Append(t, c);
        }
        if (!changed) continue;
        // Stored and shown before the event, so a listener sees the current value. Typing "abc"
        // fires three events if all three are accepted.
        text_ = Utf8::Encode(t);
        Show();
        onValueChanged.Invoke(text_);
        // A listener may have rewritten the text.
        decoded = Utf8::Decode(text_);
        t.assign(decoded.begin(), decoded.end());
    }
    return true;
}

void InputField::ActivateInputField() {
    if (!IsActive() || !IsInteractable()) return;
    focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that ends the edit again returns at once and
    // onEndEdit fires once per edit.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsActive() && IsInteractable()) ActivateInputField();
}

void InputField::Update() {
    if (focused_ && !Input::frameText().empty()) ProcessTyping(Input::frameText());
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::Show() {
    // One star per code point, not per byte. shown_ is updated even when no text child is linked.
    shown_ = contentType == ContentType::Password ? std::string(Utf8::Count(text_), '*') : text_;
    if (Text* t = textComponent.get()) t->SetText(shown_);
    if (Graphic* p = placeholder.get(); p && p->enabled() != text_.empty()) p->SetEnabled(text_.empty());
}

void InputField::OnBeforeLayout() {
    Selectable::OnBeforeLayout();
    // Public fields such as contentType can be set without a call to Show; this picks the change
    // up.
    Show();
}

void InputField::ReadProperties(PropertyReader& r) {
    Selectable::ReadProperties(r);
    r.ReadEnum("contentType", contentType,
               {{"standard", ContentType::Standard},
                {"integerNumber", ContentType::IntegerNumber},
                {"decimalNumber", ContentType::DecimalNumber},
                {"alphanumeric", ContentType::Alphanumeric},
                {"name", ContentType::Name},
                {"password", ContentType::Password}});
    if (r.Read("characterLimit", characterLimit) && characterLimit < 0) {
        r.Error("characterLimit", "must be 0 (no limit) or more");
        characterLimit = 0;
    }
    std::string t;
    // Comes after contentType and characterLimit because Assign filters by both.
    if (r.Read("text", t)) Assign(t, false);
    r.Read("textComponent", textPath_);
    r.Read("placeholder", placeholderPath_);
}

void InputField::OnPrefabLinked() {
    Selectable::OnPrefabLinked();
    if (GameObject* go = ResolveLink("textComponent", textPath_)) {
        textComponent = go->GetComponent<Text>();
        if (!textComponent) Log::Error(Where(), ": property \"textComponent\": ", go->path(), " has no Text");
    }
    if (GameObject* go = ResolveLink("placeholder", placeholderPath_)) {
        placeholder = go->GetComponent<Graphic>();
        if (!placeholder) Log::Error(Where(), ": property \"placeholder\": ", go->path(), " has no image or text");
    }
    // What the player types is shown as typed, tags included.
    if (Text* t = textComponent.get()) t->SetSupportRichText(false);
    Show();
}

std::string InputField::DumpInfo() const {
    // Takes the displayed text, so a password is dumped as stars.
    std::string s = "\"" + shown_ + "\"";
    if (focused_) s += ", focused";
    if (!IsInteractable()) s += ", not interactable";
    return s;
}

REGISTER_COMPONENT(InputField);

}  // namespace eng
