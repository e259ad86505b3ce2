#pragma once

#include "gui/Geometry.h"

#include <memory>

namespace Nuvrel::GUI
{

class CWidgetBase;
struct CInvalidationState;

/// Gathers what the native widgets of this thread invalidate while it lives, so that each window is handed one region
/// and the transparent windows around it are looked for once, however many parts of it change.
///
/// Every timer tick and invoked command of a window or widget runs inside one, which is where a display's refresh
/// comes from. What is gathered reaches the system when the outermost batch of the thread ends, and also as soon as one
/// of the framework's windows begins to handle a message meanwhile, so that neither a paint nor a modal loop that a
/// command starts misses it. Batches nest; use them on the stack: a batch whose frame has left the stack without
/// ending it is dropped with what it gathered, as `StackFrames.h` tells, once the thread opens a batch or handles a
/// message further up the stack.
class CInvalidationBatch
{
public:
    CInvalidationBatch();
    ~CInvalidationBatch();

    CInvalidationBatch(const CInvalidationBatch&) = delete;
    CInvalidationBatch& operator=(const CInvalidationBatch&) = delete;

    /// Keeps the area for later if a batch is open on this thread. False if the widget must invalidate it now.
    static bool Gather(CWidgetBase& widget, const C2DRectangle& area);

    /// Forgets what a widget has gathered, for a widget that loses its window.
    static void Forget(const CWidgetBase& widget);

    /// Hands over what has been gathered so far, for code that paints at once.
    static void HandOver();

    /// While a message is being handled, hands over what was gathered before, and gathers nothing of its own.
    class CMessageScope
    {
    public:
        CMessageScope();
        ~CMessageScope();

        CMessageScope(const CMessageScope&) = delete;
        CMessageScope& operator=(const CMessageScope&) = delete;

    private:
        CInvalidationState* interrupted;
    };

private:
    std::unique_ptr<CInvalidationState> state; // Only in the outermost batch.
};

} // namespace Nuvrel::GUI
