#pragma once

#include <QObject>
#include <QStringList>
#include <memory>

class CBioReg;
class CCmnProgressDialog;
class CCmnRegFieldsSettings;
class CDocumentSettings;
class QDataStream;
class QIODevice;
class QWidget;
struct CBioInbreedingSettings;

/// The open flag of a document that is one of the inbuilt samples.
constexpr int kCmnOpenFlagSample = 1;
/// The error text of an import that the user cancelled, which is not to be shown.
inline const QString kCmnCancelledError = "!";

/// One data file in memory, whatever it holds. Reading and writing it is in document/file/documentfile.h.
/// Background activity is not a thread, but a protocol for pausing work that a derived class hangs on the hooks.
class CCmnDocument : public QObject
{
public:
    static constexpr qint32 kStartMarker = 0x70640398;
    static constexpr qint32 kEndMarker = 0x55329fde;

    explicit CCmnDocument(int openFlags = 0) : m_openFlags(openFlags) {}

    int OpenFlags() const { return m_openFlags; }
    bool IsModified() const { return m_modified; }
    void SetModified(bool modified) { m_modified = modified; }
    /// The file that the document was read from or last saved to; empty until then.
    const QString& Path() const { return m_path; }
    void SetPath(const QString& path) { m_path = path; }

    /// Stops the background activity and clears the modified flag.
    void Reset();
    void StartBackgroundActivity();
    void StopBackgroundActivity();
    /// These two nest, and are called in pairs.
    void SuspendBackgroundActivity();
    void ResumeBackgroundActivity();

    /// Writes or reads the body of the file. Returns an error text; damaged data shows in the stream's status instead.
    [[nodiscard]] virtual QString ExchangeStream(QDataStream*, bool /*save*/) { return {}; }
    /// The same for an application whose documents are not compressed data streams.
    [[nodiscard]] virtual QString ExchangeDevice(QIODevice*, bool /*save*/) { return {}; }
    /// Called once after File New. True asks the main window to refresh its widgets.
    virtual bool OnFileNew(bool /*settingsCustomised*/) { return false; }
    /// Called when the whole file has been read. Returns an error text.
    [[nodiscard]] virtual QString OnLoaded(CCmnProgressDialog* progress, QString* notice, QStringList* messages);

protected:
    virtual void OnStartBackgroundActivity() {}
    virtual void OnStopBackgroundActivity() {}
    virtual void OnSuspendBackgroundActivity() {}
    virtual void OnResumeBackgroundActivity() {}

private:
    int m_openFlags;
    bool m_modified = false;
    bool m_active = false;
    int m_suspensions = 0;
    QString m_path;
};

/// A pedigree data file: the animal register. Its settings (CDocumentSettings) are kept by whoever shows it.
/// The user's preferences belong to the application, which passes on what a document needs of them.
class CDocument : public CCmnDocument
{
public:
    static constexpr int kMaxUserFields = 200;

    /// Call CmnRegSetFoldAccentsInIndexes() with the user's preference first: the name indexes follow that switch.
    explicit CDocument(int openFlags = 0);

    /// The same register for the whole life of the document.
    const std::shared_ptr<CBioReg>& Reg() const { return m_reg; }

    /// Empties the document, for File New.
    void InitializeNew();
    /// Unless `initial`, the animals lose their values of the fields that the settings no longer have.
    void ApplyDocumentSettings(const CDocumentSettings& settings, bool initial);
    void ApplyPreferenceSettings(const CBioInbreedingSettings& inbreeding);
    /// To be called before fields from another source replace the document's own: a user field that shares no more
    /// than its id with one of `replacement` loses its values.
    void DropValuesOfUnrelatedFields(const CCmnRegFieldsSettings& replacement);

    /// Fills this new document from a file of another kind, asking the user how, and gives `settings` its fields.
    /// Returns an error text, which may be kCmnCancelledError; the document is then to be discarded. A table's import
    /// adds to `account` what it made of each column.
    [[nodiscard]] QString ImportFile(CCmnProgressDialog* progress, QString* notice, QStringList* messages,
                                     QStringList* account, const QString& path, QIODevice* file,
                                     CDocumentSettings* settings, QWidget* parent);

    QString ExchangeStream(QDataStream* stream, bool save) override;

private:
    std::shared_ptr<CBioReg> m_reg;
};

/// For a file that does not begin as a data file does.
QString CmnInvalidFileFormatMessage();
/// The noun with "an" before it when it begins with an A, otherwise with "a".
QString CmnWithArticle(const QString& noun);
