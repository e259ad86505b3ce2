#pragma once

#include "dxplugin/base/com/ModuleUse.h"

#include <gtest/gtest.h>

namespace NuvrelExt::DXPlugin::Testing
{

/// A fixture with COM initialised. It fails the test if a CUnknown object or a server lock outlives the members of
/// the deriving fixture.
class ComTest : public testing::Test
{
protected:
    ~ComTest() override
    {
        if (nothingWasAlive)
        {
            EXPECT_EQ(ModuleUse::CanUnloadNow(), S_OK) << "A reference was left behind.";
        }
    }

private:
    const CComApartment apartment;
    const bool nothingWasAlive = ModuleUse::CanUnloadNow() == S_OK; // One leak should not fail every later test.
};

} // namespace NuvrelExt::DXPlugin::Testing
