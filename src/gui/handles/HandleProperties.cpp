#include "gui/handles/HandleProperties.h"

#include "gui/native/WidgetBase.h"

namespace Nuvrel::GUI
{

namespace
{

constexpr const char* windowProperty = "_CWindowBase::Ptr_";
constexpr const char* widgetProperty = "_CWidgetBase::Ptr_";

} // namespace

bool IsWindowOfThisProcess(HWND handle)
{
    DWORD process = 0;
    return handle && GetWindowThreadProcessId(handle, &process) != 0 && process == GetCurrentProcessId();
}

bool SetWindowObjectProperty(HWND handle, const char* name, void* object)
{
    if (!IsWindowOfThisProcess(handle))
    {
        return false;
    }
    GlobalFree(RemovePropA(handle, name));
    if (!object)
    {
        return true;
    }

    // The handle of a fixed block is its address.
    const HGLOBAL block = GlobalAlloc(GPTR, sizeof object);
    if (!block)
    {
        return false;
    }
    *static_cast<void**>(block) = object;
    if (!SetPropA(handle, name, block))
    {
        GlobalFree(block);
        return false;
    }
    return true;
}

void* GetWindowObjectProperty(HWND handle, const char* name)
{
    // Properties can be read across processes, but the memory that they point to cannot.
    const HANDLE block = IsWindowOfThisProcess(handle) ? GetPropA(handle, name) : nullptr;
    return block ? *static_cast<void**>(block) : nullptr;
}

bool SetWindowObjectOfHandle(HWND handle, IWindow* window)
{
    return SetWindowObjectProperty(handle, windowProperty, window);
}

IWindow* GetWindowObjectOfHandle(HWND handle)
{
    return static_cast<IWindow*>(GetWindowObjectProperty(handle, windowProperty));
}

bool SetWidgetObjectOfHandle(HWND handle, CWidgetBase* widget)
{
    return SetWindowObjectProperty(handle, widgetProperty, widget);
}

CWidgetBase* GetWidgetObjectOfHandle(HWND handle)
{
    return static_cast<CWidgetBase*>(GetWindowObjectProperty(handle, widgetProperty));
}

IWidget* GetWidgetByHandle(HWND handle)
{
    return GetWidgetObjectOfHandle(handle);
}

bool HasWidgetObject(HWND handle)
{
    return GetWidgetObjectOfHandle(handle) != nullptr;
}

} // namespace Nuvrel::GUI
