#include "gui/menus/MenuBase.h"

#include <mutex>
#include <string>
#include <unordered_set>

namespace Nuvrel::GUI
{
namespace
{

using DataModel::Objects::IConstAction;

/// The addresses of the item records that are alive. The data of a foreign menu's item may be any number, so it is
/// looked up here before it is followed. A host may run editors on several threads, hence the lock.
class CLiveRecords
{
public:
    static CLiveRecords& Instance()
    {
        static CLiveRecords records;
        return records;
    }

    void Add(const void* record)
    {
        const std::lock_guard guard(mutex);
        addresses.insert(record);
    }

    void Remove(const void* record)
    {
        const std::lock_guard guard(mutex);
        addresses.erase(record);
    }

    bool Contains(const void* record)
    {
        const std::lock_guard guard(mutex);
        return addresses.contains(record);
    }

private:
    std::mutex mutex;
    std::unordered_set<const void*> addresses;
};

MENUITEMINFOA MakeItemInfo(UINT fields)
{
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = fields;
    return info;
}

} // namespace

/// What an item holds. Its address is the data of the native item.
class CMenuBase::CItemData
{
public:
    CItemData() { CLiveRecords::Instance().Add(this); }
    ~CItemData() { CLiveRecords::Instance().Remove(this); }

    /// Null unless that item of the menu has a record.
    static CItemData* Find(HMENU menu, int position)
    {
        MENUITEMINFOA info = MakeItemInfo(MIIM_DATA);
        if (position < 0 || !GetMenuItemInfoA(menu, position, TRUE, &info))
        {
            return nullptr;
        }
        auto* const record = reinterpret_cast<CItemData*>(info.dwItemData);
        return CLiveRecords::Instance().Contains(record) ? record : nullptr;
    }

    Core::TOwnership<IConstAction> action;
    Core::TOwnership<IMenu> subMenu;
    Core::CCallbackHelper enabledSubscription;
};

CMenuBase::CMenuBase(HMENU menu, Core::CTextView title) : handle(menu), title(title)
{
    MENUINFO info{};
    info.cbSize = sizeof info;
    info.fMask = MIM_STYLE;
    info.dwStyle = MNS_NOTIFYBYPOS;
    SetMenuInfo(handle, &info);
}

CMenuBase::~CMenuBase()
{
    // First, since the system would destroy the sub-menus as well, borrowed or not.
    RemoveAll(false);
    DestroyMenu(handle);
}

bool CMenuBase::AddItem(Core::CTextView text)
{
    return Append(text, std::make_unique<CItemData>());
}

bool CMenuBase::AddAction(Core::TOwnership<IConstAction> action)
{
    if (!action)
    {
        return false;
    }

    const IConstAction& shown = *action;
    const int position = static_cast<int>(items.size());
    const auto follow = [this, position, &shown] { SetItemEnabled(position, shown.IsEnabled()); };

    auto record = std::make_unique<CItemData>();
    record->action = std::move(action);
    record->enabledSubscription = shown.GetEnableChangedEventProvider().Subscribe(follow);
    if (!Append(shown.GetInfo().GetName(), std::move(record)))
    {
        return false;
    }
    follow();
    return true;
}

bool CMenuBase::AddSeparator()
{
    return Append({}, nullptr);
}

bool CMenuBase::AddSubMenu(Core::TOwnership<IMenu> subMenu)
{
    if (!subMenu)
    {
        return false;
    }

    const Core::CTextView text = subMenu->GetTitle();
    auto record = std::make_unique<CItemData>();
    record->subMenu = std::move(subMenu);
    return Append(text, std::move(record));
}

void CMenuBase::RemoveAll(bool recursive)
{
    while (!items.empty())
    {
        const std::unique_ptr<CItemData> record = std::move(items.back());
        items.pop_back();
        RemoveMenu(handle, static_cast<UINT>(items.size()), MF_BYPOSITION);
        if (recursive && record && record->subMenu)
        {
            record->subMenu->RemoveAll(true);
        }
    }
}

void CMenuBase::SetItemChecked(int position, bool checked)
{
    SetItemState(position, MFS_CHECKED, checked);
}

void CMenuBase::SetItemEnabled(int position, bool enabled)
{
    SetItemState(position, MF_DISABLED | MF_GRAYED, !enabled);
}

IConstAction* CMenuBase::GetItemAction(int position) const
{
    const CItemData* const record = CItemData::Find(handle, position);
    return record ? record->action.Get() : nullptr;
}

bool CMenuBase::Append(Core::CTextView text, std::unique_ptr<CItemData> record)
{
    const auto position = static_cast<UINT>(items.size());
    std::string label(text);

    MENUITEMINFOA info = MakeItemInfo(MIIM_FTYPE | MIIM_DATA);
    info.fType = record ? MFT_STRING : MFT_SEPARATOR;
    info.dwItemData = reinterpret_cast<ULONG_PTR>(record.get());
    if (record)
    {
        info.fMask |= MIIM_STRING | MIIM_ID;
        info.dwTypeData = label.data();
        info.cch = static_cast<UINT>(label.size());
        info.wID = position + 1;
    }
    if (record && record->subMenu)
    {
        info.fMask |= MIIM_SUBMENU;
        info.hSubMenu = record->subMenu->GetHandle();
    }

    if (!InsertMenuItemA(handle, position, TRUE, &info))
    {
        return false;
    }
    items.push_back(std::move(record));
    return true;
}

void CMenuBase::SetItemState(int position, UINT bits, bool set)
{
    MENUITEMINFOA info = MakeItemInfo(MIIM_STATE);
    if (position >= 0 && GetMenuItemInfoA(handle, position, TRUE, &info))
    {
        info.fState = set ? info.fState | bits : info.fState & ~bits;
        SetMenuItemInfoA(handle, position, TRUE, &info);
    }
}

int RunMenuCommandMessage(const MSG& message)
{
    if (message.message != WM_MENUCOMMAND)
    {
        return noMenuItem;
    }

    const auto position = static_cast<int>(message.wParam);
    const auto* const record = CMenuBase::CItemData::Find(reinterpret_cast<HMENU>(message.lParam), position);
    if (!record)
    {
        return noMenuItem;
    }
    if (record->action)
    {
        record->action->Execute();
    }
    return position;
}

} // namespace Nuvrel::GUI
