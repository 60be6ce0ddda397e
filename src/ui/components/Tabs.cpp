/*
 * Links a row of headers to content nodes and keeps one index, selected_, as the state. Touches on
 * a header and direct calls meet in switchTab, which runs the look hooks, swaps the contents and
 * reports the change. Hooks and makers are foreign code that may call back into the tabs, so
 * indexes are checked again after them. The hook that creates headers must be set before tabs are
 * added.
 */
#include "ui/components/Tabs.h"

#include "ui/layout/TUI.h"
#include "ui/scene/SceneManager.h"

namespace tolvy {

Tabs::Tabs() : headerGrid_(Grid::create(getNode()))
{
    clear();
}

void Tabs::addTab(const std::string& title, Node* content, ContentMaker maker)
{
    const int index = static_cast<int>(tabs_.size());
    Node* header = create_ ? create_(index, title) : nullptr;
    // Without a hook, or when it returns null, an empty node stands in, so that the tab still has
    // a header.
    if (!header)
        header = Node::create();
    headerCell_->add({header});
    listenTo(header, index);
    tabs_.push_back({header, content, std::move(maker)});
    TUI::hide(content);
}

void Tabs::listenTo(Node* header, int index)
{
    // Headers answer only while the scene that was active when the tab was added is active again
    // or still.
    const auto answers = [this, index, scene = Weak(SceneManager::getInstance()->getActiveScene())] {
        return touchEnabled_ && index != selected_ && scene == SceneManager::getInstance()->getActiveScene();
    };
    const auto showTouched = guarded(this, [=, this](bool inside) {
        if (answers())
            callHook(inside ? highlight_ : deselect_, index);
    });
    const auto ended = guarded(this, [=, this](Node*, bool inside) {
        if (answers())
            inside ? switchTab(index) : callHook(deselect_, index);
    });
    TUI::onTouch(
        header, [show = showTouched](Node*) mutable { show(true); }, ended, showTouched,
        [show = showTouched]() mutable { show(false); });
}

void Tabs::clear()
{
    tabs_.clear();
    selected_ = kNone;
    headerGrid_->clear();
    headerCell_ = headerGrid_->add({});
}

void Tabs::updateLayout()
{
    headerGrid_->updateLayout();
    for (int index = 0; isTab(index); ++index)
        callHook(index == selected_ ? select_ : deselect_, index);
}

void Tabs::resizeHeaders(float width)
{
    for (const Tab& tab : tabs_) {
        if (tab.header)
            TUI::width(tab.header, width);
    }
    headerGrid_->updateLayout();
}

void Tabs::switchTab(int index, bool force)
{
    // With three tabs, an index of 7 becomes kNone: the old tab is deselected and hidden, and none
    // is shown.
    if (!isTab(index))
        index = kNone;
    const int old = selected_;
    if (index == old && !force)
        return;
    callHook(deselect_, old);
    selected_ = index;
    callHook(select_, index);
    if (isTab(old))
        TUI::hide(tabs_[old].content);
    if (isTab(index) && !tabs_[index].content && tabs_[index].maker) {
        // A copy runs, because the maker may clear or add tabs and so destroy the stored function
        // in the middle of its call.
        Node* content = ContentMaker(tabs_[index].maker)();
        if (isTab(index))
            tabs_[index].content = content;
    }
    // A hook or the maker may have switched on to another tab, whose content must not be joined by
    // this one.
    if (isTab(index) && index == selected_)
        TUI::show(tabs_[index].content);
    callIfSet(switched_, index, old);
}

void Tabs::deselectTab(int index)
{
    selected_ = kNone;
    callHook(deselect_, index);
}

void Tabs::callHook(const HeaderHook& hook, int index) const
{
    if (Node* header = getHeader(index))
        callIfSet(hook, index, header);
}

} // namespace tolvy
