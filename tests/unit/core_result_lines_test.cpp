/*
 * Checks how a run's result file is named and what its lines hold. The kind number picks the file
 * extension and the separator: comma, tab or NUL. The start, summary and per-question lines join
 * their fields with that separator after the text fields pass through replaceCommas. A
 * per-question line reads the slot's chosen and correct positions, time, attempts and aid flags
 * from a SlotRunState, mapping the chosen position to the entered answer through the option order.
 * encodeResultLine turns a finished line into Windows-1251 bytes ending in CR LF.
 */
#include <gtest/gtest.h>

#include "engine/core/result_lines.h"

namespace {

const QDateTime kMorning(QDate(2024, 3, 7), QTime(9, 5, 3));
const QDateTime kEvening(QDate(2023, 12, 25), QTime(21, 45, 59));

TEST(ResultFile, NumberTextAndFileName) {
    const struct {
        std::int16_t number, kind;
        const char* number_text;
        const char* path;
    } cases[] = {
        {5, 1, "05", "\\TEST\\TAMRESKA05.CSV"},
        {12, 2, "012", "\\TEST\\TAMRESKA012.CSV"},
        {0, 3, "00", "\\TEST\\TAMRESKA00.TXT"},
        {-3, 4, "-3", "\\TEST\\TAMRESKA-3.TXT"},
        {5, 5, "05", "\\TEST\\TAMRESKA05.TXT"},
        {32767, 0, "032767", "\\TEST\\TAMRESKA032767.TXT"},
        {-32768, -1, "-32768", "\\TEST\\TAMRESKA-32768.TXT"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(core::resultNumberText(c.number), QString(c.number_text)) << c.number;
        EXPECT_EQ(core::resultFileName("TAMRESKA", c.number, c.kind), QString(c.path));
    }
}

// Kinds 1 and 2 separate with commas, 3 and 4 with tabs, and the other values tested with a NUL
// character.
TEST(ResultFile, SeparatorByKind) {
    const struct {
        std::int16_t kind;
        QChar separator;
    } cases[] = {
        {1, ','}, {2, ','}, {3, '\t'}, {4, '\t'}, {5, QChar(0)}, {300, QChar(0)}, {0, QChar(0)},
    };
    for (const auto& c : cases) EXPECT_EQ(core::separatorFor(c.kind), c.separator) << c.kind;
}

// Every replaced character becomes one blank, so the text keeps its length. Semicolons and quotes
// are not touched.
TEST(ResultFile, ReplaceCommasAlsoBlanksFieldAndLineBreakers) {
    const struct {
        QString in, out;
    } cases[] = {
        {"a,b", "a b"},
        {",,", "  "},
        {QString::fromUtf8("Иван,\tПетров\r\n"), QString::fromUtf8("Иван  Петров  ")},
        {QString("x") + QChar(0) + "y", "x y"},
        {QString::fromUtf8(" 9а;\"q\""), QString::fromUtf8(" 9а;\"q\"")},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(core::replaceCommas(c.in), c.out) << c.in.toStdString();
        EXPECT_EQ(core::replaceCommas(c.in).size(), c.in.size());
    }
}

// Every character from 0 to 0x1F, and DEL, becomes a blank, while 0x80, 0xA0 and other printable
// characters stay.
TEST(ResultFile, ReplaceCommasBlanksEveryControlCharacter) {
    // Spreadsheet and CSV readers take VT, FF and the separators 0x1C..0x1E as line breaks.
    for (char16_t code = 0; code < 0x20; ++code) {
        const QString in = QStringLiteral("a") + QChar(code) + QStringLiteral("b");
        EXPECT_EQ(core::replaceCommas(in), QStringLiteral("a b")) << int(code);
    }
    const struct {
        QString in, out;
    } cases[] = {
        {QString("x") + QChar(0x7F) + "y", "x y"},  // DEL
        {QString::fromUtf8("Иван\x0b\x0cПетров\x1c\x1d\x1e\x1f"),
         QString::fromUtf8("Иван  Петров    ")},
        // Printable characters around them stay as they are, the blank and "~" included.
        {QString::fromUtf8(" ~!\"#;Ђ№я"), QString::fromUtf8(" ~!\"#;Ђ№я")},
        {QString(QChar(0x80)) + QChar(0xA0), QString(QChar(0x80)) + QChar(0xA0)},
    };
    for (const auto& c : cases) EXPECT_EQ(core::replaceCommas(c.in), c.out) << c.in.toStdString();
}

// The start line is code, class, number and name, then fixed labels alternating with the date
// (month-day-year), the time (hours:minutes:seconds) and the option order. Once '|' is replaced,
// the expected text must match for every separator.
TEST(ResultFile, StartLineForEachSeparator) {
    const QString u = QString::fromUtf8(
        "TAMRESKA|10б| 5|Анонимен| Дата |03-07-2024| Час |09:05:03| Вид пермутация |3142| "
        "Допълнителни ");
    for (const std::int16_t kind : {1, 3, 5}) {
        const QChar sep = core::separatorFor(kind);
        QString expected = u;
        expected.replace('|', sep);
        EXPECT_EQ(core::resultStartLine("TAMRESKA", QString::fromUtf8("10б"), " 5",
                                        QString::fromUtf8("Анонимен"), kMorning, "3142", sep),
                  expected)
            << kind;
    }
    EXPECT_EQ(core::resultStartLine("T", "", "", "a b", kEvening, "21", ','),
              QString::fromUtf8("T,,,a b, Дата ,12-25-2023, Час ,21:45:59, Вид пермутация ,21, "
                                "Допълнителни "));
}

TEST(ResultFile, SummaryLine) {
    EXPECT_EQ(core::resultSummaryLine(" 85%", QString::fromUtf8("Слаб (2.00)"), '\t'),
              QString::fromUtf8("% успеваемост: \t 85%\tСловесна оценка \tСлаб (2.00)\t Въпрос \t"
                                " Отговор \t Валидност \tТежест \t Секунди \tОпити\t указания"));
    // With a NUL separator the summary still has ten separators, counted as NUL characters.
    const QString nul = core::resultSummaryLine("-4%", "x", QChar(0));
    EXPECT_EQ(nul.count(QChar(0)), 10);
    EXPECT_TRUE(nul.startsWith(QString::fromUtf8("% успеваемост: ") + QChar(0) + "-4%"));
}

// Fixture for slot 7 with fixed aid flags, seconds and attempts; each call sets only the chosen
// and correct positions.
class QuestionLine : public ::testing::Test {
  protected:
    QuestionLine() {
        state.aidFlags[7] = "10020";
        state.secondsSpent[7] = 45;
        state.attempts[7] = 2;
    }
    QString line(std::int16_t chosen, std::int16_t correct, const QString& optionOrder, double key,
                 double weight = 1.0, QChar sep = ',') {
        state.chosenOptionPosition[7] = chosen;
        state.correctOptionPosition[7] = correct;
        return core::resultQuestionLine("TAMRESKA", QString::fromUtf8("10б"), " 5",
                                        QString::fromUtf8("Анонимен"), 7, state, optionOrder, key,
                                        weight, sep);
    }
    // The line begins with the registration fields and the slot number, printed with a leading
    // blank.
    static QString prefix() { return QString::fromUtf8("TAMRESKA,10б, 5,Анонимен, 7,"); }

    core::SlotRunState state;
};

// After the slot come the entered answer and the validity: 1 right, -1 wrong, 0 when nothing is
// chosen. After '_' come the key, weight, seconds and attempts, then '_' and the aid flags. Chosen
// 2 under order 2341 is digit 3, which differs from correct 1, so validity is -1.
TEST_F(QuestionLine, EnteredAnswerAndValidityThroughTheOptionOrder) {
    // Key 2 under order 2341 stands at position 1.
    EXPECT_EQ(line(1, 1, "2341", 2), prefix() + " 2, 1_ 2, 1, 45, 2,_10020");
    EXPECT_EQ(line(2, 1, "2341", 2), prefix() + " 3,-1_ 2, 1, 45, 2,_10020");
    EXPECT_EQ(line(0, 4, "1234", 4), prefix() + " 0, 0_ 4, 1, 45, 2,_10020");
    EXPECT_EQ(line(4, 3, "2341", 4, 1.5), prefix() + " 1,-1_ 4, 1.5, 45, 2,_10020");
}

TEST_F(QuestionLine, TabAndNulSeparators) {
    QString tab = prefix() + " 2, 1_ 2, 1, 45, 2,_10020";
    tab.replace(',', '\t');
    EXPECT_EQ(line(1, 1, "2341", 2, 1.0, '\t'), tab);
    // Ten separators split the eleven fields, so a NUL line holds exactly ten NUL characters.
    EXPECT_EQ(line(1, 1, "2341", 2, 1.0, QChar(0)).count(QChar(0)), 10);
}

// Every text field of every line, whatever it holds, stays one field of one line: control
// characters become blanks, and commas too in the class, the number and the name.
TEST(ResultFile, NoTextFieldCanSplitAFieldOrALine) {
    // Places a field by its line and 0-based index. registration marks class, number and name,
    // where commas are blanked as well.
    enum Line { Start, Summary, Question };
    struct Field {
        Line line;
        int index;  // 0-based place in the line
        bool registration;
    };
    const Field fields[] = {
        {Start, 0, false},   {Start, 1, true},    {Start, 2, true},    {Start, 3, true},
        {Start, 9, false},   {Summary, 1, false}, {Summary, 3, false}, {Question, 0, false},
        {Question, 1, true}, {Question, 2, true}, {Question, 3, true},
    };
    // Each test text, with its expected cleaned form for a registration field and for any other
    // field.
    const struct {
        QString in, registration, other;
    } texts[] = {
        {QString::fromUtf8("X,Y\r\nTAMRESKA,12а,1,Z\n"),
         QString::fromUtf8("X Y  TAMRESKA 12а 1 Z "), QString::fromUtf8("X,Y  TAMRESKA,12а,1,Z ")},
        {QString("a\tb") + QChar(0) + "c\x1f\x7f", "a b c  ", "a b c  "},
        {"\x01\x0b\x0c\x1c\x1d\x1e\x1b", "       ", "       "},
        {QString::fromUtf8("Слаб (2.00)"), QString::fromUtf8("Слаб (2.00)"),
         QString::fromUtf8("Слаб (2.00)")},
    };
    core::SlotRunState state;
    state.chosenOptionPosition[3] = 1;
    state.correctOptionPosition[3] = 1;
    state.aidFlags[3] = "00000";
    // The line with field `f` holding `text` and every other text field an ordinary one.
    const auto lineWith = [&](const Field& f, const QString& text, QChar sep) {
        // Builds the line with the test text in one field and ordinary values elsewhere. Summary
        // fields 1 and 3, indexes 0 to 3 of the start and question lines, and field 9 of the start
        // line can take the text.
        QStringList v = {"TAMRESKA", QString::fromUtf8("10б"), " 5", QString::fromUtf8("Анонимен")};
        if (f.line == Summary) {
            return core::resultSummaryLine(f.index == 1 ? text : " 85%",
                                           f.index == 3 ? text : QString::fromUtf8("Добър (4.00)"),
                                           sep);
        }
        if (f.index < 4) v[f.index] = text;
        if (f.line == Question) {
            return core::resultQuestionLine(v[0], v[1], v[2], v[3], 3, state, "2341", 2, 1, sep);
        }
        return core::resultStartLine(v[0], v[1], v[2], v[3], kMorning, f.index == 9 ? text : "2341",
                                     sep);
    };
    for (const std::int16_t kind : {1, 3, 5}) {
        const QChar sep = core::separatorFor(kind);
        for (const Field& f : fields) {
            for (const auto& t : texts) {
                SCOPED_TRACE(testing::Message()
                             << "kind " << kind << ", line " << f.line << ", field " << f.index
                             << ", text " << t.in.toStdString());
                // The line must equal the one built from the already cleaned text, so the cleaning
                // happens inside the line builders.
                const QString line = lineWith(f, t.in, sep);
                EXPECT_EQ(
                    line.toStdString(),
                    lineWith(f, f.registration ? t.registration : t.other, sep).toStdString());
                // Apart from the separator itself, no character below a blank and no DEL may
                // remain.
                for (const QChar c : line) {
                    if (c == sep) continue;
                    EXPECT_TRUE(c.unicode() >= 0x20 && c.unicode() != 0x7F) << int(c.unicode());
                }
            }
        }
    }
}

// The entered answer is the digit of the option order at the chosen position; positions outside 1
// to 4 give 0.
TEST(ResultFile, EnteredAnswer) {
    EXPECT_EQ(core::enteredAnswer("2341", 1), 2);
    EXPECT_EQ(core::enteredAnswer("2341", 4), 1);
    EXPECT_EQ(core::enteredAnswer("2341", 0), 0);
    EXPECT_EQ(core::enteredAnswer("2341", 5), 0);
    EXPECT_EQ(core::enteredAnswer("2341", -1), 0);
}

// Characters the code page lacks, such as ä, become '?'. A NUL stays one byte, and each line ends
// in CR LF.
TEST(ResultFile, EncodedLineIsWindows1251WithCrLf) {
    EXPECT_EQ(core::encodeResultLine(QString::fromUtf8("Слаб (2.00)")),
              QByteArray("\xD1\xEB\xE0\xE1 (2.00)\r\n"));
    EXPECT_EQ(core::encodeResultLine(QString::fromUtf8("ä,№")), QByteArray("?,\xB9\r\n"));
    const QByteArray withNul = core::encodeResultLine(QString("a") + QChar(0) + "b");
    EXPECT_EQ(withNul, QByteArray("a\0b\r\n", 5));
}

}  // namespace
