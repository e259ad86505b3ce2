#pragma once

#include "datamodel/capture/CaptureParam.h"
#include "foundation/containers/DynamicCollection.h"
#include "foundation/containers/VectorAdapter.h"
#include "foundation/system/windows/Win32.h"
#include "plugin/midi/MIDICCMessage.h"
#include "plugin/midi/MIDICCSetting.h"

#include <string>
#include <vector>

namespace Nuvrel::Testing
{

/// A native control as the user sees it.
struct CSeenControl
{
    HWND handle = nullptr;
    std::string className;
    std::string text;
    bool enabled = false;
    bool checked = false;  ///< For a check box.
    bool pushLike = false; ///< A check box that looks like a button.
    RECT bounds{};         ///< In the client coordinates of the window that was searched.

    bool IsCheckBox() const;
    bool IsEdit() const { return className == "Edit"; }
    bool IsList() const { return className == "ComboBox"; }
};

/// The controls inside a window, at any depth, by lines from the top and each line from the left. Controls whose
/// middles lie within a few pixels of each other make one line. Only visible ones are listed.
std::vector<std::vector<CSeenControl>> ReadControlLines(HWND window);

/// All of them on one list, from the top left.
std::vector<CSeenControl> ReadControls(HWND window);

/// The first window of a class inside another, at any depth, and of a text if one is given.
HWND FindChild(HWND parent, const char* className, const char* text = nullptr);

/// The texts of a drop-down list, in order.
std::vector<std::string> ReadListItems(HWND list);
int GetListSelection(HWND list);

/// As the user would: the control's window gets what the system sends when it is clicked or chosen from.
void ClickButton(HWND button);
void ChooseListItem(HWND list, int item);
/// Types over the whole text of an edit box, then presses Enter.
void EnterText(HWND edit, const std::string& text);

/// The titles of a tab control's tabs.
std::vector<std::string> ReadTabTitles(HWND tabs);

/// Parameters and settings for a plug-in with a gain in dB and a delay without a unit.
struct CSettingsObjects
{
    using CParams =
        CoreUtilities::TDynamicCollection<DataModel::Objects::CCaptureParam, DataModel::Objects::ICaptureParam>;
    using CSettings = CoreUtilities::TDynamicCollection<Audio::Plugin::CMIDICCSetting, Audio::Plugin::IMIDICCSetting>;
    using CParamList =
        Containers::TConstVectorAdapter<DataModel::Objects::IConstCaptureParam,
                                        const Containers::IConstVector<DataModel::Objects::ICaptureParam>>;

    CSettingsObjects();

    CParams params;
    CParamList paramList{params};
    CSettings settings{2};
    Audio::Plugin::CMIDICCMessage lastMessage;
};

} // namespace Nuvrel::Testing
