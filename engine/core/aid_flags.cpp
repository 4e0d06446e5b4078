/*
 * Keeps a question slot's five-character aid flags and builds the help box text. markAidsOffered
 * raises flags when the question is shown, and markAidUsed writes "2" when an aid is taken. Both
 * write only through helpers that act on a text of exactly five characters, so positions 1..5 map
 * to indexes 0..4.
 */
#include "engine/core/aid_flags.h"

namespace core {

namespace {

bool holdsPosition(const QString& flags, int position) {
    return flags.size() == kAidFlagCount && position >= 1 && position <= kAidFlagCount;
}

void set(QString& flags, int position, QChar value) {
    if (holdsPosition(flags, position)) flags[position - 1] = value;
}

// "0" -> "1"; a "1" or "2" stays.
void offer(QString& flags, int position) {
    // Any character below "1" counts as not offered, so only such a character is raised.
    if (holdsPosition(flags, position) && flags[position - 1] < QLatin1Char('1')) {
        flags[position - 1] = QLatin1Char('1');
    }
}

}  // namespace

HelpItemsShown markAidsOffered(QString& flags, const TestSettings& settings,
                               const QuestionAids& aids) {
    if (settings[TrainingMode] > 0 && aids.explanationRows >= 1) offer(flags, AidExplanation);
    if (settings[AllowHint] > 0) set(flags, AidHint, QLatin1Char('1'));

    HelpItemsShown shown;
    // With help material off, all three items stay hidden, but the explanation and hint above are
    // still marked.
    if (settings[ShowHelpMaterial] <= 0) return shown;
    shown.questionHelp = !aids.questionHelp.isEmpty();
    shown.answersHelp = !aids.answersHelp.isEmpty();
    shown.generalHelp = !aids.generalHelp.isEmpty();
    if (shown.questionHelp) offer(flags, AidQuestionHelp);
    if (shown.answersHelp) offer(flags, AidAnswersHelp);
    if (shown.generalHelp) offer(flags, AidGeneralHelp);
    return shown;
}

void markAidUsed(QString& flags, int position) {
    set(flags, position, QLatin1Char('2'));
}

// For example, rows "a" and "b" give " a\r\nb\r\n".
QString helpDisplayText(const QStringList& rows) {
    QString text = QStringLiteral(" ");
    for (const QString& row : rows) text += row + QStringLiteral("\r\n");
    return text;
}

}  // namespace core
