#pragma once

#include "platform/engine/widgets/EditBox.h"
#include "ui/components/ComponentBase.h"

namespace tolvy {

/// An input field: a node, and the edit box inside it.
class TextboxBase : public ComponentBase, public EditBoxDelegate {
public:
    using TextCallback = std::function<void(const std::string&)>;

    static TextboxBase* create(Node* node, EditBox* box) { return build<TextboxBase>(node, box); }
    TextboxBase(Node* node, EditBox* box);

    EditBox* getEditBox() const { return box_; }
    std::string val() const { return box_ ? box_->getText() : ""; }
    /// Cut where typing would stop: at the box's limit, counted as the box counts while the player types, and with no
    /// character split. Nobody is told.
    void val(const std::string& text);
    void setFontSize(float size) { box_->setFontSize(size); }
    void focus() { box_->beginEditing(); }

    void onChange(TextCallback changed) { changed_ = std::move(changed); }
    void onReturn(TextCallback returned) { returned_ = std::move(returned); }
    void onEditBegin(Callback began) { began_ = std::move(began); }

    void editBoxTextChanged(EditBox*, const std::string& text) override { callIfSet(changed_, text); }
    void editBoxReturn(EditBox*) override { callIfSet(returned_, val()); }
    void editBoxEditingDidBegin(EditBox*) override { callIfSet(began_); }

protected:
    void letGo() override;

private:
    Weak<EditBox> box_;
    TextCallback changed_;
    TextCallback returned_;
    Callback began_;
};

} // namespace tolvy
