#pragma once

#include <string_view>

namespace tolvy {

enum class EditKey { Left, Right, Home, End, Backspace, Delete, Return, SelectAll, Copy, Cut, Paste };

/// Whatever has the keyboard. The host sends typing to `focused()`.
class TextInput {
public:
    /// Null while nothing is being edited.
    static TextInput* focused();

    virtual void insertText(std::string_view text) = 0;
    /// Text that an input method is still putting together; it shows at the caret until it is inserted or dropped.
    virtual void setComposition(std::string_view text) = 0;
    virtual void pressKey(EditKey key, bool selecting) = 0;
    virtual void endEditing() = 0;

protected:
    ~TextInput();

    /// Ends the editing of whoever had the keyboard.
    void takeFocus();
    void dropFocus();
};

} // namespace tolvy
