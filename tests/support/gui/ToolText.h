#pragma once

#include "gui/controls/TooltipBase.h"

#include <commctrl.h>
#include <string>

namespace Nuvrel::Testing
{

/// The text that the system's control holds for a tooltip.
inline std::string GetToolText(const GUI::Widgets::CTooltipBase& tip)
{
    char text[INFOTIPSIZE]{};
    TOOLINFOA tool{};
    tool.cbSize = TTTOOLINFOA_V2_SIZE;
    tool.lpszText = text;
    SendMessageA(tip.GetHandle(), TTM_ENUMTOOLSA, 0, reinterpret_cast<LPARAM>(&tool));
    return text;
}

} // namespace Nuvrel::Testing
