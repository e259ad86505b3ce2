/*
 * Executes the command before, during and after its connection to a string, and compares what the
 * fake environment was asked to open.
 */
#include "SkinEngine/actions/OpenUrlFunctionWrapperCommand.h"

#include "datamodel/capture/CaptureString.h"
#include "support/foundation/FakeEnvironment.h"

#include <gmock/gmock.h>

namespace Nuvrel::AppEngine
{
namespace
{
TEST(OpenUrlFunctionWrapperCommand, OpensThePresentTextWhileItIsConnected)
{
    Testing::CFakeEnvironment environment;
    DataModel::Objects::CCaptureString url("https://example.com/first");
    COpenUrlFunctionWrapperCommand command;

    command.Execute();
    command.Connect(url);
    command.Execute();
    // The text is read at each Execute, not at Connect, so the next run opens the new value.
    url.SetValue("manual.pdf");
    command.Execute();
    command.Disconnect();
    command.Execute();

    EXPECT_THAT(environment.opened, testing::ElementsAre("https://example.com/first", "manual.pdf"));
}
} // namespace
} // namespace Nuvrel::AppEngine
