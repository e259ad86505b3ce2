#pragma once

#include "datamodel/actions/ActionInfo.h"
#include "foundation/commands/AnyCommand.h"
#include "foundation/events/Disconnect.h"
#include "foundation/values/Enable.h"

namespace Nuvrel::DataModel::Objects
{
/// A named command that the user runs from a menu item, a button or a skin. While it is disabled, `Execute` does
/// nothing. An action belongs to one thread.
class IConstAction : public virtual Core::IConstEnable, public virtual Core::ICommand
{
public:
    virtual const IConstActionInfo& GetInfo() const = 0;
};

/// An action that can be enabled and disabled.
class IAction : public virtual IConstAction, public virtual Core::IEnable
{
};

/// An action that works on other objects. Once it is disconnected, they may be destroyed before it.
class IConstActionWrapper : public virtual IAction, public virtual Core::IDisconnect
{
};

/// The base of the actions that have a descriptor of their own, initially empty.
class CBaseAction : public virtual IConstAction
{
public:
    const IConstActionInfo& GetInfo() const override { return info; }

    /// The descriptor, for the creator of the action to fill.
    CActionInfo& GetInfo() { return info; }

private:
    CActionInfo info;
};

/// An action that runs a command on the caller's thread. It starts enabled, and without a command it does nothing.
class CAction : public CBaseAction, public Core::CEnable, public virtual IAction
{
public:
    CAction() = default;
    explicit CAction(Core::CAnyCommand command) : command(std::move(command)) {}

    void Execute() override;

    /// Must not be called by the command that it replaces.
    void SetCommand(Core::CAnyCommand newCommand) { command = std::move(newCommand); }

private:
    Core::TOwnership<Core::ICommand> command;
};
} // namespace Nuvrel::DataModel::Objects
