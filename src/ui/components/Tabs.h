#pragma once

#include "ui/grid/Grid.h"

namespace tolvy {

/// A row of headers, each of which shows its own content node. How the headers look is left to the hooks.
class Tabs : public ComponentBase {
public:
    static constexpr int kNone = -1;

    using ContentMaker = std::function<Node*()>;
    using HeaderHook = std::function<void(int index, Node* header)>;

    static Tabs* create() { return build<Tabs>(); }
    Tabs();

    /// The content, which may be null, is hidden until its tab is selected. The caller adds it to the tree.
    void addTab(const std::string& title, Node* content = nullptr) { addTab(title, content, {}); }
    /// The content is made when its tab is first selected.
    template <std::invocable Maker>
    void addTab(const std::string& title, Maker maker)
    {
        addTab(title, nullptr, std::move(maker));
    }
    void addTab(const std::string& title, Node* content, ContentMaker maker);
    void clear();
    void updateLayout();
    /// Gives every header that width and lines them up again; each lays out its own parts with the screen.
    void resizeHeaders(float width);

    /// An index without a tab selects none.
    void switchTab(int index, bool force = false);
    /// Shows the tab as not selected and selects none; its content stays as it is.
    void deselectTab(int index);
    /// Only the look: the header still answers touches.
    void disableTab(int index) { callHook(disabled_, index); }
    int getSelectedIndex() const { return selected_; }
    Node* getHeader(int index) const { return isTab(index) ? tabs_[index].header.get() : nullptr; }
    Grid* getHeaderGrid() const { return headerGrid_; }
    void setEnableTouch(bool enabled) { touchEnabled_ = enabled; }

    void onCreateTab(std::function<Node*(int index, const std::string& title)> create) { create_ = std::move(create); }
    void onSelectTab(HeaderHook hook) { select_ = std::move(hook); }
    void onDeselectTab(HeaderHook hook) { deselect_ = std::move(hook); }
    void onHighlightTab(HeaderHook hook) { highlight_ = std::move(hook); }
    void onDisableTab(HeaderHook hook) { disabled_ = std::move(hook); }
    void onTabSwitched(std::function<void(int newIndex, int oldIndex)> switched) { switched_ = std::move(switched); }

protected:
    void letGo() override { tabs_.clear(); }

private:
    struct Tab {
        Weak<Node> header;
        Weak<Node> content;
        ContentMaker maker;
    };

    bool isTab(int index) const { return index >= 0 && index < std::ssize(tabs_); }
    void callHook(const HeaderHook& hook, int index) const;
    void listenTo(Node* header, int index);

    Retained<Grid> headerGrid_;
    Retained<GridCell> headerCell_;
    std::vector<Tab> tabs_;
    int selected_ = kNone;
    bool touchEnabled_ = true;
    std::function<Node*(int, const std::string&)> create_;
    HeaderHook select_;
    HeaderHook deselect_;
    HeaderHook highlight_;
    HeaderHook disabled_;
    std::function<void(int, int)> switched_;
};

} // namespace tolvy
