#pragma once

#include "datamodel/actions/Action.h"
#include "foundation/ownership/Ownership.h"
#include "foundation/system/windows/Win32.h"
#include "foundation/text/CharString.h"

#include <memory>
#include <vector>

namespace Nuvrel::GUI
{

/// The position that stands for "nothing was chosen".
inline constexpr int noMenuItem = -1;

/// A list of items, which are only ever appended and removed all at once. For the GUI thread.
///
/// Positions count from 0, separators included. The adding operations tell whether the system took the item.
class IMenu
{
public:
    virtual ~IMenu() = default;

    /// The text of the item that opens this menu as a sub-menu.
    virtual const char* GetTitle() const = 0;

    /// An item that runs nothing; it is known by its position.
    virtual bool AddItem(Core::CTextView text) = 0;

    /// An item that bears the action's name, follows its enabled state and runs it. A borrowed action must outlive
    /// the item.
    virtual bool AddAction(Core::TOwnership<DataModel::Objects::IConstAction> action) = 0;

    virtual bool AddSeparator() = 0;

    /// A borrowed sub-menu must outlive the item.
    virtual bool AddSubMenu(Core::TOwnership<IMenu> subMenu) = 0;

    /// Deletes what the items own. A borrowed sub-menu keeps its own items unless `recursive` is set.
    virtual void RemoveAll(bool recursive) = 0;

    virtual void SetItemChecked(int position, bool checked) = 0;
    virtual void SetItemEnabled(int position, bool enabled) = 0;

    virtual HMENU GetHandle() const = 0;
};

/// The item handling of every menu; a derived class only chooses the kind of native menu.
class CMenuBase : public IMenu
{
public:
    CMenuBase(const CMenuBase&) = delete;
    CMenuBase& operator=(const CMenuBase&) = delete;
    ~CMenuBase() override;

    const char* GetTitle() const final { return title.GetCString(); }
    bool AddItem(Core::CTextView text) final;
    bool AddAction(Core::TOwnership<DataModel::Objects::IConstAction> action) final;
    bool AddSeparator() final;
    bool AddSubMenu(Core::TOwnership<IMenu> subMenu) final;
    void RemoveAll(bool recursive) final;
    void SetItemChecked(int position, bool checked) final;
    void SetItemEnabled(int position, bool enabled) final;
    HMENU GetHandle() const final { return handle; }

    /// Null for an item without an action, and for a position without an item.
    DataModel::Objects::IConstAction* GetItemAction(int position) const;

protected:
    /// Takes over an empty native menu, and has it report a choice by position, as WM_MENUCOMMAND.
    CMenuBase(HMENU menu, Core::CTextView title);

private:
    class CItemData;
    friend int RunMenuCommandMessage(const MSG& message);

    /// Appends an item with its record, or a separator for a null one.
    bool Append(Core::CTextView text, std::unique_ptr<CItemData> record);
    void SetItemState(int position, UINT bits, bool set);

    HMENU handle;
    Core::CCharString title;
    std::vector<std::unique_ptr<CItemData>> items; // By position; null for a separator.
};

/// Runs the action, if it has one, of the item that a WM_MENUCOMMAND reports, and gives the item's position in the
/// menu that holds it. For any other message, a separator or a foreign menu, the result is `noMenuItem`.
int RunMenuCommandMessage(const MSG& message);

} // namespace Nuvrel::GUI
