#pragma once

#include "SkinEngine/model/SkinModelInterface.h"
#include "foundation/commands/AnyCommand.h"
#include "foundation/events/Disconnect.h"
#include "foundation/log/MessageLog.h"
#include "foundation/text/TextView.h"
#include "foundation/values/Capture.h"
#include "gui/layout/LayoutCell.h"
#include "gui/layout/TableLayoutCell.h"
#include "gui/objects/CreatableWidget.h"
#include "gui/objects/Lifetime.h"
#include "gui/objects/LightWidget.h"

#include <memory>

namespace Nuvrel::AppEngine
{

/// How hard a skin tries to keep its picture moving while the GUI thread is busy.
enum class ERefreshPriority
{
    Low = 0,    ///< Window timers, which the system serves last.
    Normal = 1, ///< Timers measured on a thread of their own.
    High = 2    ///< The same, and every invalidation queues its repaint.
};

/// Keeps all that one built skin, or one item of a collection in a skin, consists of. For the GUI thread.
///
/// It is captured while the user holds any of its controls. `BeginCapture` and `EndCapture` are counted like one more
/// control, so unlike those of a value they must be paired.
class ISkinUI : public virtual Core::ICapture, public virtual Core::IDisconnect
{
public:
    virtual ISkinModel& GetSkinModel() = 0;
    virtual const ISkinModel& GetSkinModel() const = 0;

    /// Only stores the priority, for the builder to read.
    virtual void SetRefreshPriority(ERefreshPriority priority) = 0;
    virtual ERefreshPriority GetRefreshPriority() const = 0;

    // Each of these three lives until the skin is cleared. A parent that holds it as well must only borrow it.
    virtual void AddNativeWidget(std::unique_ptr<GUI::ICreatableWidget> widget) = 0;
    virtual void AddLightWidget(std::unique_ptr<GUI::ILightWidget> widget) = 0;
    /// A cell that has no parent, or whose parent belongs to another skin.
    virtual void AddRootCell(std::unique_ptr<Layout::ILayoutCell> cell) = 0;

    /// A row in the table of another skin, from which it is removed when this one is disconnected.
    virtual void AddTableRow(Layout::ITableLayoutRow& row) = 0;
    /// A file that has been added to the private fonts, and is removed from them when the skin is cleared.
    virtual void AddFontFile(Core::CTextView path) = 0;
    /// Runs once, when the skin is disconnected: after the model is, and while all objects and widgets still exist.
    virtual void AddDisconnectCommand(Core::CAnyCommand command) = 0;

    /// A control whose captures count as the skin's. It must live until it is removed or the skin is cleared.
    virtual void AddCaptureObject(const Core::IConstCapture& control) = 0;
    /// If the control is being held, that capture ends as far as the skin is concerned.
    virtual void RemoveCaptureObject(const Core::IConstCapture& control) = 0;

    /// Where the items of the skin's collections, however deeply nested, tell of their errors. Null drops them.
    virtual Core::IMessageLog* GetItemReport() const = 0;

    /// Alive until the skin is next disconnected. Whoever points at its cells or widgets must not use them afterwards.
    [[nodiscard]] virtual GUI::CLifetime::CWitness WatchContent() const = 0;
};

} // namespace Nuvrel::AppEngine
