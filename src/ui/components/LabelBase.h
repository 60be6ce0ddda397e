#pragma once

#include "platform/engine/nodes/Label.h"
#include "ui/components/ComponentBase.h"

namespace tolvy {

/// A label that remembers its whole text while it shows a shortened one.
class LabelBase : public ComponentBase {
public:
    static LabelBase* create(Label* label) { return build<LabelBase>(label); }
    explicit LabelBase(Label* label) : ComponentBase(label) {}

    bool isTTF() const { return label()->getKind() == LabelKind::FontFile; }
    bool isSystemFont() const { return !isTTF(); }
    float getFontSize() const { return label()->getFontSize(); }
    void setFontSize(float size) { label()->setFontSize(size); }
    std::string getFontname() const { return label()->getFontName(); }
    void setFontname(const std::string& name) { label()->setFontName(name); }
    const std::string& getText() const { return text_; }
    void setText(const std::string& text) { label()->setText(text_ = text); }

    Label* cloneLabel() const;
    LabelBase* clone() const;
    void ellipsis(int maxLines);
    /// Tries font sizes from `size` down to `minSize`; true when the text fits with one.
    bool fit(float maxWidth, int size, int minSize);

private:
    Label* label() const { return static_cast<Label*>(getNode()); }

    std::string text_;
};

} // namespace tolvy
