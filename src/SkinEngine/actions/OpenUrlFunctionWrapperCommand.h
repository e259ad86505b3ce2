#pragma once

#include "datamodel/capture/CaptureObject.h"
#include "foundation/commands/Command.h"
#include "foundation/events/Connect.h"
#include "foundation/events/Disconnect.h"

namespace Nuvrel::AppEngine
{
/// Has the shell open the web address or the file that a string holds at that moment.
///
/// Without a string it does nothing. A failure of the shell is not reported.
class COpenUrlFunctionWrapperCommand final
    : public Core::ICommand,
      public virtual Core::IDisconnect,
      public virtual Core::TIConnect<const DataModel::Objects::IConstCaptureString>
{
public:
    void Connect(const DataModel::Objects::IConstCaptureString& string) override { url = &string; }
    void Disconnect() override { url = nullptr; }
    void Execute() override;

private:
    const DataModel::Objects::IConstCaptureString* url = nullptr;
};
} // namespace Nuvrel::AppEngine
