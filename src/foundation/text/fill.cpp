#include "foundation/text/fill.h"

QString CmnFillPlaceholders(QStringView pattern, std::initializer_list<QString> arguments)
{
    const int count = qMin(int(arguments.size()), 9);
    QString text;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const int number = pattern[i] == '%' && i + 1 < pattern.size() ? pattern[i + 1].unicode() - '0' : 0;
        if (number >= 1 && number <= count) {
            text += arguments.begin()[number - 1];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}
