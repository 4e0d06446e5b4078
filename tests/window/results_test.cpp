// The result file: whole runs compared byte for byte with golden files, the accumulation and
// deletion rules, and a file that cannot be written.
#include <unistd.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>

#include "engine/core/cp1251.h"
#include "engine/core/result_lines.h"
#include "road_fixture.h"

namespace wtest {
namespace {

using platform::Answer;

QByteArray golden(const char* name) {
    QFile file(QStringLiteral(ROAD_GOLDEN_DIR "/") + QString::fromLatin1(name));
    // A failed open is reported with the file's name but does not stop the test, so the comparison
    // then fails against the empty bytes that readAll returns.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// Writes a file outside the test folder, so a test can check afterwards that the run left it
// untouched.
void writeFileAt(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // ASSERT_TRUE in a void helper returns only from the helper; the failure is recorded and the
    // calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Counts only CR LF pairs, so "a\r\nb\n" gives 1. Comparing this with the counts of '\n' and '\r'
// shows whether any line ends some other way.
int lineCount(const QByteArray& bytes) {
    return static_cast<int>(bytes.count("\r\n"));
}

class Results : public RoadFixture {
  protected:
    // A run that ends by the mandatory count: kind 1, number 5, options in the order 2341.
    static QString mandatoryRunSettings() {
        return QStringLiteral(
            "ResultFileKind = 1\nResultFileNumber = 5\nShowHelpMaterial = 1\n"
            "MandatoryQuestions = 5\nAutoFinishAtMandatory = 1\nAllowSkip = 1\n"
            "ShuffleOptions = 1\n"
            "grade 71 = \"50    Среден (3.00)\"\ngrade 72 = \"65    Добър (4.00)\"\n");
    }
    // Registers and answers: 1 right, 2 wrong, 3 left unanswered, 4 right after two clicks,
    // 5 right, then the next button ends the test.
    void runMandatoryRun() {
        // The fake random source is scripted before start, and the option-order check below
        // asserts that these values produce 2341.
        fakes.random.script = {0.05, 0.05, 0.015, 0.025, 0.035, 0.005};
        ASSERT_TRUE(start(mandatoryRunSettings()));
        // The comma in the name is replaced by a space when a result file is kept, as the
        // write-back check in the first test shows.
        win().Text_Dru[0]->setText(QStringLiteral("Петър,Иванов"));
        win().klas[0]->setCurrentIndex(win().klas[0]->findText(QStringLiteral(" 5")));
        win().klas[1]->setEditText(QStringLiteral("10б"));
        ASSERT_TRUE(registerPupil());
        ASSERT_EQ(win().order().optionOrder, QStringLiteral("2341"));
        // Yes answers any confirmation the window asks for during the loop, so no question is left
        // waiting for an answer.
        fakes.messages.defaultAnswer = Answer::Yes;
        // Each value is the option chosen at positions 1 to 5. Zero means no choice, so question 3
        // stays unanswered, and position 4 first gets option 1, then 3.
        for (int pick : {4, 2, 0, 3, 4}) {
            if (position() == 4) choose(1);  // a first choice, changed
            if (pick > 0) choose(pick);
            // Position 5 is not advanced inside the loop. The next() after the loop returns false
            // because the mandatory count ends the test there.
            if (position() < 5) {
                ASSERT_TRUE(next());
            }
        }
        EXPECT_FALSE(next());
        EXPECT_EQ(endStatus(), 0);
    }
};

TEST_F(Results, ARunEndedByTheMandatoryCount) {
    runMandatoryRun();
    // Kind 1 with number 5 gives TAMRESKA05.CSV; kind 3 with number 12 gives TAMRESKA012.TXT in
    // the next test.
    EXPECT_EQ(readTestFile(QStringLiteral("TAMRESKA05.CSV")), golden("mandatory_end.csv"));
    EXPECT_EQ(win().Text_Dru[0]->text(), QStringLiteral("Петър Иванов"));  // written back
}

TEST_F(Results, ARunEndedByTheConfirmedExit) {
    // Kind 3, number 12, ShowHelpMaterial 0: the file holds this run's end lines only.
    writeTestFile(QStringLiteral("TAMRESKA012.TXT"), "an earlier run\r\n");
    ASSERT_TRUE(
        start(QStringLiteral("ResultFileKind = 3\nResultFileNumber = 12\n"
                             "ShowHelpMaterial = 0\n")));
    EXPECT_FALSE(testFileExists(QStringLiteral("TAMRESKA012.TXT")));  // deleted at start-up
    type(QStringLiteral("Ана"), QStringLiteral("12"), QStringLiteral("11в"));
    ASSERT_TRUE(registerPupil());
    EXPECT_EQ(lineCount(readTestFile(QStringLiteral("TAMRESKA012.TXT"))), 1);  // the start line
    choose(1);
    ASSERT_TRUE(next());
    choose(1);
    ASSERT_TRUE(next());
    fakes.messages.script = {Answer::Yes};
    // false from exitMenu means the confirmed exit ended the run.
    EXPECT_FALSE(exitMenu());
    EXPECT_EQ(endStatus(), 0);
    EXPECT_EQ(readTestFile(QStringLiteral("TAMRESKA012.TXT")), golden("confirmed_exit.txt"));
    EXPECT_EQ(win().Text_Dru[2]->text(), QStringLiteral(" 20%"));  // over five positions
}

TEST_F(Results, WithHelpMaterialShownTheRunsAccumulate) {
    // The first run writes the file. destroyWindow then stands for the process ending, and the
    // second start with the same settings must keep the file.
    runMandatoryRun();
    const QByteArray first = readTestFile(QStringLiteral("TAMRESKA05.CSV"));
    destroyWindow();  // the process ended

    // Messages from the first run are cleared, so only the second run's messages are left to
    // inspect.
    fakes.messages.shown.clear();
    fakes.random.script = {0.05, 0.05, 0.015, 0.025, 0.035, 0.005};
    ASSERT_TRUE(start(mandatoryRunSettings()));
    type(QStringLiteral("Втори"), QStringLiteral(" 2"), QStringLiteral(" 9а"));
    ASSERT_TRUE(registerPupil());
    const QByteArray both = readTestFile(QStringLiteral("TAMRESKA05.CSV"));
    // The second run only appends: the earlier bytes stay first, and registration adds exactly one
    // start line.
    ASSERT_TRUE(both.startsWith(first));
    EXPECT_EQ(lineCount(both), lineCount(first) + 1);
    // The new start line begins with the program name, the class and the number, comma-separated
    // and in the file's single-byte encoding.
    EXPECT_TRUE(both.mid(first.size()).startsWith("TAMRESKA, 9\xE0, 2,\xC2"));
}

TEST_F(Results, TheLinesCarryTheRegisteredTextsWhateverTheBoxesShowLater) {
    // After registration another program changes the texts of the disabled boxes; the end
    // lines keep the pupil who registered, and no text can split a record.
    const struct {
        int kind;
        const char* fileName;
        QString name, number, klass;
    } cases[] = {
        {1, "TAMRESKA05.CSV", QString::fromUtf8("X,Y\r\nTAMRESKA,12а,1,Z\n"), " 7\r\n",
         QString::fromUtf8("12а\nTAMRESKA")},
        {3, "TAMRESKA05.TXT", QString::fromUtf8("Друг\tученик"), "30", QString::fromUtf8("11в")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Each case starts from a fresh window with its own result kind.
        destroyWindow();
        ASSERT_TRUE(start(QStringLiteral("ResultFileKind = %1\nResultFileNumber = 5\n"
                                         "ShowHelpMaterial = 1\nAllowSkip = 1\n")
                              .arg(c.kind)));
        type(QStringLiteral("Петър,Иванов"), QStringLiteral(" 5"), QStringLiteral("10б"));
        ASSERT_TRUE(registerPupil());
        win().Text_Dru[0]->setText(c.name);
        for (auto [box, text] :
             {std::pair{win().klas[0], c.number}, std::pair{win().klas[1], c.klass}}) {
            // Both the list item and the edit text are changed, so neither source can carry the
            // new text into the lines.
            box->setItemText(0, text);
            box->setEditText(text);
        }
        choose(2);
        ASSERT_TRUE(next());
        choose(1);
        ASSERT_TRUE(next());
        fakes.messages.script = {Answer::Yes};
        EXPECT_FALSE(exitMenu());
        EXPECT_EQ(endStatus(), 0);

        const QByteArray bytes = readTestFile(QString::fromLatin1(c.fileName));
        // Equal counts of '\n', '\r' and CR LF pairs show that no stray line break reached the
        // file.
        EXPECT_EQ(bytes.count('\n'), lineCount(bytes));
        EXPECT_EQ(bytes.count('\r'), lineCount(bytes));
        QList<QByteArray> lines = bytes.split('\n');
        // After the start line and the summary come positions 1 to 3, which the two next() calls
        // showed. The final CR LF leaves an empty last piece.
        ASSERT_EQ(lines.size(), 1 + 1 + 3 + 1);  // start, summary, three questions shown, ""
        // The summary line has its own layout, so only the start and question lines are checked
        // field by field.
        lines.removeAt(1);
        lines.removeLast();
        const QChar sep = core::separatorFor(static_cast<std::int16_t>(c.kind));
        for (const QByteArray& line : lines) {
            // chopped(1) drops the '\r'. The bytes are decoded from CP1251 and split by the kind's
            // separator, and every line must keep 11 fields with the registered pupil first.
            const QStringList fields = core::fromCp1251(line.chopped(1)).split(sep);
            ASSERT_EQ(fields.size(), 11) << line.toStdString();
            EXPECT_EQ(fields.mid(0, 4),
                      (QStringList{QStringLiteral("TAMRESKA"), QStringLiteral("10б"),
                                   QStringLiteral(" 5"), QStringLiteral("Петър Иванов")}));
        }
    }
}

TEST_F(Results, NothingIsWrittenWithoutAResultFile) {
    // Kind 0 keeps no result file, so the name keeps its comma and the test folder ends with only
    // the configuration file.
    ASSERT_TRUE(start(QStringLiteral("ResultFileKind = 0\nShowHelpMaterial = 1\n")));
    type(QStringLiteral("a,b"), QStringLiteral(" 1"), QStringLiteral(" 9а"));
    ASSERT_TRUE(registerPupil());
    EXPECT_EQ(win().Text_Dru[0]->text(), QStringLiteral("a,b"));  // no comma replacement
    fakes.messages.script = {Answer::Yes};
    EXPECT_FALSE(exitMenu());
    EXPECT_EQ(QDir(testPath(QString())).entryList(QDir::Files),
              QStringList{QStringLiteral("TAMRESKA.CFG")});
}

TEST_F(Results, AFileThatCannotBeWrittenIsReportedAndTheRunGoesOn) {
    // A folder in the result file's place: every open for appending fails.
    ASSERT_TRUE(QDir(testPath(QString())).mkdir(QStringLiteral("TAMRESKA05.CSV")));
    ASSERT_TRUE(
        start(QStringLiteral("ResultFileKind = 1\nResultFileNumber = 5\n"
                             "ShowHelpMaterial = 1\nAllowSkip = 1\n")));
    type(QStringLiteral("Име"), QStringLiteral(" 1"), QStringLiteral(" 9а"));
    ASSERT_TRUE(registerPupil());
    const QString expected =
        QStringLiteral("Резултатите не можаха да бъдат записани във файла \\TEST\\TAMRESKA05.CSV");
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].text, expected);
    EXPECT_EQ(fakes.messages.shown[0].title, QStringLiteral("Веларис"));
    EXPECT_EQ(fakes.messages.shown[0].icon, platform::Icon::Stop);
    EXPECT_EQ(fakes.messages.shown[0].buttons, platform::Buttons::Ok);
    // The failed write at registration is reported once, and the run still moves to position 1.
    EXPECT_EQ(position(), 1);  // the run goes on

    fakes.messages.script = {Answer::Yes};
    EXPECT_FALSE(exitMenu());  // the end as usual
    EXPECT_EQ(endStatus(), 0);
    // There are three messages in all, and the last is the same failure when the end lines cannot
    // be written.
    ASSERT_EQ(fakes.messages.shown.size(), 3u);
    EXPECT_EQ(fakes.messages.shown[2].text, expected);
}

TEST_F(Results, ALinkPlantedAsTheResultFileIsNotWrittenThrough) {
    // A link in the writable TEST folder must not carry the run's lines into another file.
    const QString elsewhere = driveRoot() + QStringLiteral("/ELSEWHERE.TXT");
    writeFileAt(elsewhere, "another file\n");
    // The link in the test folder points to a file outside it. The run must report a failed write
    // rather than follow the link.
    ASSERT_TRUE(QFile::link(elsewhere, testPath(QStringLiteral("TAMRESKA01.CSV"))));
    ASSERT_TRUE(
        start(QStringLiteral("ResultFileKind = 1\nResultFileNumber = 1\nShowHelpMaterial = 1\n")));
    type(QStringLiteral("Име"), QStringLiteral(" 1"), QStringLiteral(" 9а"));
    ASSERT_TRUE(registerPupil());
    const QString failed =
        QStringLiteral("Резултатите не можаха да бъдат записани във файла \\TEST\\TAMRESKA01.CSV");
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].text, failed);
    fakes.messages.script = {Answer::Yes};
    EXPECT_FALSE(exitMenu());
    EXPECT_EQ(endStatus(), 0);
    ASSERT_EQ(fakes.messages.shown.size(), 3u);
    EXPECT_EQ(fakes.messages.shown[2].text, failed);
    QFile file(elsewhere);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The target keeps its bytes, so none of the run's lines went through the link.
    EXPECT_EQ(file.readAll(), QByteArray("another file\n"));
}

TEST_F(Results, AReadOnlyTestFolderIsReportedAndTheEndComesAsUsual) {
    // The superuser can write to a read-only folder, so the test could not fail its writes.
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    ASSERT_TRUE(start(QStringLiteral("ResultFileKind = 1\nShowHelpMaterial = 1\n")));
    // Read and search only: files can no longer be created or deleted in the folder.
    QFile::setPermissions(testPath(QString()), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    type(QStringLiteral("Име"), QStringLiteral(" 1"), QStringLiteral(" 9а"));
    const bool registered = registerPupil();
    fakes.messages.script = {Answer::Yes};
    // The results are kept in variables instead of asserted, so the permissions below are always
    // restored, even when a step fails.
    const bool exited = !exitMenu();
    QFile::setPermissions(testPath(QString()),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_TRUE(registered);
    EXPECT_TRUE(exited);
    EXPECT_EQ(endStatus(), 0);
    EXPECT_FALSE(testFileExists(QStringLiteral("TAMRESKA00.CSV")));
    // The failure message comes both at registration and at the end, around the exit question.
    EXPECT_EQ(messageCodes(), (std::vector<int>{-1, 2, -1}));
}

}  // namespace
}  // namespace wtest
