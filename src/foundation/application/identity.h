#pragma once

#include "foundation/application/appinfo.h"

/// The identity of this program, which the tools that write its files and the tests share.
CCmnAppInfo TarvixAppInfo();
