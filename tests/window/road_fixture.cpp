/*
 * Builds a small content bank on disk and gives the road tests short hands for the pupil's
 * actions. writeRoadBank turns a RoadBank into the folder layout and row files, with one row per
 * slot and PNG pictures filled by patternColour. start writes the bank into a fresh temporary
 * folder, points the fixture there and writes the configuration, and only then loads. The actions
 * that can end the program call the window's handlers through run, so false means the program
 * ended. messageCodes maps each shown box back to its catalogue code.
 */
#include "road_fixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>

#include "engine/core/messages.h"

namespace wtest {

// An entry in keys wins; otherwise the keys cycle through the options, so with 4 options slots 1
// to 4 get keys 1 to 4 and slot 5 gets ((5 - 1) % 4) + 1 = 1.
int RoadBank::keyOf(int slot) const {
    const auto it = keys.find(slot);
    return it != keys.end() ? it->second : ((slot - 1) % options) + 1;
}

// Red and green hold x and y modulo 256, and blue packs the high parts as 16 per x/256 plus y/256,
// so (300, 10) gives (44, 10, 16); every pixel below 4096 x 4096 gets its own colour.
QColor patternColour(int x, int y) {
    return QColor(x % 256, y % 256, (x / 256) * 16 + y / 256);
}

void writeRoadBank(const QString& folder, const RoadBank& bank) {
    QDir dir(folder);
    for (const char* sub : {"text_wyp", "distrak", "text_opis", "reveal", "pictures"}) {
        ASSERT_TRUE(dir.mkpath(QString::fromLatin1(sub)));
    }
    const auto writeRows = [&](const QString& name, const QStringList& rows) {
        QFile file(dir.filePath(name));
        // Inside the lambda an ASSERT only leaves the lambda, so a file that cannot be opened
        // fails the test while the remaining files are still written.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        for (const QString& row : rows) file.write(row.toUtf8() + '\n');
    };
    const auto nn = [](int slot) { return QStringLiteral("%1.txt").arg(slot, 2, 10, QChar('0')); };

    writeRows(
        QStringLiteral("header.txt"),
        {bank.title, bank.subtitle, QStringLiteral("Автор: проба"), QStringLiteral("tamreska"),
         QString::number(bank.questions), QString::number(bank.options)});
    writeRows(QStringLiteral("instructions.txt"),
              {QString(), QStringLiteral("       Въведете име, номер и клас.")});
    writeRows(QStringLiteral("reveal/00.txt"), {QStringLiteral("30")});

    QStringList keys{QStringLiteral("ключ")}, weights{QStringLiteral("тежест")};
    QStringList questionFlags{QStringLiteral("0")}, explanationFlags{QStringLiteral("0")};
    for (int s = 1; s <= bank.questions; ++s) {
        writeRows(QStringLiteral("text_wyp/") + nn(s),
                  {QString(), QStringLiteral("Въпрос %1").arg(s)});
        // Row 0 of a slot's options file is its answer help, empty unless set, which puts option k
        // on row k.
        QStringList options{bank.answerHelp.count(s) ? bank.answerHelp.at(s) : QString()};
        for (int k = 1; k <= bank.options; ++k)
            options << QStringLiteral("Отговор %1.%2").arg(s).arg(k);
        writeRows(QStringLiteral("distrak/") + nn(s), options);
        writeRows(QStringLiteral("text_opis/") + nn(s),
                  {QString(), QStringLiteral("     Обяснение %1").arg(s)});
        keys << QString::number(bank.keyOf(s));
        weights << (bank.weights.count(s) ? bank.weights.at(s) : QStringLiteral("1"));
        questionFlags << QStringLiteral("0");
        explanationFlags << QStringLiteral("0");
    }
    QStringList pictures;
    for (const PictureSpec& p : bank.pictures) {
        QImage image(p.imagePixels, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) image.setPixelColor(x, y, patternColour(x, y));
        }
        // Explanation pictures are named o<slot>.png and question pictures w<slot>.png, and the
        // list row reads, for example, O 1 o1.png 5000 5000.
        const QString name = QStringLiteral("%1%2.png").arg(p.explanation ? "o" : "w").arg(p.slot);
        ASSERT_TRUE(image.save(dir.filePath(QStringLiteral("pictures/") + name)));
        pictures << QStringLiteral("%1 %2 %3 %4 %5")
                        .arg(p.explanation ? "O" : "W")
                        .arg(p.slot)
                        .arg(name)
                        .arg(p.outerWidth)
                        .arg(p.outerHeight);
        // The flag list is padded with 0 up to the picture's slot before that slot is set to 1, so
        // slot 0 sets the first row and a slot beyond the questions lengthens the list.
        QStringList& flags = p.explanation ? explanationFlags : questionFlags;
        while (flags.size() <= p.slot) flags << QStringLiteral("0");
        flags[p.slot] = QStringLiteral("1");
    }
    writeRows(QStringLiteral("answer_key.txt"), keys);
    writeRows(QStringLiteral("weights.txt"), weights);
    writeRows(QStringLiteral("question_flags.txt"), questionFlags);
    writeRows(QStringLiteral("explanation_flags.txt"), explanationFlags);
    writeRows(QStringLiteral("pictures.txt"), pictures);
}

bool RoadFixture::start(const QString& settings, const RoadBank& bank) {
    // The bank is kept for later comparisons. A new temporary folder replaces the previous one,
    // and both the bank and the configuration exist before load reads them.
    bankSpec = bank;
    bankDir_ = std::make_unique<QTemporaryDir>();
    EXPECT_TRUE(bankDir_->isValid());
    writeRoadBank(bankDir_->path(), bank);
    useBankFolder(bankDir_->path());
    writeValidConfig(settings);
    return load();
}

void RoadFixture::type(const QString& name, const QString& number, const QString& klass) {
    win().Text_Dru[0]->setText(name);
    win().klas[0]->setEditText(number);
    win().klas[1]->setEditText(klass);
}

bool RoadFixture::press(int index) {
    return run([&] { win().cmdTest_Click(index); });
}

void RoadFixture::choose(int position) {
    QRadioButton* option = win().Otgowor[position];
    ASSERT_TRUE(option->isEnabled()) << "option " << position << " is locked";
    option->click();
}

bool RoadFixture::exitMenu() {
    return run([&] { win().mnuKrajtest_Click(); });
}

bool RoadFixture::optionsEnabled() {
    for (int i = 1; i <= win().optionCount(); ++i) {
        if (!win().Otgowor[i]->isEnabled()) return false;
    }
    return true;
}

std::vector<int> RoadFixture::messageCodes() {
    // The prompts depend on the configuration path, the test code and the mandatory count, so the
    // context is taken from the window as it is now.
    core::MessageContext context;
    context.configFilePath = win().configFilePath();
    context.testCode = win().testCode();
    context.mandatoryCount = win().mandatoryCount();
    std::vector<int> codes;
    for (const platform::MessageRequest& request : fakes.messages.shown) {
        int found = -1;
        // Every listed code is tried in turn; when several prompts match a text the last one wins,
        // and a text that matches none stays -1.
        for (int code : {2, 4, 8, 18, 20, 22, 23, 24, 25, 26}) {
            if (core::catalogueMessage(static_cast<std::uint8_t>(code), context).prompt() ==
                request.text) {
                found = code;
            }
        }
        codes.push_back(found);
    }
    return codes;
}

QByteArray RoadFixture::readTestFile(const QString& name) const {
    QFile file(testPath(name));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

bool RoadFixture::startRegistered(const QString& settings, int questions) {
    RoadBank bank;
    bank.questions = questions;
    if (!start(settings, bank)) return false;
    type(QStringLiteral("Име"), QStringLiteral(" 1"), QStringLiteral(" 9а"));
    if (!registerPupil()) return false;
    fakes.messages.shown.clear();
    return true;
}

bool RoadFixture::tick(int n) {
    // All n ticks run inside one run call, so an end on any tick returns false; with n = 0 the
    // handler is not called.
    return run([&] {
        for (int i = 0; i < n; ++i) win().Timer1_Timer();
    });
}

}  // namespace wtest
