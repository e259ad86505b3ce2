/*
 * Builds a model from a file in two passes, with the objects of the plug-in and of the shared
 * model handed in between them.
 */
#include "plugin/model/SkinModelFile.h"

#include "SkinEngine/factory/ModelSharing.h"
#include "SkinEngine/factory/SkinModelFactory.h"
#include "SkinEngine/parser/SkinParser.h"
#include "plugin/exposure/PluginDefines.h"

namespace Nuvrel::Audio::Plugin
{

bool LoadSkinModelFile(Core::CTextView path, AppEngine::ISkinModel& model, const IPluginGUIConnections& connections,
                       Core::IMessageLog& log, const ExposureListeners& listeners,
                       const AppEngine::ISkinModel* sharedModel)
{
    AppEngine::CSkinParser parser(log);
    AppEngine::CSkinModelFactory factory(log, parser, model);
    // Set ahead of both passes, which share this factory and so its defines.
    SetPluginDefines(connections, factory.defines);
    if (!factory.PreParse(path))
    {
        return false;
    }

    // Between the passes: the first has noted which names are used, and the second binds to them.
    ExposePluginObjects(connections, model, &model.GetExposure(), listeners);
    if (sharedModel)
    {
        // Goes through the same exposure as the plug-in's own objects: that of the model being
        // filled, not of the shared one.
        AppEngine::CopySharedModelObjects(model, *sharedModel, &model.GetExposure());
    }
    return factory.Parse(path, true);
}

} // namespace Nuvrel::Audio::Plugin
