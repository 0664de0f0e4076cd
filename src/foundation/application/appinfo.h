#pragma once

#include <QString>
#include <QStringList>

/// The identity of the application: its names and versions, its document type, and the switches that tell the shell
/// how to treat documents. `main` fills one and installs it with CmnSetAppInfo().
class CCmnAppInfo
{
public:
    /// Also sets the project key.
    void SetProjectName(const QString& name);
    void SetApplicationName(const QString& name);
    /// Also sets the title key and the icon resource.
    void SetApplicationTitle(const QString& title);
    /// Also sets the native filter.
    void SetNativeExtension(const QString& extension, const QString& description);
    /// Also sets the site address, unless it is set already.
    void SetApplicationSite(const QString& site);

    QString ApplicationTitleWithoutSpaces() const;
    /// The short document type or, without one, the title followed by the document noun.
    QString ShortTitledDocumentType() const;
    QString DownloadPageUrl() const;

    QString releaseDate; ///< yyyy/mm/dd
    QString organisationName = "Kelvor Technologies Ltd";
    QString organisationDomain = TARVIX_ORGANISATION_DOMAIN;
    QString projectName;
    QString projectKey; ///< The project name in lower case.
    QString applicationName;
    QString applicationTitle; ///< The name that the user sees.
    QString titleKey;         ///< The title in lower case, without blanks.
    QString version;          ///< Major and minor number.
    QString buildVersion;
    QString iconResource;
    QString applicationSite; ///< Host and path, without a scheme.
    QString siteAddress;
    int firstYear = 2011;

    QStringList openableExtensions; ///< Lower case, without the dot.
    QString openFilter;
    QString nativeExtension;
    QString nativeFilter;
    QString documentNoun; ///< The short word in menus and messages.
    QString documentType; ///< The full name of a document.
    QString shortDocumentType;

    bool openDialogAtStart = true; ///< When nothing was opened and there is no New command.
    bool reopenLastFile = false;
    bool showWelcome = false;
    bool compressedDocuments = true;
    bool documentSettings = true;
    bool settingsInDocument = true; ///< Otherwise a saved document's settings become the defaults for new ones.
    bool offerNew = false;
    bool offerNewForNativeExtension = true;
};

/// Holds the defaults until CmnSetAppInfo() is called.
const CCmnAppInfo& CmnGetAppInfo();

/// Installs the identity, which names the settings store, and registers the streamed value types. Call it first.
void CmnSetAppInfo(const CCmnAppInfo& info);

/// The date pattern that suits the system locale; empty until CmnSetAppInfo() is called.
const QString& CmnDefaultDateInputPattern();

/// The input pattern with day and month in the order of a QLocale date format.
QString CmnDateInputPatternFor(const QString& localeFormat);

/// The name of the document settings command. The `bare` form leaves out a document noun that is just "file".
QString CmnSettingsFileName(const CCmnAppInfo& info, bool bare);

QString CmnPreferencesWord(const CCmnAppInfo& info = CmnGetAppInfo(), bool menuForm = false);
