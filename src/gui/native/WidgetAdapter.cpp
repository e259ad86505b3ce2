#include "gui/native/WidgetAdapter.h"

#include "gui/handles/HandleProperties.h"
#include "gui/services/WindowClassManager.h"

#include <algorithm>
#include <vector>

namespace Nuvrel::GUI
{

namespace
{

class CAdapterRegistry
{
public:
    static CAdapterRegistry& Instance()
    {
        static CAdapterRegistry instance;
        return instance;
    }

    void Add(std::unique_ptr<CWidgetAdapter> adapter)
    {
        const Core::CAutoLock guard(lock);
        adapters.push_back(std::move(adapter));
    }

    std::unique_ptr<CWidgetAdapter> Remove(const CWidgetAdapter& adapter)
    {
        const Core::CAutoLock guard(lock);
        const auto found = std::ranges::find(adapters, &adapter, &std::unique_ptr<CWidgetAdapter>::get);
        if (found == adapters.end())
        {
            return nullptr;
        }
        auto removed = std::move(*found);
        adapters.erase(found);
        return removed;
    }

    void ReleaseAll()
    {
        Adapters released; // Dies outside the lock, since an adapter destroys a window.
        const Core::CAutoLock guard(lock);
        released.swap(adapters);
    }

private:
    using Adapters = std::vector<std::unique_ptr<CWidgetAdapter>>;

    // The class manager must be made first and so die last: a class cannot be unregistered while it has windows.
    CAdapterRegistry() { CWin32WindowClassManager::Instance(); }
    ~CAdapterRegistry() { ReleaseAll(); }

    System::CCriticalSection lock;
    Adapters adapters;
};

} // namespace

CWidgetAdapter::CWidgetAdapter(HWND window) : invoker(window)
{
    Attach(window);
}

CWidgetAdapter::~CWidgetAdapter()
{
    Detach();
}

void CWidgetAdapter::Detach()
{
    CWidgetBase::Detach();
    invoker.SetParentWindow(nullptr);
}

void CWidgetAdapter::HandleEvent(INativeEvent& event)
{
    const auto self = WatchLifetime();
    ++dispatchDepth;
    CWidgetBase::HandleEvent(event);
    if (!self.IsAlive())
    {
        return;
    }
    --dispatchDepth;

    windowDestroyed = windowDestroyed || event.GetMessage() == WM_NCDESTROY;
    if (windowDestroyed && dispatchDepth == 0)
    {
        UnregisterWidgetAdapter(*this).reset();
    }
}

IWidget* GetOrCreateWidgetByHandle(HWND window)
{
    if (!IsWindowOfThisProcess(window))
    {
        return nullptr;
    }
    if (!HasWidgetObject(window))
    {
        RegisterWidgetAdapter(std::make_unique<CWidgetAdapter>(window));
    }
    return GetWidgetByHandle(window);
}

void RegisterWidgetAdapter(std::unique_ptr<CWidgetAdapter> adapter)
{
    CAdapterRegistry::Instance().Add(std::move(adapter));
}

std::unique_ptr<CWidgetAdapter> UnregisterWidgetAdapter(const CWidgetAdapter& adapter)
{
    return CAdapterRegistry::Instance().Remove(adapter);
}

void ReleaseAllWidgetAdapters()
{
    CAdapterRegistry::Instance().ReleaseAll();
}

} // namespace Nuvrel::GUI
