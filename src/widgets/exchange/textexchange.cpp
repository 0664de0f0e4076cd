#include "widgets/exchange/textexchange.h"

#include "foundation/application/help.h"
#include "foundation/dates/date.h"
#include "foundation/dates/dateunits.h"
#include "foundation/streams/datastream.h"
#include "foundation/text/fill.h"
#include "foundation/text/numbertext.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTextEdit>

namespace {

using enum ECmnExchangeFlag;

struct SMessagePair
{
    const char* plain;
    const char* withCaption;
};

constexpr SMessagePair kTextRequired{"This box may not be empty", "The '%1' box must be filled in"};
constexpr SMessagePair kCharacterRequired{"A single character is required here",
                                          "A single character is required in the '%1' box"};
constexpr SMessagePair kTooManyCharacters{"At most a single character is required here",
                                          "At most a single character is required in the '%1' box"};

/// What is said about a path that should name a file, or a folder.
struct SPathKind
{
    bool (QFileInfo::*isThisKind)() const;
    SMessagePair required;
    const char* otherKind;
    const char* neitherKind;
    const char* notFound;
};

constexpr SPathKind kFile{&QFileInfo::isFile,
                          {"A file name is required here", "A file name is required in the '%1' box"},
                          "%1 is a folder, but a file name is expected",
                          "%1 exists but is not a file",
                          "File %1 not found (or cannot be accessed)"};
constexpr SPathKind kFolder{&QFileInfo::isDir,
                            {"A folder name is required here", "A folder name is required in the '%1' box"},
                            "%1 is a file, but a folder name is expected",
                            "%1 exists but is not a folder",
                            "Folder %1 not found (or cannot be accessed)"};

struct SEscape
{
    ECmnExchangeFlag flag;
    QChar character;
    const char* text;
};

constexpr SEscape kEscapes[] = {
    {EscapeCarriageReturn, u'\r', "\\r"}, {EscapeLineFeed, u'\n', "\\n"}, {EscapeTab, u'\t', "\\t"}};

QString Entered(const QString& text, ECmnExchangeFlags flags)
{
    return flags & Trim ? text.trimmed() : text;
}

bool Refuse(const CCmnDataExchange* dx, const SMessagePair& message, const QString& caption, QLineEdit* edit)
{
    return dx->FailSelectAll(message.plain, message.withCaption, caption, {}, edit);
}

bool SaveText(const CCmnDataExchange* dx, QString& value, const QString& text, QWidget* control,
              ECmnExchangeFlags flags, const QString& caption)
{
    value = Entered(text, flags);
    if (!CmnRefusalApplies(dx, flags))
        return true;
    if (value.isEmpty() && flags & Required)
        return dx->FailNoSelect(kTextRequired.plain, kTextRequired.withCaption, caption, {}, control);
    if (!CmnFitsInDataFile(value)) {
        const QString length = CmnThousandsText64(value.size());
        const QString most = CmnThousandsText64(kCmnMostTextCharacters);
        return dx->FailNoSelect(
            CmnFill("This text holds %1 characters, and a data file holds no more than %2 in one text", length, most),
            CmnFill("The '%1' box holds %2 characters, and a data file holds no more than %3 in one text", "%1", length,
                    most),
            caption, {}, control);
    }
    return true;
}

bool CheckPath(const CCmnDataExchange* dx, const QString& path, const SPathKind& kind, QLineEdit* edit)
{
    const QFileInfo info(path);
    if ((info.*kind.isThisKind)())
        return true;
    const char* doubt = !info.exists()                  ? kind.notFound
                        : info.isFile() || info.isDir() ? kind.otherKind
                                                        : kind.neitherKind;
    edit->selectAll();
    return dx->Warn(CmnFill(doubt, path.toHtmlEscaped()), {}, {}, {}, edit);
}

QString CharacterText(QChar character, ECmnExchangeFlags flags)
{
    for (const SEscape& escape : kEscapes) {
        if (flags & escape.flag && character == escape.character)
            return escape.text;
    }
    return character < u' ' ? QString() : QString(character);
}

QString Unescaped(const QString& text, ECmnExchangeFlags flags)
{
    for (const SEscape& escape : kEscapes) {
        if (flags & escape.flag && text == escape.text)
            return escape.character;
    }
    return text;
}

bool RefuseDate(const CCmnDataExchange* dx, QLineEdit* edit, const QString& callersPattern, const QString& caption)
{
    const QString pattern = CmnPatternOrInputDateFormat(callersPattern);
    const QString example = CCmnDate::Today().ToText(pattern).toHtmlEscaped();
    QString note;
    if (callersPattern.isEmpty()) {
        note = CmnFill("NOTE: To change the date input format use %1. The current date format is '%2'",
                       CmnPreferencesMenuPathText(), CmnRemoveBrackets(pattern).toHtmlEscaped());
    }
    return dx->FailSelectAll(
        CmnFill("Please enter a correctly formatted date, e.g. '%1'", example),
        CmnFill("Please enter a correctly formatted date, e.g. '%1', in the '%2' box", example, "%1"), caption, note,
        edit);
}

} // namespace

bool CmnLoadLineEdit(QLineEdit* edit, const QString& text, ECmnExchangeFlags flags)
{
    edit->setText(text);
    if (flags & SelectAllOnLoad)
        edit->selectAll();
    return true;
}

bool CmnExchangeLineEdit(CCmnDataExchange* dx, QString& value, QLineEdit* edit, ECmnExchangeFlags flags,
                         const QString& caption)
{
    if (dx->IsLoading())
        return CmnLoadLineEdit(edit, flags & NativeSeparators ? QDir::toNativeSeparators(value) : value, flags);

    value = Entered(edit->text(), flags);
    if (flags & NativeSeparators)
        value = QDir::fromNativeSeparators(value);
    if (!CmnRefusalApplies(dx, flags))
        return true;
    const SPathKind* kind = flags & ExistingFile ? &kFile : flags & ExistingFolder ? &kFolder : nullptr;
    if (value.isEmpty())
        return !(flags & Required) || Refuse(dx, kind ? kind->required : kTextRequired, caption, edit);
    return !kind || CheckPath(dx, value, *kind, edit);
}

bool CmnExchangeLineEditChar(CCmnDataExchange* dx, QChar& value, QLineEdit* edit, ECmnExchangeFlags flags,
                             const QString& caption)
{
    if (dx->IsLoading())
        return CmnLoadLineEdit(edit, CharacterText(value, flags), flags);

    const QString text = Unescaped(Entered(edit->text(), flags), flags);
    const bool required = flags.testFlag(Required);
    if (CmnRefusalApplies(dx, flags) && (text.size() > 1 || (required && text.isEmpty())))
        return Refuse(dx, required ? kCharacterRequired : kTooManyCharacters, caption, edit);
    value = text.isEmpty() ? QChar() : text.front();
    return true;
}

bool CmnExchangeTextEdit(CCmnDataExchange* dx, QString& value, QTextEdit* edit, ECmnExchangeFlags flags,
                         const QString& caption)
{
    if (dx->IsSaving())
        return SaveText(dx, value, edit->toPlainText(), edit, flags, caption);
    edit->setPlainText(value);
    return true;
}

bool CmnExchangeComboBoxText(CCmnDataExchange* dx, QString& value, QComboBox* box, ECmnExchangeFlags flags,
                             const QString& caption)
{
    if (flags & ByItemData) {
        if (dx->IsLoading())
            box->setCurrentIndex(box->findData(value));
        else if (box->currentIndex() >= 0)
            value = box->currentData().toString();
        return true;
    }
    if (dx->IsSaving())
        return SaveText(dx, value, box->currentText(), box, flags, caption);
    if (const int index = box->findText(value); index >= 0)
        box->setCurrentIndex(index);
    return !box->isEditable() || CmnLoadLineEdit(box->lineEdit(), value, flags);
}

bool CmnExchangeDate(CCmnDataExchange* dx, CCmnDate& value, QLineEdit* edit, ECmnExchangeFlags flags,
                     const QString& pattern, const QString& caption)
{
    const QString format = CmnPatternOrInputDateFormat(pattern);
    const QString shown = value.IsEmpty() ? QString() : value.ToText(format);
    if (dx->IsLoading())
        return CmnLoadLineEdit(edit, shown, flags);

    const QString text = edit->text().trimmed();
    // A date that the user left alone stays exactly what it is, even if its text does not tell all of it.
    if (!text.isEmpty() && text == shown)
        return true;
    const CCmnDate date = CCmnDate::FromText(text, format);
    if (date.IsEmpty() && CmnRefusalApplies(dx, flags) && (flags & Required || !text.isEmpty()))
        return RefuseDate(dx, edit, pattern, caption);
    if (!date.IsEmpty() || text.isEmpty())
        value = date;
    return true;
}
