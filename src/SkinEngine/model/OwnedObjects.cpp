#include "SkinEngine/model/OwnedObjects.h"

namespace Nuvrel::AppEngine
{
COwnedObjects::~COwnedObjects()
{
    while (!objects.empty())
        objects.pop_back();
}
} // namespace Nuvrel::AppEngine
