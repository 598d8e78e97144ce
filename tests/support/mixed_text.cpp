/*
 * Repeats one pattern of mixed scripts until it reaches the requested length, then cuts it to
 * size.
 */
#include "support/mixed_text.h"

namespace testing_support {

QString mixedText(qsizetype length) {
    const QString pattern = QStringLiteral("12345,67 abcXYZ деление 数字計算 حساب 😀½∑ ");
    QString text;
    // The last append can overshoot by less than one pattern, so this room is enough.
    text.reserve(length + pattern.size());
    while (text.size() < length) text += pattern;
    text.truncate(length);
    if (!text.isEmpty() && text.back().isHighSurrogate()) text.back() = QLatin1Char('0');
    return text;
}

}  // namespace testing_support
