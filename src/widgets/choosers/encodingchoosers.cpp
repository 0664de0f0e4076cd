#include "widgets/choosers/encodingchoosers.h"

#include "foundation/text/fill.h"
#include "foundation/textfiles/codecs.h"
#include "foundation/textfiles/textencoding.h"

#include <QTextCodec>

#include <set>

namespace {

enum class ECharsetGroup { Unicode, Iso, Other };

ECharsetGroup GroupOf(const QString& name)
{
    const QString upper = name.toUpper();
    if (upper.startsWith("UTF-8") || upper.startsWith("UTF-16"))
        return ECharsetGroup::Unicode;
    return upper.startsWith("ISO-") ? ECharsetGroup::Iso : ECharsetGroup::Other;
}

} // namespace

CCmnComboBox* CmnNewLineEndingComboBox(QWidget* parent)
{
    auto* box = new CCmnComboBox(parent);
    box->addItem("Linefeed (LF)", "LF");
    box->addItem("Carriage Return (CR)", "CR");
    box->addItem("Carriage Return, Linefeed (CR+LF)", "CRLF");
    box->addItem("Default", CCmnTextEncoding::kLocale);
    return box;
}

CCmnComboBox* CmnNewCharsetComboBox(QWidget* parent)
{
    std::set<std::pair<ECharsetGroup, QString>> charsets;
    for (const int mib : QTextCodec::availableMibs()) {
        if (const QTextCodec* codec = QTextCodec::codecForMib(mib)) {
            const QString name = QString::fromLatin1(codec->name().constData());
            charsets.emplace(GroupOf(name), name);
        }
    }
    const QString localeName = CmnTextCodecNameForEncodingName(CCmnTextEncoding::kLocale);
    charsets.emplace(GroupOf(localeName), localeName);

    auto* box = new CCmnComboBox(parent);
    for (const auto& [group, name] : charsets) {
        if (name == localeName)
            box->addItem(CmnFill("%1 (Default)", name), CCmnTextEncoding::kLocale);
        box->addItem(name, name);
    }
    return box;
}

void CmnAddMixedCharsets(QComboBox* charsetBox)
{
    int index = charsetBox->findData("UTF-8") + 1;
    for (const CCmnMixedUtf8Codec* codec : CCmnMixedUtf8Codec::All())
        charsetBox->insertItem(
            index++, CmnFill("UTF-8, other lines %1", CmnCharsetTitle(QString::fromLatin1(codec->Other().name()))),
            QString::fromLatin1(codec->name()));
}

QString CmnCanonicalCharsetName(const QString& name)
{
    return name == "UNICODE" || name == "UTF-16" ? "UTF-16LE" : name;
}
