/*
 * Files nodes under tab numbers and shows those of the selected one, with each button found by its
 * number as the node tag. A tap comes in through onTouch(), which runs the before-callbacks and
 * then selectTab(); code that selects a tab calls selectTab() directly. Create a tab before giving
 * it a caption or nodes, since both are ignored for an unknown number.
 */
#include "ui/controls/RGTabView.h"

namespace tolvy {

RGTabView* RGTabView::create(const PictureName& normal, const PictureName& selected, const PictureName& disabled)
{
    auto* view = make<RGTabView>();
    view->normal_ = normal.path;
    view->chosen_ = selected.path;
    view->disabled_ = disabled.path;
    return view;
}

void RGTabView::createTab(int tab, const PictureName& normal, const PictureName& selected, const PictureName& disabled)
{
    // Negative numbers are kept out because -1 stands for no selection.
    if (tab < 0)
        return;
    const auto either = [](const std::string& first, const std::string& second) {
        return first.empty() ? second : first;
    };
    const std::string chosen = either(selected.path, chosen_);
    // The disabled picture is the tab's own, else the view's, else the selected one worked out
    // above.
    RGButton* button =
        RGButton::create("", either(normal.path, normal_), chosen, either(disabled.path, either(disabled_, chosen)));
    button->setEventListener(this);
    addChild(button, 0, tab);
    // The lookup alone files an empty page, which makes the tab count and lets selectTab() reach
    // it.
    pages_[tab];
}

void RGTabView::setTabCaption(int tab, const std::string& text, float fontSize)
{
    if (RGButton* button = getTabButton(tab)) {
        button->getCaption()->setText(text);
        button->getCaption()->setFontSize(fontSize);
    }
}

void RGTabView::setTextColor(int tab, Color normal, Color selected, Color disabled)
{
    for (const auto& page : pages_) {
        // With tabs 0 to 2, a tab of 1 colours one button and a tab of 7 colours all three.
        if (page.first == tab || !pages_.contains(tab))
            getTabButton(page.first)->setTextColor(normal, selected, disabled);
    }
}

void RGTabView::addTabChild(int tab, Node* node)
{
    if (!pages_.contains(tab))
        return;
    pages_[tab].emplace_back(node);
    node->setVisible(tab == selected_);
}

void RGTabView::selectTab(int tab)
{
    if (tab < 0)
        return;
    for (const auto& [number, nodes] : pages_) {
        RGButton* button = getTabButton(number);
        if (!button->isEnabled())
            continue;
        button->setSelected(number == tab);
        button->setZOrder(number == tab ? 1 : 0);
        for (Node* node : nodes)
            node->setVisible(number == tab);
    }
    selected_ = tab;
    // The loop walks a copy, so a callback may add another one without upsetting it.
    // getSelectedTab() already gives the new tab here.
    for (const TabCallback& callback : std::vector(selectedCallbacks_))
        callback(this, tab);
}

void RGTabView::onTouch(Node* button, Touch*)
{
    const int tab = button->getTag();
    getTabButton(tab)->setSelected(true);
    if (tab == selected_)
        return;
    // The old tab is still the selected one while these run.
    for (const TabCallback& callback : std::vector(beforeCallbacks_))
        callback(this, tab);
    selectTab(tab);
}

} // namespace tolvy
