// Registration of the pupil and the run initialisation.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include "engine/core/cp1251.h"
#include "road_fixture.h"

namespace wtest {
namespace {

using window::Test_Nach;

// Uses RoadFixture unchanged; each test starts a window, fills the three entries and presses the
// registration button.
class Registration : public RoadFixture {};

// Each character typed as a real key press and release on the control (which hands it on to
// the box that has the focus); a letter outside Latin-1 carries its own code as the key.
void typeKeys(QWidget* control, const QString& text) {
    for (const QChar ch : text) {
        // Digits map to Key_0 upward; anything else uses its upper-case code, so 'ж' is sent with
        // the key of 'Ж' while the event text keeps the lower-case letter.
        const int key = ch.isDigit() ? Qt::Key_0 + ch.digitValue() : ch.toUpper().unicode();
        QTest::sendKeyEvent(QTest::Click, control, static_cast<Qt::Key>(key), QString(ch),
                            Qt::NoModifier);
    }
}

// With registration not required and all three entries empty, no box appears, the name box shows
// the anonymous label, both lists get an empty item 0, and the CSV start line has empty class and
// number fields before that label.
TEST_F(Registration, AnEmptyNameBecomesAnonymousWhenRegistrationIsNotRequired) {
    ASSERT_TRUE(start(QStringLiteral("RequireRegistration = 0\nResultFileKind = 1\n")));
    type(QString(), QString(), QString());
    ASSERT_TRUE(registerPupil());

    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_EQ(win().Text_Dru[0]->text(), QStringLiteral("Анонимен"));
    EXPECT_EQ(win().klas[0]->itemText(0), QString());
    EXPECT_EQ(win().klas[1]->itemText(0), QString());
    EXPECT_EQ(position(), 1);
    // The result file is read as CP1251 bytes and decoded before the comparison.
    const QString startLine = core::fromCp1251(readTestFile(QStringLiteral("TAMRESKA00.CSV")));
    EXPECT_TRUE(startLine.startsWith(QStringLiteral("TAMRESKA,,,Анонимен, Дата ,")))
        << startLine.toStdString();
}

TEST_F(Registration, ANameOfBlanksIsAcceptedAsTyped) {
    // Blank names pass with registration both off and on, and the box keeps the three blanks
    // untrimmed.
    for (const char* require : {"0", "1"}) {
        SCOPED_TRACE(require);
        destroyWindow();
        fakes.messages.shown.clear();
        ASSERT_TRUE(start(QStringLiteral("RequireRegistration = %1\n").arg(require)));
        type(QStringLiteral("   "), QStringLiteral(" 5"), QStringLiteral("10б"));
        ASSERT_TRUE(registerPupil());
        EXPECT_TRUE(fakes.messages.shown.empty());
        EXPECT_EQ(win().Text_Dru[0]->text(), QStringLiteral("   "));
        EXPECT_EQ(position(), 1);
    }
}

// A missing class with registration required stops at message 4: still on slot 0, every entry
// editable, the first option disabled and no result file written.
TEST_F(Registration, AnIncompleteEntryBringsMessage4AndChangesNothing) {
    ASSERT_TRUE(start(QStringLiteral("RequireRegistration = 1\nResultFileKind = 1\n")));
    type(QStringLiteral("Иван Петров"), QStringLiteral(" 7"), QString());
    ASSERT_TRUE(registerPupil());

    EXPECT_EQ(messageCodes(), std::vector<int>{4});
    EXPECT_EQ(slot(), 0);
    EXPECT_EQ(win().Text_Dru[0]->text(), QStringLiteral("Иван Петров"));
    EXPECT_EQ(win().klas[0]->currentText(), QStringLiteral(" 7"));
    EXPECT_TRUE(win().Text_Dru[0]->isEnabled());
    EXPECT_TRUE(win().klas[0]->isEnabled());
    EXPECT_TRUE(win().klas[1]->isEnabled());
    EXPECT_FALSE(win().Otgowor[1]->isEnabled());
    EXPECT_FALSE(testFileExists(QStringLiteral("TAMRESKA00.CSV")));

    // Completed, the same button registers.
    win().klas[1]->setEditText(QStringLiteral("11в"));
    ASSERT_TRUE(registerPupil());
    EXPECT_EQ(position(), 1);
    // The result file appears only with this second, successful press.
    EXPECT_TRUE(testFileExists(QStringLiteral("TAMRESKA00.CSV")));
}

// The number is typed by hand and the class picked at index `picked`; after registration each
// list's item 0 holds the entry, both lists sit disabled at index 0, and the old item 0 texts are
// gone.
TEST_F(Registration, TheEntriesAreFrozenAsItemZeroOfTheirLists) {
    ASSERT_TRUE(start(QString()));
    win().Text_Dru[0]->setText(QStringLiteral("Мария"));
    win().klas[0]->setEditText(QStringLiteral("31"));  // typed by hand
    const int picked = win().klas[1]->findText(QStringLiteral("10б"));
    ASSERT_GT(picked, 0);
    win().klas[1]->setCurrentIndex(picked);  // picked from the list
    const int classItems = win().klas[1]->count();
    ASSERT_TRUE(registerPupil());

    for (QComboBox* box : {win().klas[0], win().klas[1]}) {
        EXPECT_EQ(box->currentIndex(), 0);
        EXPECT_FALSE(box->isEnabled());
    }
    EXPECT_EQ(win().klas[0]->itemText(0), QStringLiteral("31"));
    EXPECT_EQ(win().klas[0]->findText(QStringLiteral(" 1")), -1);  // replaced for the run
    EXPECT_EQ(win().klas[1]->itemText(0), QStringLiteral("10б"));
    EXPECT_EQ(win().klas[1]->currentText(), QStringLiteral("10б"));
    EXPECT_EQ(win().klas[1]->findText(QStringLiteral(" 9а")), -1);
    // Item 0 is replaced, not inserted: the picked '10б' also stays at its own index, and the
    // count is unchanged.
    EXPECT_EQ(win().klas[1]->itemText(picked), QStringLiteral("10б"));  // now there twice
    EXPECT_EQ(win().klas[1]->count(), classItems);
    EXPECT_FALSE(win().Text_Dru[0]->isEnabled());
    EXPECT_EQ(win().Text_Dru[0]->text(), QStringLiteral("Мария"));
}

TEST_F(Registration, TypedNumberAndClassAreRegisteredAsTyped) {
    // Nothing completes a typed entry: not while typing (" 1" … "30", " 9а" … "12е" share
    // beginnings with what a pupil types), not on Enter, not on leaving the box by Tab.
    struct Case {
        const char* number;
        const char* klass;
        Qt::Key finish;  // pressed in each box after typing; Key_unknown: none
    };
    const auto keyName = [](Qt::Key key) {
        return key == Qt::Key_Return ? "Enter" : key == Qt::Key_Tab ? "Tab" : "no key";
    };
    // Entries such as '1', '12' and '10' begin like list items, so any completion would change
    // them; each finishing style is covered twice.
    const Case cases[] = {
        {"2", "12", Qt::Key_unknown},  {"1", "10", Qt::Key_unknown}, {"3", "9", Qt::Key_Return},
        {"1", "10Б", Qt::Key_Return},  {"2", "11В", Qt::Key_Tab},    {"12", "12а", Qt::Key_Tab},
    };
    for (const Case& c : cases) {
        const QString number = QString::fromUtf8(c.number);
        const QString klass = QString::fromUtf8(c.klass);
        SCOPED_TRACE(number.toStdString() + " / " + klass.toStdString() + " / " +
                     keyName(c.finish));
        destroyWindow();
        ASSERT_TRUE(start(QStringLiteral("ResultFileKind = 1\n")));
        // The window must be shown and active for the key events to reach the focused box.
        win().show();
        win().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&win()));
        win().Text_Dru[0]->setText(QStringLiteral("Иван"));
        // Number box first, then class box, each focused, typed key by key and checked for
        // unchanged text and no selected suggestion, before and after the finishing key.
        for (auto [box, text] : {std::pair{win().klas[0], number}, std::pair{win().klas[1], klass}}) {
            box->setFocus();
            typeKeys(box, text);
            EXPECT_EQ(box->currentText(), text) << "while typing";
            EXPECT_EQ(box->lineEdit()->selectedText(), QString()) << "while typing";
            if (c.finish != Qt::Key_unknown) QTest::keyClick(box, c.finish);
            EXPECT_EQ(box->currentText(), text) << "after the finishing key";
        }
        ASSERT_TRUE(registerPupil());
        EXPECT_EQ(win().klas[0]->itemText(0), number);
        EXPECT_EQ(win().klas[1]->itemText(0), klass);
        // The start line carries the class before the number: %1 is the class, %2 the number.
        const QString startLine = core::fromCp1251(readTestFile(QStringLiteral("TAMRESKA00.CSV")));
        EXPECT_TRUE(startLine.startsWith(QStringLiteral("TAMRESKA,%1,%2,Иван, ").arg(klass, number)))
            << startLine.toStdString();
    }
}

// 300 characters typed into each class box come out as 254 in item 0.
TEST_F(Registration, TheClassBoxesHoldAtMost254Characters) {
    ASSERT_TRUE(start(QStringLiteral("ResultFileKind = 3\n")));
    type(QStringLiteral("Име"), QString(300, QChar(u'ж')), QString(300, QChar(u'щ')));
    ASSERT_TRUE(registerPupil());
    EXPECT_EQ(win().klas[0]->itemText(0), QString(254, QChar(u'ж')));
    EXPECT_EQ(win().klas[1]->itemText(0), QString(254, QChar(u'щ')));
}

// Below 5 rises to 5 and above the bank's 30 falls to 30: 0 and 3 give 5, 12 and 30 stay, 45 gives
// 30.
TEST_F(Registration, TheMandatoryCountIsClampedToFiveAndTheQuestionCount) {
    struct Case {
        int mandatory;
        int expected;
    };
    RoadBank thirty;
    thirty.questions = 30;
    for (const Case& c : {Case{0, 5}, Case{3, 5}, Case{12, 12}, Case{30, 30}, Case{45, 30}}) {
        SCOPED_TRACE(c.mandatory);
        destroyWindow();
        ASSERT_TRUE(start(QStringLiteral("MandatoryQuestions = %1\n").arg(c.mandatory), thirty));
        type(QStringLiteral("Име"), QStringLiteral(" 1"), QStringLiteral(" 9а"));
        ASSERT_TRUE(registerPupil());
        EXPECT_EQ(win().mandatoryCount(), c.expected);
    }
}

// Flags per case: help button shown, then evaluate, explain and previous enabled, time label
// shown, hint shown.
TEST_F(Registration, TheWindowTurnsFromRegistrationToTheTest) {
    struct Case {
        const char* settings;
        bool helpButtonShown, evaluate, explain, previous, timeText, hint;
    };
    // The second row turns every flag on except explain; ShowCorrectAnswer and TrainingMode each
    // enable only the explain button, and ShowHelpMaterial = -1 leaves the help button hidden.
    const Case cases[] = {
        {"", false, false, false, false, false, false},
        {"ShowHelpMaterial = 1\nShowCurrentGrade = 1\nAllowGoBack = 1\nShowTimeText = 1\n"
         "AllowHint = 1\n",
         true, true, false, true, true, true},
        {"ShowCorrectAnswer = 1\n", false, false, true, false, false, false},
        {"TrainingMode = 1\nShowHelpMaterial = -1\n", false, false, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        destroyWindow();
        fakes.messages.script = {platform::Answer::Yes};  // message 26 in training mode
        // The help button shows on a question with help material of its own, as slot 1 here.
        RoadBank bank;
        bank.answerHelp[1] = QStringLiteral("Помощ за отговорите");
        ASSERT_TRUE(start(QString::fromUtf8(c.settings), bank));
        win().Text_otg[7]->setPlainText(QStringLiteral("помощ"));
        type(QStringLiteral("Име"), QStringLiteral(" 1"), QStringLiteral(" 9а"));
        ASSERT_TRUE(registerPupil());
        Test_Nach& w = win();
        // The help button's visibility and its enabled state go together in every case.
        EXPECT_EQ(w.cmdTest[0]->isVisibleTo(&w), c.helpButtonShown);
        EXPECT_EQ(w.cmdTest[0]->isEnabled(), c.helpButtonShown);
        if (c.helpButtonShown) {
            EXPECT_EQ(w.cmdTest[0]->text(), QStringLiteral("Помощ"));
            EXPECT_EQ(w.cmdTest[0]->toolTip(),
                      QStringLiteral("Ще покаже допълнително обяснение (ако е въведено такова)"));
        }
        EXPECT_EQ(w.cmdTest[1]->isEnabled(), c.evaluate);
        EXPECT_EQ(w.cmdTest[2]->isEnabled(), c.explain);
        EXPECT_EQ(w.cmdTest[3]->isEnabled(), c.previous);
        // cmdTest[4], Label1[3], the running Timer1 and every option being enabled are the same in
        // all four cases.
        EXPECT_TRUE(w.cmdTest[4]->isEnabled());
        EXPECT_EQ(w.cmdTest[5]->isVisibleTo(&w), c.hint);
        EXPECT_EQ(w.Label1[0]->isVisibleTo(&w), c.timeText);
        EXPECT_TRUE(w.Label1[3]->isVisibleTo(&w));
        EXPECT_FALSE(w.Label1[1]->isVisibleTo(&w));
        EXPECT_FALSE(w.Text_Dru[4]->isVisibleTo(&w));
        EXPECT_FALSE(w.Text_Dru[4]->isEnabled());
        EXPECT_TRUE(w.Timer1->isActive());
        EXPECT_EQ(w.Text_Dru[0]->cursor().shape(), Qt::ForbiddenCursor);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Пробен тест по физика"));
        for (int i = 1; i <= 4; ++i) EXPECT_TRUE(w.Otgowor[i]->isEnabled()) << i;
    }
}

// On an 8-question bank slot 0 holds 7, slot 1 holds 0 and slots 2..8 hold −1 in
// chosenOptionPosition; every slot, 0 included, starts with no hint and aid flags '00000'.
TEST_F(Registration, TheRunStateIsInitialised) {
    RoadBank bank;
    bank.questions = 8;
    ASSERT_TRUE(start(QString(), bank));
    type(QStringLiteral("Име"), QStringLiteral(" 1"), QStringLiteral(" 9а"));
    ASSERT_TRUE(registerPupil());
    const core::SlotRunState& s = win().slotState();
    EXPECT_EQ(s.chosenOptionPosition[0], 7);
    EXPECT_EQ(s.chosenOptionPosition[1], 0);  // shown by the first move
    for (int slot = 2; slot <= 8; ++slot) EXPECT_EQ(s.chosenOptionPosition[slot], -1) << slot;
    for (int slot = 0; slot <= 8; ++slot) {
        EXPECT_EQ(s.hintUsed[slot], 0);
        EXPECT_EQ(s.aidFlags[slot], QStringLiteral("00000"));
    }
    // maxPosition starts at 1, and both result boxes are empty after registration.
    EXPECT_EQ(win().counters().maxPosition, 1);
    EXPECT_EQ(win().gradingScale().labels[0], QStringLiteral("Слаб (2.00)"));
    EXPECT_EQ(win().Text_Dru[2]->text(), QString());
    EXPECT_EQ(win().Text_Dru[3]->text(), QString());
}

// The refused move leaves slot and position at 0, but the option order is already drawn and a
// start line written, so a second press redraws and writes again.
TEST_F(Registration, ARefusedFirstMoveLetsThePupilRegisterAgain) {
    // Training mode with a single blank in the information box: message 26 on the first move.
    ASSERT_TRUE(
        start(QStringLiteral("TrainingMode = 1\nShowHelpMaterial = 1\nResultFileKind = 1\n"
                             "ShuffleOptions = 1\n")));
    win().Text_otg[7]->setPlainText(QStringLiteral(" "));
    type(QStringLiteral("Име"), QStringLiteral(" 1"), QStringLiteral(" 9а"));
    // First run: k = 1, one discard, then the option digits 2, 1, 3, 4.
    fakes.random.script = {0.05, 0.05, 0.015, 0.005, 0.025, 0.035};
    fakes.messages.script = {platform::Answer::No};
    ASSERT_TRUE(registerPupil());
    EXPECT_EQ(messageCodes(), std::vector<int>{26});
    EXPECT_EQ(slot(), 0);
    EXPECT_EQ(position(), 0);
    EXPECT_EQ(win().order().optionOrder, QStringLiteral("2134"));

    // Second run: digits 4, 3, 2, 1; now the move is accepted.
    fakes.random.script = {0.05, 0.05, 0.035, 0.025, 0.015, 0.005};
    fakes.messages.script = {platform::Answer::Yes};
    ASSERT_TRUE(registerPupil());
    EXPECT_EQ(messageCodes(), (std::vector<int>{26, 26}));
    // One reseed per press of the registration button.
    EXPECT_EQ(fakes.random.reseeds, 2);
    EXPECT_EQ(win().order().optionOrder, QStringLiteral("4321"));
    EXPECT_EQ(position(), 1);
    const QStringList lines = core::fromCp1251(readTestFile(QStringLiteral("TAMRESKA00.CSV")))
                                  .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Two start lines, one per press, each carrying the option order drawn for it.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].contains(QStringLiteral(",2134, Допълнителни ")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral(",4321, Допълнителни ")));
}

TEST_F(Registration, ARefusedFirstMoveLetsThePupilRegisterAgainWhenEntriesAreRequired) {
    // The run initialisation has emptied the percentage and grade boxes by the second press;
    // only the three entries decide whether registration may go on.
    ASSERT_TRUE(start(QStringLiteral("TrainingMode = 1\nRequireRegistration = 1\n")));
    win().Text_otg[7]->setPlainText(QStringLiteral(" "));
    type(QStringLiteral("Име"), QStringLiteral(" 1"), QStringLiteral(" 9а"));
    fakes.messages.script = {platform::Answer::No};
    ASSERT_TRUE(registerPupil());
    EXPECT_EQ(win().Text_Dru[2]->text(), QString());
    fakes.messages.script = {platform::Answer::Yes};
    ASSERT_TRUE(registerPupil());
    // Message 26 appears on both presses; the scripted Yes lets the second one reach position 1.
    EXPECT_EQ(messageCodes(), (std::vector<int>{26, 26}));
    EXPECT_EQ(position(), 1);
}

}  // namespace
}  // namespace wtest
