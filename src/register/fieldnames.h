#pragma once

#include "register/fields/fieldssettings.h"

class CCmnReg;

/// A name for a field that an import adds to `fields`. Forms find a field by its label, so the name differs from those
/// of the register's inbuilt fields as well.
QString CmnRegUniqueFieldName(const CCmnReg& reg, CCmnRegUserFields fields, const QString& wanted);
