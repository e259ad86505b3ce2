#pragma once

#include "support/foundation/FakeEnvironment.h"

namespace Nuvrel::Testing
{

/// The environment of every test that creates the product through its class table, with the factory skin installed.
///
/// The product settles its folders and preferences once per process, from the environment of its first instance, so
/// all such tests of one program must share one environment, which lives until the program ends.
CFakeEnvironment& GetProductEnvironment();

} // namespace Nuvrel::Testing
