/*
 * Records the progress of file loading whenever the factory is asked for a widget, then returns a
 * widget that draws nothing and ignores the mouse by default.
 */
#include "support/skinui/ReadProbe.h"

#include "foundation/system/FileLoad.h"

namespace Nuvrel::Testing
{
namespace
{

class CInvisibleWidget final : public AppEngine::CMessageLogUser, public AppEngine::ICustomWidget
{
public:
    bool Connect(AppEngine::IAppGuiConnect&) override { return true; }
    void Disconnect() override {}
    AppEngine::ICustomWidgetDrawing* GetDrawing() override { return nullptr; }
    bool IsMouseSensitiveByDefault() const override { return false; }
};

} // namespace

std::unique_ptr<AppEngine::ICustomWidget> CReadProbe::Create(const Containers::IConstNamedAttributes&) const
{
    // An empty entry means that no load was open, which differs from 0, an open load that has read
    // nothing yet.
    seen->push_back(System::CFileLoad::IsLoading() ? std::optional(System::CFileLoad::GetBytesRead()) : std::nullopt);
    return std::make_unique<CInvisibleWidget>();
}

} // namespace Nuvrel::Testing
