/*
 * Turns changes of the two switches into calls of Start, Stop and Resume, ignoring a repeated
 * setting.
 */
#include "datamodel/links/BaseLink.h"

namespace Nuvrel::DataModel
{
void CBaseLink::SetEnabled(bool enable)
{
    if (enable == enabled)
    {
        return;
    }
    enabled = enable;
    if (enable)
    {
        Start();
    }
    else
    {
        Stop();
    }
    enableChanged.Notify();
}

void CBaseLink::Pause(bool pause)
{
    if (pause == paused)
    {
        return;
    }
    paused = pause;
    // False after pausing, so only the end of a pause resumes.
    if (IsActive())
    {
        Resume();
    }
}

void CBaseLink::Resume()
{
    SetEnabled(false);
    SetEnabled(true);
}
} // namespace Nuvrel::DataModel
