#pragma once

#include "SkinEngine/actions/CustomAction.h"
#include "foundation/ownership/Ownership.h"
#include "skinui/custom/CustomWidget.h"

namespace Nuvrel::Audio::Plugin
{

/// What a plug-in that extends its editor may add to every skin that the editor loads from now on. For the thread
/// that connects the plug-in, before the window opens.
class ICustomPluginGUI
{
public:
    virtual ~ICustomPluginGUI() = default;

    /// Makes a "type" of ACTION known to skins. Of two factories for one type, the first stays.
    virtual void RegisterCustomActionFactory(const char* typeName,
                                             Core::TOwnership<AppEngine::ICustomActionFactory> factory) = 0;

    /// Makes an element known to skins, in place of any other of that name. Always true.
    virtual bool AddCustomWidgetFactory(const char* elementName,
                                        Core::TOwnership<const AppEngine::ICustomWidgetFactory> factory) = 0;

    /// What `$name$` stands for in skins, after the plug-in's own variables, which it may therefore override.
    virtual void SetSkinDefine(const char* name, const char* value) = 0;
};

} // namespace Nuvrel::Audio::Plugin
