/*
 * Stands in for a real editor by noting calls as words and keeping the state it is given. The log
 * has its own lock, so words can be added on one thread while another takes them.
 */
#include "support/plugin/StubEditor.h"

#include "foundation/serialization/StoredValue.h"

#include <utility>

namespace Nuvrel::Testing
{

void CStubEditor::Connect(const Audio::Plugin::IPluginGUIConnections* bag)
{
    Log(bag ? "connect" : "disconnect");
    connections = Audio::Plugin::CGUIConnections(bag);
}

bool CStubEditor::OpenWindow(NativeWindowHandle parentWindow)
{
    // A refused window leaves no word in the log and keeps the previous parent.
    if (!parentWindow)
    {
        return false;
    }
    Log("open");
    parent = parentWindow;
    return true;
}

void CStubEditor::CloseWindow()
{
    Log("close");
    parent = nullptr;
}

bool CStubEditor::Serialize(Serialization::IWriteDataStream& stream) const
{
    return writable && stream.WriteInt("zoom", zoom);
}

bool CStubEditor::DeSerialize(const Serialization::IReadDataStream& stream)
{
    Log("read");
    // The number is atomic, so it is read into a plain integer and stored afterwards.
    int value = zoom;
    const bool read = ReadValueOr(stream, "zoom", value, DefaultZoom);
    zoom = value;
    return read;
}

std::string CStubEditor::TakeLog()
{
    const Core::CAutoLock guard(logLock);
    return std::exchange(log, {});
}

void CStubEditor::Log(const char* word)
{
    const Core::CAutoLock guard(logLock);
    // "open" followed by "close" gives "open close", with no leading space.
    log.append(log.empty() ? "" : " ").append(word);
}

} // namespace Nuvrel::Testing
