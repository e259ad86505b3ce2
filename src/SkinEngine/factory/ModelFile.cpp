#include "SkinEngine/factory/ModelFile.h"

#include "SkinEngine/factory/SkinModelFactory.h"

namespace Nuvrel::AppEngine
{
bool ParseModelFile(Core::CTextView path, ISkinModel& model, Core::IMessageLog& log)
{
    CSkinParser parser(log);
    return CSkinModelFactory(log, parser, model).Parse(path, true);
}
} // namespace Nuvrel::AppEngine
