#include "datamodel/actions/Action.h"

namespace Nuvrel::DataModel::Objects
{
void CAction::Execute()
{
    if (IsEnabled() && command)
    {
        command->Execute();
    }
}
} // namespace Nuvrel::DataModel::Objects
