#pragma once

#include "foundation/commands/AnyCommand.h"
#include "gui/objects/ChildCreate.h"

#include <list>

namespace Nuvrel::AppEngine
{

/// The native windows of a skin that is being built. They are created last, once their objects and places are known.
class ISkinWidgetOpenList
{
public:
    virtual ~ISkinWidgetOpenList() = default;

    /// Queues the command that creates the window of `widget`. That is only a key, and never called.
    virtual void Open(const GUI::IChildCreate& widget, Core::CAnyCommand command) = 0;
    /// Drops the widget's command, if it is still waiting.
    virtual void Close(const GUI::IChildCreate& widget) = 0;
};

/// The list itself. Commands that never ran are deleted with it.
class CSkinWidgetOpenList final : public ISkinWidgetOpenList
{
public:
    void Open(const GUI::IChildCreate& widget, Core::CAnyCommand command) override;
    void Close(const GUI::IChildCreate& widget) override;

    /// Runs the commands in the order of their arrival, those that arrive meanwhile too.
    void Run();

private:
    struct CEntry
    {
        const GUI::IChildCreate* widget;
        Core::CAnyCommand command;
    };

    std::list<CEntry> entries;
};

} // namespace Nuvrel::AppEngine
