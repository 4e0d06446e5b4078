// A fixture for the tests of the test's main road (registration, moves, display, pictures,
// results, exit): a small bank with questions and pictures written into a temporary folder, and
// short hands for the pupil's actions.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <vector>

#include "window_fixture.h"

namespace wtest {

struct PictureSpec {
    int slot = 0;
    int outerWidth = 0;  // the PictureArea, twips
    int outerHeight = 0;
    QSize imagePixels;  // the image's own size
    bool explanation = false;
};

// A bank of `questions` questions with `options` options each. Slot s has the question
// "Въпрос s" and the options "Отговор s.k"; its key is ((s - 1) mod options) + 1 unless set.
struct RoadBank {
    int questions = 6;
    int options = 4;
    QString title = QStringLiteral("Пробен тест  ");
    QString subtitle = QStringLiteral("Пробен тест по физика");
    std::map<int, int> keys;
    std::map<int, QString> weights;     // "1" unless set
    std::map<int, QString> answerHelp;  // row 0 of the options list
    std::vector<PictureSpec> pictures;

    int keyOf(int slot) const;
};

// Writes the bank in the on-disk format; pictures are PNG files in a pattern that tells every
// pixel's place (see patternColour).
void writeRoadBank(const QString& folder, const RoadBank& bank);

// The colour the picture pattern has at pixel (x, y).
QColor patternColour(int x, int y);

class RoadFixture : public WindowFixture {
  protected:
    // Writes the bank and a configuration (the valid code and version, then `settings`), builds
    // the window and runs its load step; true when the load step returned.
    bool start(const QString& settings, const RoadBank& bank = RoadBank());

    // The pupil types the three entries (the klas texts as typed in the combo boxes).
    void type(const QString& name, const QString& number, const QString& klass);
    // cmdTest(index) pressed; false when the program ended.
    bool press(int index);
    bool registerPupil() { return press(0); }
    // start() with a bank of `questions`, a pupil registered, and the boxes shown so far
    // forgotten; false when the program ended on the way.
    bool startRegistered(const QString& settings, int questions);
    // n ticks of the test clock; false when the program ended.
    bool tick(int n = 1);
    bool next() { return press(4); }
    bool back() { return press(3); }
    // Option button `position` clicked by the pupil.
    void choose(int position);
    bool exitMenu();  // the menu "Изход"

    // The position and slot shown.
    int position() { return win().counters().currentPosition; }
    int slot() { return win().counters().currentSlot; }
    bool optionsEnabled();  // every shown option button enabled
    // The catalogue code of every box shown so far, in order; -1 for a box outside it.
    std::vector<int> messageCodes();

    QByteArray readTestFile(const QString& name) const;

    RoadBank bankSpec;

  private:
    std::unique_ptr<QTemporaryDir> bankDir_;
};

}  // namespace wtest
