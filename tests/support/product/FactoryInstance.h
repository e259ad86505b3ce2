#pragma once

#include "editor/AudioPluginSkinGUI.h"
#include "support/plugin/TestInstance.h"

namespace Nuvrel::Testing
{

/// The product's own filter and editor in a sandbox, streaming, with the factory skin installed beside the library.
struct CFactoryInstance
{
    CFactoryInstance();

    Audio::Plugin::CAudioPluginSkinGUI& GetEditor();

    CPluginSandbox sandbox;
    CTestInstance instance;
};

} // namespace Nuvrel::Testing
