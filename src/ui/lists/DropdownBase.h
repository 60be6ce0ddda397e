#pragma once

#include "ui/components/ButtonBase.h"
#include "ui/lists/GridViewBase.h"

namespace tolvy {

class Label;

/// A button that opens and closes a menu node. A touch anywhere else closes it too.
class DropdownSimple : public ComponentBase {
public:
    static DropdownSimple* create(ButtonBase* button, Node* menu)
    {
        return build<DropdownSimple>(button->getNode(), button, menu);
    }
    DropdownSimple(Node* node, ButtonBase* button, Node* menu);

    bool isOpen() const { return menu_ && menu_->isVisible(); }
    virtual void showMenu();
    void hideMenu();
    void toggle() { isOpen() ? hideMenu() : showMenu(); }

private:
    Weak<Node> menu_;
};

/// A drop-down list of texts, with a label that shows the chosen one.
class DropdownBase : public DropdownSimple {
public:
    static constexpr int kNone = -1;

    /// The label may be null; no `maxVisibleRows` shows every item.
    static DropdownBase* create(Node* node, ButtonBase* button, Label* label, Node* list, GridViewBase* grid,
                                int maxVisibleRows)
    {
        return build<DropdownBase>(node, button, label, list, grid, maxVisibleRows);
    }
    DropdownBase(Node* node, ButtonBase* button, Label* label, Node* list, GridViewBase* grid, int maxVisibleRows);

    void setItems(std::vector<std::string> items);
    int getSelectedIndex() const { return selected_; }
    /// An index without an item selects none. Nobody is told.
    void setSelectedIndex(int index);

    void showMenu() override;
    void showList() { showMenu(); }
    void hideList() { hideMenu(); }

    void onSelect(std::function<void(int index, const std::string& item)> hook) { select_ = std::move(hook); }
    void onCreateCell(std::function<void(TableCell*, int index, const std::string& item)> hook)
    {
        createCell_ = std::move(hook);
    }
    void onListUpdated(Callback hook) { listUpdated_ = std::move(hook); }

private:
    void fillCell(TableCell* cell, int index);
    void choose(int index);

    Weak<Label> label_;
    Retained<GridViewBase> grid_;
    std::vector<std::string> items_;
    int maxVisibleRows_;
    int selected_ = kNone;
    std::function<void(int, const std::string&)> select_;
    std::function<void(TableCell*, int, const std::string&)> createCell_;
    Callback listUpdated_;
};

} // namespace tolvy
