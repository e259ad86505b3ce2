/*
 * Loads skins into a live window inside a host window, then lets a test read messages, take
 * pictures and use the mouse. A load destroys the earlier skin, clears its messages, runs the
 * providers and writes the text to a file before the window parses it. Reports are appended to one
 * list as they arrive, and the error lists are drawn from it. Mouse calls first find the native
 * window under a point, then translate the point to it.
 */
#include "support/skinui/SkinFixture.h"

#include "support/foundation/LoggedMessages.h"
#include "support/graphics/PictureFiles.h"
#include "support/gui/MessagePump.h"

namespace Nuvrel::Testing
{
namespace
{

/// The topmost window of a tree that does not let the mouse through at a point of the screen.
HWND FindMouseWindow(HWND window, POINT point)
{
    RECT bounds;
    // A window that is hidden or does not contain the point rules out its children too.
    if (!IsWindowVisible(window) || !GetWindowRect(window, &bounds) || !PtInRect(&bounds, point))
        return nullptr;

    // Children are visited from the top of the Z order down, so the first match is the one in
    // front.
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    {
        if (const HWND found = FindMouseWindow(child, point))
            return found;
    }
    // The window itself is asked only after its children. If it answers that it is transparent,
    // the null result makes the caller go on to the sibling behind it.
    return SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y)) == HTTRANSPARENT ? nullptr : window;
}

} // namespace

CSkinFixture::CSkinFixture()
    : reportSubscription(window.GetReportEvents().Subscribe([this](const CoreUtilities::CMemMessageLog& log) {
          messages.insert(messages.end(), log.GetEntries().begin(), log.GetEntries().end());
      }))
{
    window.SetShowReport(false);
}

CSkinFixture::~CSkinFixture()
{
    Unload();
}

void CSkinFixture::WriteImage(const char* name, const CPicture& picture) const
{
    folder.Write(name, EncodePNG(picture));
}

void CSkinFixture::Use(std::initializer_list<const char*> ids)
{
    for (const char* const id : ids)
        GetModel().GetExposure().AddUsedName(id);
    usedIds.insert(usedIds.end(), ids.begin(), ids.end());
}

testing::AssertionResult CSkinFixture::Load(const std::string& content, const std::string& skinAttributes)
{
    return LoadDocument("<SKIN " + skinAttributes + ">" + content + "</SKIN>");
}

testing::AssertionResult CSkinFixture::LoadDocument(const std::string& document)
{
    Unload();
    messages.clear();
    // Providers run in the order of their registration, which those that extend an earlier
    // object's record depend on.
    for (const auto& provide : providers)
        provide();

    const Core::CCharString path = folder.Write("skin.xml", document);
    // The first pass begins the load, which forgets what earlier loads noted as used.
    if (!usedIds.empty())
    {
        AppEngine::ISkinModelExposure* const usedNames = window.PreParse(path.GetCString());
        // A failed first pass ends here, so the second one is not attempted.
        if (!usedNames)
            return testing::AssertionFailure() << testing::PrintToString(GetErrors());
        for (const std::string& id : usedIds)
            usedNames->AddUsedName(id.c_str());
    }
    const bool loaded = window.Load(&host.GetWidget(), path.GetCString(), true);
    // The queue is served even after a failed load, and before the result is returned, so that a
    // picture taken next shows what was painted.
    PumpMessages();
    return loaded ? testing::AssertionSuccess() : testing::AssertionFailure() << testing::PrintToString(GetErrors());
}

std::vector<std::string> CSkinFixture::GetMessages(Core::MessageLevel level) const
{
    return ListMessages(messages, level);
}

CPicture CSkinFixture::Capture() const
{
    // The picture of the host is cut to the skin, so its pixel (0, 0) is the skin's top left
    // corner.
    return host.Capture().Crop({window.GetPositionInParent(), window.GetSize()});
}

HWND CSkinFixture::FindWindowAt(const Core::C2DPoint& point) const
{
    POINT onScreen{point.x, point.y};
    ClientToScreen(window.GetHandle(), &onScreen);
    return FindMouseWindow(window.GetHandle(), onScreen);
}

void CSkinFixture::Click(const Core::C2DPoint& point, CMouse::EButton button) const
{
    const HWND target = FindWindowAt(point);
    CMouse(target).Click(ToClient(target, point), button);
}

void CSkinFixture::Drag(const Core::C2DPoint& from, const Core::C2DPoint& to) const
{
    const HWND target = FindWindowAt(from);
    // Both ends are relative to the window where the drag starts, so the second may lie outside it
    // or be negative.
    CMouse(target).Drag(ToClient(target, from), ToClient(target, to));
}

Core::C2DPoint CSkinFixture::ToClient(HWND target, const Core::C2DPoint& point) const
{
    POINT mapped{point.x, point.y};
    // For a child window whose client area starts at (30, 10) in the skin, the point (35, 12)
    // becomes (5, 2).
    MapWindowPoints(window.GetHandle(), target, &mapped, 1);
    return {mapped.x, mapped.y};
}

void CSkinFixture::ProvideWithInfo(const char* id, AppEngine::ICaptureParam& param)
{
    // This registers the provider that adds the object; the one below must come after it, because
    // it looks up the record by the same identifier.
    Provide<AppEngine::ICaptureParam>(id, param);
    providers.push_back([this, id = std::string(id), &param] {
        auto* record = dynamic_cast<Runtime::CDynamicObject*>(GetModel().GetObjects().Find(id.c_str()));
        // The cast gives null both for a missing object and for a record of another type, so this
        // catches either. It leaves only the lambda, and the load goes on.
        ASSERT_NE(record, nullptr);
        record->AddInterface<const DataModel::Objects::IConstParamInfo>(param.GetInfo());
    });
}

} // namespace Nuvrel::Testing
