#pragma once

#include <QString>

#include <memory>

class CCmnReg;

/// What the windows that define fields know of the register whose fields they are.
struct SCmnRegRegisterData
{
    QString contextsWord; ///< What the usage contexts are, such as "Forms".
    QString recordWord;
    QString recordsWord;
    std::shared_ptr<const CCmnReg> reg;
};
