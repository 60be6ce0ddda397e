#pragma once

#include "platform/engine/widgets/TableScrollView.h"
#include "ui/components/ComponentBase.h"

namespace tolvy {

/// One row in a chat panel's column of contacts. A swipe slides its face aside and uncovers a delete button.
class ContactRow : public TableCell {
public:
    explicit ContactRow(int32_t partner) : partner_(partner) {}

    int32_t getPartner() const { return partner_; }
    /// Adds the highlight, stretched to `size`, and returns the face: the part that slides.
    Node* addFace(Size size);
    /// A row without one does not slide.
    void addDeleteButton(float slide, Callback onDelete);

    /// Where the last message shows; null in a row that has no room for it.
    Node* getPreview() const { return preview_; }
    void setPreview(Node* preview) { preview_ = preview; }

    void setSelected(bool selected) { highlight_->setVisible(selected); }
    void blink();
    void stopBlinking() { highlight_->stopAllActions(); }

    /// Takes the way that a finger has gone over the row.
    void swipe(Vec2 distance);
    bool offersDeleting() const { return deleteButton_ && deleteButton_->isVisible(); }

private:
    int32_t partner_;
    float slide_ = 0;
    Retained<Node> highlight_;
    Retained<Node> face_;
    Retained<Node> preview_;
    Retained<Node> deleteButton_;
};

} // namespace tolvy
