#pragma once

#include "foundation/lengths/units.h"

#include <QHash>
#include <QString>

class CCmnPersistExchange;

/// The user's preferences that belong to no document.
class CCmnSystemSettings
{
public:
    /// The defaults of the system locale.
    CCmnSystemSettings();

    void Exchange(const CCmnPersistExchange& exchange, const CCmnSystemSettings& defaults);
    bool operator==(const CCmnSystemSettings&) const = default;

    QString inputDateFormat;
    /// By message id, the QMessageBox::StandardButton that answers a prompt which the user has switched off.
    QHash<int, int> rememberedAnswers;
    ECmnMeasurementUnit measurementUnit;
    bool firstRun = true;
    /// Texts that other code keeps between runs, under names without a comma.
    QHash<QString, QString> namedStrings;
};

void CmnCreateSystemSettings();
void CmnDestroySystemSettings();
/// The process-wide settings; null before they are created and after they are destroyed.
CCmnSystemSettings* CmnSystemSettings();
const CCmnSystemSettings* CmnSystemSettingsConst();
void CmnSetSystemSettings(const CCmnSystemSettings& settings);
/// Saving ends the first run.
void CmnExchangeSystemSettings(const CCmnPersistExchange& exchange);
