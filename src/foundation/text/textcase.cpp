#include "foundation/text/textcase.h"

#include "foundation/text/lettercase.h"

QString CmnApplyTextCase(const QString& text, ECmnTextCase textCase)
{
    switch (textCase) {
    case ECmnTextCase::Upper: return text.toUpper();
    case ECmnTextCase::Lower: return text.toLower();
    case ECmnTextCase::Title: return CmnTitleCase(text);
    case ECmnTextCase::Sentence: return CmnSentenceCase(text);
    default: return text;
    }
}

QStringList CmnApplyTextCaseToList(QStringList texts, ECmnTextCase textCase)
{
    if (textCase == ECmnTextCase::Sentence)
        return CmnSentenceCaseList(texts);
    for (QString& text : texts)
        text = CmnApplyTextCase(text, textCase);
    return texts;
}
