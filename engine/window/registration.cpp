// Registration of the pupil and the run initialisation.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>

#include "engine/window/test_nach.h"

namespace window {

namespace {

// The number-in-class and class texts are held to 254 characters.
constexpr int kMaxKlasText = 254;

// Makes the box's current text item 0 of its list and returns it.
QString freezeKlas(QComboBox* box) {
    const QString text = box->currentText().left(kMaxKlasText);
    if (box->count() == 0) {
        box->addItem(text);
    } else {
        box->setItemText(0, text);
    }
    return text;
}

void selectItemZero(QComboBox* box) {
    box->setCurrentIndex(0);
    box->setEditText(box->itemText(0));
}

}  // namespace

void Test_Nach::RegisterPupilAndStart() {
    // 1. The entries.
    if (settings_[core::RequireRegistration] > 0) {
        if (FindEmptyEntryField() != 0) {
            std::uint8_t code = 4;
            Greska_Otgowor1(code);
            return;
        }
    } else if (Text_Dru[0]->text().isEmpty()) {
        Text_Dru[0]->setText(QStringLiteral("Анонимен"));
    }
    // 2.
    const QString name = Text_Dru[0]->text();
    Text_Dru[0]->setText(QStringLiteral("Генерирам последователността на въпросите"));
    // 3.
    for (int i = 1; i <= optionCount_; ++i) Otgowor[i]->setEnabled(true);
    // 4.
    Text_Dru[0]->setCursor(Qt::ForbiddenCursor);
    // 5.
    if (settings_[core::ShowHelpMaterial] <= 0) {
        cmdTest[0]->setEnabled(false);
        cmdTest[0]->hide();
    } else {
        cmdTest[0]->setText(QStringLiteral("Помощ"));
        cmdTest[0]->setToolTip(
            QStringLiteral("Ще покаже допълнително обяснение (ако е въведено такова)"));
    }
    // 6.
    Text_Dru[4]->hide();
    Text_Dru[4]->setEnabled(false);
    // 7. Freezing: the run keeps the texts; the boxes only show them from here on.
    registration_.number = freezeKlas(klas[0]);
    registration_.klass = freezeKlas(klas[1]);
    registration_.name = name;
    Text_Dru[0]->setEnabled(false);
    selectItemZero(klas[1]);
    selectItemZero(klas[0]);
    klas[0]->setEnabled(false);
    klas[1]->setEnabled(false);
    // 8.
    Poema_Nastrojki();
    // 9.
    Label1[0]->show();
    Label1[3]->show();
    Label1[1]->hide();
    // 10.
    cmdTest[1]->setEnabled(settings_[core::ShowCurrentGrade] > 0);
    cmdTest[2]->setEnabled(settings_[core::TrainingMode] > 0 ||
                           settings_[core::ShowCorrectAnswer] > 0);
    cmdTest[3]->setEnabled(settings_[core::AllowGoBack] > 0);
    cmdTest[4]->setEnabled(true);
    // 11.
    Timer1->start();
    // 12.
    Label1[0]->setVisible(settings_[core::ShowTimeText] > 0);
    // 13.
    cmdTest[5]->setVisible(settings_[core::AllowHint] > 0);
    // 14.
    Text_Dru[0]->setText(name);
    // 15.
    WriteResultStartLine();
    // 16.
    GoToNextQuestion();
}

std::uint8_t Test_Nach::FindEmptyEntryField() {
    // The registration entries; the last empty one met decides the code (1 combo box, 2 text
    // box). The window's other boxes are not asked: they hold their texts at the first
    // registration, but the run initialisation empties the percentage and grade boxes, and a
    // second registration after a refused first move must not stop on them.
    std::uint8_t code = 0;
    if (Text_Dru[0]->text().isEmpty()) code = 2;
    for (QComboBox* box : klas) {
        if (box->currentText().isEmpty()) code = 1;
    }
    return code;
}

void Test_Nach::Poema_Nastrojki() {
    // 1.
    SetDefaultGrade();
    // 2.
    const std::int16_t mandatory = settings_[core::MandatoryQuestions];
    mandatoryCount_ = static_cast<std::uint8_t>(mandatory > 5 ? mandatory : 5);
    if (mandatory > questionCount_) mandatoryCount_ = questionCount_;
    // 3. The window caption: the header's subtitle.
    setWindowTitle(bank_.row(content::List::ListAwtori0, 0, 1));
    // 4.
    BuildQuestionOrder();
    // 5.
    for (int slot = 0; slot <= questionCount_; ++slot) {
        slots_.chosenOptionPosition[slot] = -1;
        slots_.correctOptionPosition[slot] = -1;
        slots_.hintUsed[slot] = 0;
        slots_.aidFlags[slot] = QStringLiteral("00000");
    }
    // 6.
    Text_Dru[2]->setText(QString());
    Text_Dru[3]->setText(QString());
    // 7. The start page counts as answered.
    slots_.chosenOptionPosition[0] = 7;
}

}  // namespace window
