#include "foundation/text/lettercase.h"

namespace {

QString ContinueSentence(QString text, bool& atSentenceStart)
{
    for (QChar& character : text) {
        if (character.isSpace())
            continue;
        character = atSentenceStart ? character.toUpper() : character.toLower();
        atSentenceStart = character == u'.';
    }
    return text;
}

} // namespace

QString CmnTitleCase(const QString& text)
{
    QString result = text;
    bool inWord = false;
    for (QChar& character : result) {
        character = inWord ? character.toLower() : character.toUpper();
        inWord = character.isLetterOrNumber() || (inWord && (character == u'\'' || character == u'`'));
    }
    return result;
}

QString CmnSentenceCase(const QString& text)
{
    bool atSentenceStart = true;
    return ContinueSentence(text, atSentenceStart);
}

QStringList CmnSentenceCaseList(const QStringList& texts)
{
    QStringList result;
    bool atSentenceStart = true;
    for (const QString& text : texts)
        result += ContinueSentence(text, atSentenceStart);
    return result;
}

QString CmnUpperCaseFirst(const QString& text)
{
    if (text.isEmpty() || !text.front().isLower())
        return text;
    return text.front().toUpper() + text.mid(1);
}

void CmnUpperCaseList(QStringList* texts)
{
    if (!texts)
        return;
    for (QString& text : *texts)
        text = text.toUpper();
}

void CmnLowerCaseList(QStringList* texts)
{
    if (!texts)
        return;
    for (QString& text : *texts)
        text = text.toLower();
}

bool CmnCompareNoCase(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}
