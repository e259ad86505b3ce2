#include "foundation/runtime/ForEachPiece.h"

#include "foundation/text/StringTokenIterator.h"

namespace Nuvrel::Runtime
{
void ForEachPiece(const Core::CCharString& text, char separator, Core::TIArgCommand<const char*>& command)
{
    Core::CStringTokenIterator piece(text, separator);
    for (piece.First(); !piece.IsEnd(); piece.Next())
    {
        if (!piece.IsEmpty())
            command.Execute(piece.GetCString());
    }
}
} // namespace Nuvrel::Runtime
