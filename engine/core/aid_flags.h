// The aids of a question slot (hint, three kinds of help material, explanation) and the text the
// help menu shows in the information box.
#pragma once

#include <QString>
#include <QStringList>

#include "engine/core/settings.h"

namespace core {

// Positions in a slot's five-character aid flags text ("0" not offered, "1" offered, "2" used).
enum AidPosition : int {
    AidHint = 1,          // the elimination hint
    AidQuestionHelp = 2,  // row 0 of Text_wyp.Text_wyp(slot)
    AidAnswersHelp = 3,   // row 0 of Distrak(slot)
    AidGeneralHelp = 4,   // row 0 of Text_Opis(slot)
    AidExplanation = 5,   // the explanation
};

constexpr int kAidFlagCount = 5;

// What the content holds for the question shown.
struct QuestionAids {
    QString questionHelp;     // row 0 of Text_wyp.Text_wyp(slot); "" = none
    QString answersHelp;      // row 0 of Distrak(slot)
    QString generalHelp;      // row 0 of Text_Opis(slot)
    int explanationRows = 0;  // the row count of Text_Opis(slot), row 0 included
};

// Which of the per-question help items (and so the help button) are shown.
struct HelpItemsShown {
    bool questionHelp = false;
    bool answersHelp = false;
    bool generalHelp = false;
    bool helpButton() const { return questionHelp || answersHelp || generalHelp; }
};

// Marks in `flags` the aids offered on a display of the question and tells which per-question
// help items to show. The explanation (TrainingMode > 0, at least one Text_Opis row) and the
// help materials (ShowHelpMaterial > 0, a non-empty row) only go from "0" to "1"; the hint
// (AllowHint > 0) is set to "1" whatever it held. A text that is not five characters long is
// left alone.
HelpItemsShown markAidsOffered(QString& flags, const TestSettings& settings,
                               const QuestionAids& aids);

// Marks the aid at `position` (1..5) as used ("2"); a text too short to hold it is left alone.
void markAidUsed(QString& flags, int position);

// The information box's text for a help display: a single blank, then every row followed by
// CR LF (an empty list leaves the blank alone).
QString helpDisplayText(const QStringList& rows);

}  // namespace core
