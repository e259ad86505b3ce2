/*
 * Ties a hot key to the life of an object, with a global atom as its identifier. Destroy it on the
 * thread that created it, since Windows unregisters a hot key only there.
 */
#include "gui/toplevel/HotKey.h"

#include "foundation/text/CharString.h"

namespace Nuvrel::GUI
{

CHotKey::CHotKey(HWND window, UINT modifiers, UINT key)
    : window(window),
      atom(GlobalAddAtomA(Core::CCharString::Formatted("_Nuvrel_GUI_HotKey_%u_%u_", modifiers, key).GetCString())),
      registered(window && atom && RegisterHotKey(window, atom, modifiers, key))
{
}

CHotKey::~CHotKey()
{
    if (registered)
    {
        UnregisterHotKey(window, atom);
    }
    if (atom)
    {
        GlobalDeleteAtom(atom);
    }
}

} // namespace Nuvrel::GUI
