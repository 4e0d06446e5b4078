// A fixture for the hint, the explanation and the picture reveal: the road bank with explanation
// lists and reveal orders of the test's choosing, and a registered pupil.
#pragma once

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <map>
#include <memory>

#include "road_fixture.h"

namespace wtest {

// The reveal orders of the test banks: effect e draws tile (step - 1 + e) mod 100 at a step, so
// every effect starts at a tile of its own.
inline int testRevealTile(int effect, int step) {
    return (step - 1 + effect) % 100;
}

class ExplainFixture : public RoadFixture {
  protected:
    // Writes the bank (with `explanations` replacing a slot's explanation list, every row as
    // given), 30 reveal orders, a configuration with `settings`, runs the load step and
    // registers the pupil; the boxes shown so far are forgotten.
    bool begin(const QString& settings, const RoadBank& bank,
               const std::map<int, QStringList>& explanations = {}) {
        bankSpec = bank;
        folder_ = std::make_unique<QTemporaryDir>();
        EXPECT_TRUE(folder_->isValid());
        writeRoadBank(folder_->path(), bank);
        const QDir dir(folder_->path());
        const auto writeRows = [&](const QString& name, const QStringList& rows) {
            QFile file(dir.filePath(name));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            for (const QString& row : rows) file.write(row.toUtf8() + '\n');
        };
        const auto nn = [](int n) { return QStringLiteral("%1.txt").arg(n, 2, 10, QChar('0')); };
        for (const auto& [slot, rows] : explanations) {
            writeRows(QStringLiteral("text_opis/") + nn(slot), rows);
        }
        for (int effect = 1; effect <= 30; ++effect) {
            QStringList rows;
            for (int tile = 0; tile < 100; ++tile) {
                rows << QString::number((tile - effect + 100) % 100 + 1);
            }
            rows << QStringLiteral("проба %1").arg(effect);
            writeRows(QStringLiteral("reveal/") + nn(effect), rows);
        }
        useBankFolder(folder_->path());
        writeValidConfig(settings);
        if (!load()) return false;
        type(QStringLiteral("Име"), QStringLiteral(" 1"), QStringLiteral(" 9а"));
        if (!registerPupil()) return false;
        fakes.messages.shown.clear();
        return true;
    }

    // Answers with `option` and moves on until `target` is shown.
    void reach(int target, int option = 1) {
        while (position() < target) {
            if (win().slotState().chosenOptionPosition[slot()] <= 0) choose(option);
            if (win().settings()[core::TrainingMode] > 0 && information() == QStringLiteral(" ")) {
                ASSERT_TRUE(explain());
            }
            ASSERT_TRUE(next());
        }
    }

    bool explain() { return press(2); }
    bool hint() { return press(5); }
    QTextEdit* optionBox(int position) { return win().Text_otg[position]; }
    QString information() { return win().Text_otg[7]->toPlainText(); }

  private:
    std::unique_ptr<QTemporaryDir> folder_;
};

}  // namespace wtest
