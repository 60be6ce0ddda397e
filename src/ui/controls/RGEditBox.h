#pragma once

#include "platform/engine/widgets/EditBox.h"
#include "ui/layout/TSprite.h"

namespace tolvy {

/// The game's single-line edit box, on a nine-slice. It reports to a callback as well as to a delegate.
class RGEditBox : public EditBox, public EditBoxDelegate {
public:
    /// A size of zero is the background's own.
    static RGEditBox* create(Size size, const PictureName& background, float fontSize, const std::string& placeholder,
                             Color placeholderColor, Color fontColor);
    using EditBox::EditBox;

    /// It is not kept alive.
    void setDelegate(EditBoxDelegate* delegate) { owner_ = delegate; }
    /// Called at every change, and when the editing ends.
    void textChanged(std::function<void(const std::string&)> changed) { changed_ = std::move(changed); }
    void updateFontSize(float size);

    void editBoxEditingDidBegin(EditBox* box) override;
    void editBoxTextChanged(EditBox* box, const std::string& text) override;
    void editBoxEditingDidEnd(EditBox* box) override;
    void editBoxReturn(EditBox* box) override;

private:
    EditBoxDelegate* owner_ = nullptr;
    std::function<void(const std::string&)> changed_;
};

} // namespace tolvy
