#include "gui/handles/HandleProperties.h"

#include "gui/native/WidgetAdapter.h"
#include "gui/native/WidgetBase.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Nuvrel::GUI
{

namespace
{

constexpr const char* windowProperty = "_CWindowBase::Ptr_";
constexpr const char* widgetProperty = "_CWidgetBase::Ptr_";

/// The properties that this library has set, so that finding the object of a window, which the widgets do for every
/// message, costs no call to the system. The system's properties stay as they are, for whoever else reads them.
class CPropertyMirror
{
public:
    static CPropertyMirror& Get()
    {
        static CPropertyMirror mirror;
        return mirror;
    }

    void Set(HWND handle, const char* name, void* object)
    {
        const std::scoped_lock hold(lock);
        auto& entries = properties[handle];
        std::erase_if(entries, [&](const Entry& entry) { return entry.name == name; });
        if (object)
            entries.push_back({name, object});
        if (entries.empty())
            properties.erase(handle);
    }

    /// Whether the library has set the property; if so, `object` is its value.
    bool Find(HWND handle, const char* name, void*& object)
    {
        const std::scoped_lock hold(lock);
        const auto found = properties.find(handle);
        if (found == properties.end())
            return false;
        for (const Entry& entry : found->second)
        {
            if (entry.name == name)
            {
                object = entry.object;
                return true;
            }
        }
        return false;
    }

    /// Whether any window of the given parent but `except` has the property.
    bool HasChildWith(HWND parent, HWND except, const char* name)
    {
        const std::scoped_lock hold(lock);
        for (const auto& [handle, entries] : properties)
        {
            if (handle != except && GetAncestor(handle, GA_PARENT) == parent &&
                std::ranges::any_of(entries, [&](const Entry& entry) { return entry.name == name; }))
            {
                return true;
            }
        }
        return false;
    }

    /// For a window that has gone without its properties being removed.
    void Forget(HWND handle)
    {
        const std::scoped_lock hold(lock);
        properties.erase(handle);
    }

private:
    struct Entry
    {
        std::string name;
        void* object;
    };

    std::mutex lock;
    std::unordered_map<HWND, std::vector<Entry>> properties;
};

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
    CPropertyMirror::Get().Set(handle, name, nullptr);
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
    CPropertyMirror::Get().Set(handle, name, object);
    return true;
}

void* GetWindowObjectProperty(HWND handle, const char* name)
{
    // Properties can be read across processes, but the memory that they point to cannot.
    if (!IsWindowOfThisProcess(handle))
    {
        CPropertyMirror::Get().Forget(handle);
        return nullptr;
    }
    if (void* object = nullptr; CPropertyMirror::Get().Find(handle, name, object))
    {
        return object;
    }

    // Set by another copy of the library, or by nobody.
    const HANDLE block = GetPropA(handle, name);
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

bool IsMadeByThisLibrary(HWND handle)
{
    if (!IsWindowOfThisProcess(handle))
    {
        return false;
    }
    // An adapter stands for a window that someone else made, such as the host. Its class is final, so its type is
    // told by one comparison, where a cast to the adapter interface would search the whole tree of the widget's bases
    // by name; that runs for each repaint request.
    static_assert(std::is_final_v<CWidgetAdapter> && std::is_base_of_v<IObjectAdapter, CWidgetAdapter>);
    void* object = nullptr;
    return CPropertyMirror::Get().Find(handle, windowProperty, object) ||
           (CPropertyMirror::Get().Find(handle, widgetProperty, object) &&
            typeid(*static_cast<const CWidgetBase*>(object)) != typeid(CWidgetAdapter));
}

bool HasWidgetChildOfThisLibrary(HWND parent, HWND except)
{
    return CPropertyMirror::Get().HasChildWith(parent, except, widgetProperty);
}

} // namespace Nuvrel::GUI
