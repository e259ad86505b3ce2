#include "plugin/exposure/ObjectExposer.h"

namespace Nuvrel::Audio::Plugin
{

void CObjectExposer::Attach(const Core::IValueChangedEventProvider& proxy, Listeners listeners) const
{
    for (Core::INotify* const listener : listeners)
    {
        if (listener)
        {
            model.AddOwnedObject(
                std::make_unique<Core::CCallbackHelper>(proxy.GetValueChangedEventProvider(), *listener));
        }
    }
}

} // namespace Nuvrel::Audio::Plugin
