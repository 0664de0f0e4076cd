#pragma once

#include "foundation/html/html.h"
#include "register/exportdata.h"

#include <QHash>
#include <QVariant>

struct CCmnRegFieldConf;

enum class ECmnRegFieldFormat { PlainText = 1, Html = 2, HtmlList = 4 };
Q_DECLARE_FLAGS(ECmnRegFieldFormats, ECmnRegFieldFormat)
Q_DECLARE_OPERATORS_FOR_FLAGS(ECmnRegFieldFormats)

enum class ECmnRegMultilineMode { KeepLineBreaks = 1, JoinLines = 2 };

/// How fields are to be rendered.
struct CCmnRegFieldRendition
{
    ECmnRegFieldFormats formats = ECmnRegFieldFormat::PlainText;
    ECmnRegMultilineMode multiline = ECmnRegMultilineMode::KeepLineBreaks;
};

/// A rendered value, in those forms that were asked for. All are empty where there is no value.
struct CCmnRegFieldText
{
    CCmnRegFieldText() = default;
    CCmnRegFieldText(const QString& text, const CCmnHtml& markup, ECmnRegFieldFormats formats);

    QString plainText;
    CCmnHtml html;
    CCmnHtmlList htmlList;
};

/// A value as its field's type, text case and precision show it, and dates as the user writes them.
CCmnRegFieldText CmnRegRenderValue(const QVariant& value, const CCmnRegFieldConf& conf,
                                   const CCmnRegFieldRendition& rendition = {});

CCmnExportDataStyle CmnRegExportStyle(const CCmnRegFieldConf& conf);
CCmnExportDatum CmnRegExportValue(const QVariant& value, const CCmnRegFieldConf& conf,
                                  const CCmnExportDataStyle& style);

/// Rendered fields in the form that the markup of box texts takes.
QHash<QString, CCmnHtmlList> CmnRegRenditionsToHtmlLists(const QHash<QString, CCmnRegFieldText>& fields);
