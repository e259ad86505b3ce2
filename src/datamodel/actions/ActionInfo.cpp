#include "datamodel/actions/ActionInfo.h"

namespace Nuvrel::DataModel::Objects
{
void CActionInfo::HoldGraphics(CGraphicsPointer picture)
{
    if (picture == graphics)
    {
        static_cast<void>(graphics.release());
    }
    graphics = std::move(picture);
}
} // namespace Nuvrel::DataModel::Objects
