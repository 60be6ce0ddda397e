#pragma once

#include "ui/layout/TUI.h"

/// The room's two panels stand side by side, between its header and its footer.
namespace tolvy::lobby {

constexpr float kPanelTop = 122;
constexpr float kFooterRoom = 175;
constexpr float kPanelInset = 2;

inline Size panelSize(float shareOfWidth)
{
    return {TUI::screenWidth() * shareOfWidth, TUI::screenHeight() - kPanelTop - kFooterRoom};
}

inline Size tablePanelSize()
{
    return panelSize(0.6276f);
}

inline Size sidePanelSize()
{
    return panelSize(0.3744f);
}

} // namespace tolvy::lobby
