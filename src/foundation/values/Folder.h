#pragma once

#include "foundation/containers/DynamicCollection.h"
#include "foundation/text/CharString.h"

namespace Nuvrel::Containers
{

/// A node of a tree of named folders, such as that of the presets.
template <class T>
class IFolder
{
public:
    virtual ~IFolder() = default;

    virtual const char* GetName() const = 0;

    virtual const IConstVector<IFolder>& GetSubFolders() const = 0;
    virtual IVector<IFolder>& GetSubFolders() = 0;

    virtual const IConstVector<T>& GetItems() const = 0;
    virtual IVector<T>& GetItems() = 0;
};

/// A folder that holds its sub-folders and its items by value, so a copy is a whole tree of its own.
template <class T, class Item = T>
class Folder final : public IFolder<T>
{
public:
    Folder() = default;
    explicit Folder(const char* folderName) : name(folderName) {}

    const char* GetName() const override { return name.GetCString(); }

    const IConstVector<IFolder<T>>& GetSubFolders() const override { return subFolders; }
    IVector<IFolder<T>>& GetSubFolders() override { return subFolders; }

    const IConstVector<T>& GetItems() const override { return items; }
    IVector<T>& GetItems() override { return items; }

    /// Adds an empty folder at the end. The result is valid until the next one is added.
    Folder& AppendSubFolder(const char* folderName) { return subFolders.Append(Folder(folderName)); }
    void AppendItem(Item item) { items.Append(std::move(item)); }

    /// Removes every sub-folder and item; the name stays.
    void Clear()
    {
        subFolders = {};
        items = {};
    }

private:
    Core::CCharString name;
    CoreUtilities::TDynamicCollection<Folder, IFolder<T>> subFolders;
    CoreUtilities::TDynamicCollection<Item, T> items;
};

} // namespace Nuvrel::Containers
