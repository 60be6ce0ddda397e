#pragma once

#include "ui/controls/RGControls.h"

#include <map>

namespace tolvy {

/// Numbered tab buttons, each with nodes that show only while it is selected. The caller places the buttons.
class RGTabView : public Layer, public RGTouchEventListener {
public:
    using TabCallback = std::function<void(Ref* tabView, int tab)>;

    /// The pictures of tabs that are given none.
    static RGTabView* create(const PictureName& normal, const PictureName& selected, const PictureName& disabled = "");

    void createTab(int tab, const PictureName& normal = "", const PictureName& selected = "",
                   const PictureName& disabled = "");
    /// Null for a tab that was never created.
    RGButton* getTabButton(int tab) const { return dynamic_cast<RGButton*>(getChildByTag(tab)); }
    int getTabCount() const { return static_cast<int>(pages_.size()); }
    void setTabCaption(int tab, const std::string& text, float fontSize);
    /// A number that names no tab colours them all.
    void setTextColor(int tab, Color normal, Color selected, Color disabled);
    /// The caller adds the node to the tree.
    void addTabChild(int tab, Node* node);

    /// -1 before the first selection.
    int getSelectedTab() const { return selected_; }
    void selectTab(int tab);
    void addOnTabSelectedCallback(TabCallback callback) { selectedCallbacks_.push_back(std::move(callback)); }
    /// Only for a tab that the player chooses.
    void addBeforeTabSelectedCallback(TabCallback callback) { beforeCallbacks_.push_back(std::move(callback)); }

    void onTouch(Node* button, Touch* touch) override;

private:
    std::map<int, std::vector<Retained<Node>>> pages_;
    int selected_ = -1;
    std::string normal_;
    std::string chosen_;
    std::string disabled_;
    std::vector<TabCallback> selectedCallbacks_;
    std::vector<TabCallback> beforeCallbacks_;
};

} // namespace tolvy
