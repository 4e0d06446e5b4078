// The result file: its name, its separator and the texts of its lines.
#pragma once

#include <QByteArray>
#include <QChar>
#include <QDateTime>
#include <QString>
#include <cstdint>

#include "engine/core/run_state.h"

namespace core {

// ResultFileNumber as a number text with every blank before the last character made "0"
// (5 -> "05", 12 -> "012", 0 -> "00", -3 -> "-3").
QString resultNumberText(std::int16_t number);

// "\TEST\" + test code + number text + ".CSV" (kinds 1, 2) or ".TXT" (any other kind).
QString resultFileName(const QString& testCode, std::int16_t number, std::int16_t kind);

// ',' for kinds 1, 2; TAB for 3, 4; NUL for any other kind.
QChar separatorFor(std::int16_t kind);

// The text with every ',' and every control character (below 0x20, and DEL 0x7F: TAB, CR, LF,
// NUL, VT, FF and the separators 0x1C..0x1F would break fields and lines in the readers of the
// file) made a blank; the length is kept.
QString replaceCommas(const QString& text);

// The lines below write every field without control characters (each made a blank, as
// replaceCommas does), so that no text can add a field or a line; the class, the number and the
// name are written after replaceCommas.

// The start line of a run: code, class, number, name, " Дата ", mm-dd-yyyy, " Час ", hh:mm:ss,
// " Вид пермутация ", option order, " Допълнителни ".
QString resultStartLine(const QString& testCode, const QString& klas1Item0,
                        const QString& klas0Item0, const QString& name, const QDateTime& now,
                        const QString& optionOrder, QChar separator);

// The summary line: percent text and verbal grade, then the column heads of the question lines.
QString resultSummaryLine(const QString& percentText, const QString& verbalGrade, QChar separator);

// The line of question slot `slot` (shown in the run: chosenOptionPosition >= 0), reading its
// choice, correct position, seconds, attempts and aid flags from `state`.
QString resultQuestionLine(const QString& testCode, const QString& klas1Item0,
                           const QString& klas0Item0, const QString& name, int slot,
                           const SlotRunState& state, const QString& optionOrder, double answerKey,
                           double weight, QChar separator);

// The entered answer: the digit of optionOrder at chosenOptionPosition, 0 when there is none.
int enteredAnswer(const QString& optionOrder, std::int16_t chosenOptionPosition);

// One line as the file holds it: windows-1251 bytes ("?" for what it cannot hold) and CR LF.
QByteArray encodeResultLine(const QString& line);

}  // namespace core
