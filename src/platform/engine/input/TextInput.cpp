#include "platform/engine/input/TextInput.h"

namespace tolvy {
namespace {

TextInput* holder = nullptr;

} // namespace

TextInput* TextInput::focused()
{
    return holder;
}

TextInput::~TextInput()
{
    dropFocus();
}

void TextInput::takeFocus()
{
    if (holder && holder != this)
        holder->endEditing();
    holder = this;
}

void TextInput::dropFocus()
{
    if (holder == this)
        holder = nullptr;
}

} // namespace tolvy
