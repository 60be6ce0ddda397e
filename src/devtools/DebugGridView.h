#pragma once

#include "ui/Words.h"
#include "ui/grid/GridView.h"

namespace tolvy {

/// The debug scene's scrolling list of headers, texts and switches. Size it before filling it. Whatever adds a row
/// returns that row.
class DebugGridView : public GridView {
public:
    /// The tag of what a row was made around.
    static constexpr int kContentTag = 99;

    static DebugGridView* create() { return make<DebugGridView>(); }
    DebugGridView();

    Node* append(Node* content);
    /// Rows only ever go to the end.
    Node* insert(Node* content, int /*index*/) { return append(content); }
    Node* prepend(Node* content) { return append(content); }

    void addHeader(const Words& title);
    /// Shows no more than the text's first 100 bytes.
    Node* addText(const Words& text, std::function<void(Node* row)> onTap = {});
    Node* addToggle(const Words& text, bool isOn, std::function<void(bool)> onChange);
    Node* addRichText(const Words& markup, Callback onTap = {});

private:
    Node* createRow(Node* content);
    float getTextWidth() const;
};

} // namespace tolvy
