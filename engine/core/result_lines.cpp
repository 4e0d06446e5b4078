/*
 * Builds the result file's name, its separator and the text of its lines, and encodes a line as
 * file bytes. Each line is built as a list of fields and passed through joined. That function
 * blanks the control characters in every field and joins the fields with the separator from
 * separatorFor. encodeResultLine then turns the text into windows-1251 bytes and adds CR LF. The
 * start line and the question lines share their first four fields through pupilFields.
 */
#include "engine/core/result_lines.h"

#include <QStringList>

#include "engine/core/cp1251.h"
#include "engine/core/numbers.h"

namespace core {

namespace {

// The text with every control character (below 0x20, and DEL 0x7F) made a blank, and with
// `commas` every "," too; the length is kept.
QString blanked(const QString& text, bool commas) {
    QString result = text;
    // Each character is replaced in place by reference, so the length of the text stays the same.
    for (QChar& c : result) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || (commas && c == QLatin1Char(',')))
            c = QLatin1Char(' ');
    }
    return result;
}

// The fields joined by the separator, each without control characters: whatever a field holds,
// it stays one field of one line.
QString joined(const QStringList& fields, QChar separator) {
    QStringList written;
    written.reserve(fields.size());
    for (const QString& field : fields) written.append(blanked(field, false));
    return written.join(separator);
}

// The first four fields of the start line and of every question line.
QStringList pupilFields(const QString& testCode, const QString& klas1Item0,
                        const QString& klas0Item0, const QString& name) {
    // The test code keeps its commas. Later, joined blanks only its control characters.
    return {testCode, replaceCommas(klas1Item0), replaceCommas(klas0Item0), replaceCommas(name)};
}

}  // namespace

QString resultNumberText(std::int16_t number) {
    QString text = numberText(static_cast<long long>(number));
    // Only the characters before the last one are checked. A number text " 5" becomes "05", and
    // "-3" has no blank, so it stays as it is.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == QLatin1Char(' ')) text[i] = QLatin1Char('0');
    }
    return text;
}

QString resultFileName(const QString& testCode, std::int16_t number, std::int16_t kind) {
    const QString ending =
        (kind == 1 || kind == 2) ? QStringLiteral(".CSV") : QStringLiteral(".TXT");
    return QStringLiteral("\\TEST\\") + testCode + resultNumberText(number) + ending;
}

QChar separatorFor(std::int16_t kind) {
    if (kind == 1 || kind == 2) return QLatin1Char(',');
    if (kind == 3 || kind == 4) return QLatin1Char('\t');
    // Any other kind gives NUL, and joined then puts a NUL character between the fields.
    return QChar(0);
}

QString replaceCommas(const QString& text) {
    return blanked(text, true);
}

QString resultStartLine(const QString& testCode, const QString& klas1Item0,
                        const QString& klas0Item0, const QString& name, const QDateTime& now,
                        const QString& optionOrder, QChar separator) {
    // Each << appends to the temporary list from pupilFields, so the fields keep this order.
    return joined(pupilFields(testCode, klas1Item0, klas0Item0, name)
                      << QStringLiteral(" Дата ") << now.toString(QStringLiteral("MM-dd-yyyy"))
                      << QStringLiteral(" Час ") << now.toString(QStringLiteral("HH:mm:ss"))
                      << QStringLiteral(" Вид пермутация ") << optionOrder
                      << QStringLiteral(" Допълнителни "),
                  separator);
}

QString resultSummaryLine(const QString& percentText, const QString& verbalGrade, QChar separator) {
    return joined(
        {QStringLiteral("% успеваемост: "), percentText, QStringLiteral("Словесна оценка "),
         verbalGrade, QStringLiteral(" Въпрос "), QStringLiteral(" Отговор "),
         QStringLiteral(" Валидност "), QStringLiteral("Тежест "), QStringLiteral(" Секунди "),
         QStringLiteral("Опити"), QStringLiteral(" указания")},
        separator);
}

int enteredAnswer(const QString& optionOrder, std::int16_t chosenOptionPosition) {
    // The position counts from 1. Zero (nothing chosen), -1 (not shown) or a position past the end
    // of the order gives 0.
    if (chosenOptionPosition < 1 || chosenOptionPosition > optionOrder.size()) return 0;
    // With order "3142" and position 2, the character is '1', so the answer is 1. A non-digit
    // gives -1 from digitValue, which becomes 0.
    const int digit = optionOrder[chosenOptionPosition - 1].digitValue();
    return digit < 0 ? 0 : digit;
}

QString resultQuestionLine(const QString& testCode, const QString& klas1Item0,
                           const QString& klas0Item0, const QString& name, int slot,
                           const SlotRunState& state, const QString& optionOrder, double answerKey,
                           double weight, QChar separator) {
    // The at() calls throw std::out_of_range for a slot outside 0..70. A negative slot also fails,
    // because the cast to size_t makes it huge.
    const auto h = static_cast<std::size_t>(slot);
    const std::int16_t chosen = state.chosenOptionPosition.at(h);
    // Validity is 0 when nothing was chosen, 1 when the choice equals the correct position and -1
    // otherwise.
    const int validity = chosen == 0 ? 0 : (chosen == state.correctOptionPosition.at(h) ? 1 : -1);
    return joined(pupilFields(testCode, klas1Item0, klas0Item0, name)
                      << numberText(static_cast<long long>(slot))
                      << numberText(static_cast<long long>(enteredAnswer(optionOrder, chosen)))
                      << numberText(static_cast<long long>(validity)) + QStringLiteral("_") +
                             numberText(answerKey)
                      << numberText(weight)
                      << numberText(static_cast<long long>(state.secondsSpent.at(h)))
                      << numberText(static_cast<long long>(state.attempts.at(h)))
                      << QStringLiteral("_") + state.aidFlags.at(h),
                  separator);
}

QByteArray encodeResultLine(const QString& line) {
    // The CR LF is added after the encoding.
    return toCp1251(line) + QByteArrayLiteral("\r\n");
}

}  // namespace core
