// The appearance editor on its own: its opening steps, the colour composer and its previews,
// the font and size lists, and what save, cancel and the close box leave in the look settings.
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>
#include <memory>
#include <string>

#include "appearance/cwiat.h"
#include "engine/core/look_settings.h"
#include "window_fixture.h"  // PrintTo for QString

namespace {

using appearance::Cwiat;

QColor back(QWidget* w) {
    return w->palette().color(QPalette::Window);
}

std::string rgb(const QColor& c) {
    return "RGB(" + std::to_string(c.red()) + ", " + std::to_string(c.green()) + ", " +
           std::to_string(c.blue()) + ")";
}

// The colour a swatch is drawn in: its corners, clear of the option button's round mark.
void expectSwatch(QRadioButton* swatch, const QColor& colour) {
    const QImage image = swatch->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int r = image.width() - 1;
    const int b = image.height() - 1;
    for (const QPoint& at : {QPoint(0, 0), QPoint(r, 0), QPoint(r, b), QPoint(0, b),
                             QPoint(r, b / 2)}) {
        EXPECT_EQ(rgb(image.pixelColor(at)), rgb(colour))
            << swatch->objectName().toStdString() << " at " << at.x() << "," << at.y();
    }
}

// The look settings as start-up leaves them (the design look), followed by screen fonts.
class AppearanceTest : public ::testing::Test {
  protected:
    // The look rows come first and the font names follow them, so each font name's row is its list
    // index plus the number of look rows. Rows 3 to 18 hold four colours, each as a colour number
    // followed by its three parts: 1984018 is 18 + 70·256 + 30·65536.
    AppearanceTest() {
        const QStringList rows = {"",        "",      "12", "65",  "65",       "0",   "0",
                                  "1984018", "18",    "70", "30",  "13553353", "201", "206",
                                  "206",     "32833", "65", "128", "0"};
        store.addItems(rows);
        store.addItems(fonts);
    }

    // Each call builds a new editor from the current store and replaces any earlier one, so a test
    // can change the store and then reopen the editor.
    Cwiat& open() {
        editor = std::make_unique<Cwiat>(store);
        return *editor;
    }
    QStringList rows() const {
        QStringList out;
        for (int i = 0; i < store.count(); ++i) out.append(store.item(i)->text());
        return out;
    }
    void setFonts(const QStringList& list) {
        while (store.count() > core::kLookRowCount) delete store.takeItem(store.count() - 1);
        store.addItems(list);
    }
    QStringList listed(const Cwiat& e) const {
        QStringList out;
        for (int i = 0; i < e.List_font[0]->count(); ++i)
            out.append(e.List_font[0]->item(i)->text());
        return out;
    }
    // The user moves the three sliders.
    void slide(Cwiat& e, int red, int green, int blue) {
        e.Slider1[0]->setValue(red);
        e.Slider1[1]->setValue(green);
        e.Slider1[2]->setValue(blue);
    }
    // This clicks the option button rather than setting it, so the editor changes its target the
    // same way it would for a user's click.
    void choose(Cwiat& e, int target) { e.Option1[target]->click(); }

    QStringList fonts{"Times New Roman", "arial", "Liberation Serif", "DejaVu Sans"};
    QListWidget store;
    std::unique_ptr<Cwiat> editor;
};

TEST_F(AppearanceTest, OpeningTakesTheRowsAndShowsWindowColourOnTargetZero) {
    Cwiat& e = open();
    const core::LookValues& v = e.lookValues();
    const QStringList r = rows();
    // Rows 0 and 1 are empty in the design look, so only rows 2 to 18 can be compared as numbers.
    for (int i = 2; i <= 18; ++i) EXPECT_EQ(v[i], r[i].toInt()) << "row " << i;

    EXPECT_EQ(e.windowTitle(), QStringLiteral("Формиране на цвят/избор на шрифт"));
    EXPECT_EQ(e.target(), 0);
    EXPECT_TRUE(e.Option1[0]->isChecked());
    EXPECT_EQ(e.Slider1[0]->value(), 65);
    EXPECT_EQ(e.Slider1[1]->value(), 0);
    EXPECT_EQ(e.Slider1[2]->value(), 0);
    EXPECT_EQ(e.Label_ST[0]->text(), QStringLiteral("65"));
    EXPECT_EQ(e.Label_ST[1]->text(), QStringLiteral("0"));
    EXPECT_EQ(e.Label_Cv[3]->text(), QStringLiteral("Цвят в 10/16-тичен код = 65 /H41"));
    EXPECT_EQ(e.currentColour(), 65);

    // The previews: the editor itself in WindowColour, the sample and the four swatches.
    EXPECT_EQ(back(&e), QColor(65, 0, 0));
    EXPECT_EQ(back(e.picColor), QColor(65, 0, 0));
    EXPECT_EQ(back(e.Option1[0]), QColor(65, 0, 0));
    EXPECT_EQ(back(e.Option1[1]), QColor(18, 70, 30));
    EXPECT_EQ(back(e.Option1[2]), QColor(201, 206, 206));
    EXPECT_EQ(back(e.Option1[3]), QColor(65, 128, 0));
    EXPECT_EQ(e.Text_Cv->palette().color(QPalette::Base), QColor(18, 70, 30));
    EXPECT_EQ(e.Text_Cv->palette().color(QPalette::Text), QColor(201, 206, 206));

    // The size list on 12; the font list sorted, on "Times New Roman".
    ASSERT_NE(e.List_font[1]->currentItem(), nullptr);
    EXPECT_EQ(e.List_font[1]->currentItem()->text(), QStringLiteral("12"));
    EXPECT_EQ(e.Text_Cv->font().pointSize(), 12);
    // The sort ignores case, which is why "arial" comes before "DejaVu Sans".
    EXPECT_EQ(listed(e),
              (QStringList{"arial", "DejaVu Sans", "Liberation Serif", "Times New Roman"}));
    ASSERT_EQ(e.List_font[0]->selectedItems().size(), 1);
    EXPECT_EQ(e.List_font[0]->selectedItems()[0]->text(), QStringLiteral("Times New Roman"));
    // Row 1 of the look values holds the selected font's place in the sorted list, and "Times New
    // Roman" is the fourth entry there.
    EXPECT_EQ(v[1], 3);
    EXPECT_EQ(e.Text_Cv->font().family(), QStringLiteral("Times New Roman"));
}

TEST_F(AppearanceTest, OpeningAndSavingAtOnceKeepsTheRows) {
    struct Case {
        const char* name;
        QStringList fonts;
        QString savedName;
    };
    const Case cases[] = {
        {"Times New Roman listed", {"Liberation Sans", "Times New Roman"}, "Times New Roman"},
        {"not listed", {"Liberation Sans", "Liberation Serif"}, ""},
        {"no fonts at all", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setFonts(c.fonts);
        // The editor opens on "Times New Roman" even when row 1 names a listed font. A save made
        // at once writes that name, or an empty one if it is not listed.
        store.item(1)->setText(QStringLiteral("Liberation Sans"));  // an earlier save's font
        const QStringList before = rows();
        Cwiat& e = open();
        e.mnu_zapis_Click();
        EXPECT_EQ(e.result(), QDialog::Accepted);
        const QStringList after = rows();
        ASSERT_EQ(after.size(), before.size());
        EXPECT_EQ(after[1], c.savedName);
        // Apart from the font name, a save made before anything changes gives back every row it
        // was opened with, font rows included.
        for (int i = 0; i < after.size(); ++i) {
            if (i != 1) {
                EXPECT_EQ(after[i], before[i]) << "row " << i;
            }
        }
    }
}

TEST_F(AppearanceTest, SlidersComposeOnTheSelectedTargetOnly) {
    // target, where the preview shows: 0 the editor, 1 the sample's background, 2 its text.
    for (int k = 0; k < core::kLookColourCount; ++k) {
        SCOPED_TRACE(k);
        Cwiat& e = open();
        const core::LookValues before = e.lookValues();
        choose(e, k);
        EXPECT_EQ(e.target(), k);
        slide(e, 128, 128, 128);

        const QColor grey(128, 128, 128);
        // 8421504 is 128 + 128·256 + 128·65536, which is 808080 in hex.
        EXPECT_EQ(e.currentColour(), 8421504);
        EXPECT_EQ(e.Label_Cv[3]->text(),
                  QStringLiteral("Цвят в 10/16-тичен код = 8421504 /H808080"));
        EXPECT_EQ(e.Label_ST[2]->text(), QStringLiteral("128"));
        EXPECT_EQ(back(e.picColor), grey);
        for (int j = 0; j < 4; ++j) {
            EXPECT_EQ(back(e.Option1[j]) == grey, j == k) << "swatch " << j;
        }
        // Target 3 has no preview of its own: only its swatch and the sample change.
        EXPECT_EQ(back(&e) == grey, k == 0) << "the editor's own background";
        EXPECT_EQ(e.Text_Cv->palette().color(QPalette::Base) == grey, k == 1);
        EXPECT_EQ(e.Text_Cv->palette().color(QPalette::Text) == grey, k == 2);

        const core::LookValues& v = e.lookValues();
        for (int i = 0; i < core::kLookRowCount; ++i) {
            // A target owns four rows: its colour number and its three parts. Only those four rows
            // may change.
            const bool own = i >= core::lookColourRow(k) && i <= core::lookPartRow(k, 2);
            if (own) {
                EXPECT_EQ(v[i], i == core::lookColourRow(k) ? 8421504 : 128) << i;
            } else {
                EXPECT_EQ(v[i], before[i]) << i;
            }
        }
    }
}

// The swatches as drawn on screen: each option button shows its colour, and the sliders change
// the selected one's.
TEST_F(AppearanceTest, SwatchesAreDrawnInTheirColours) {
    Cwiat& e = open();
    e.show();
    const QColor design[4] = {QColor(65, 0, 0), QColor(18, 70, 30), QColor(201, 206, 206),
                              QColor(65, 128, 0)};
    // The swatches are read from a grab of the shown widget, so this checks what is drawn and not
    // just the palette.
    for (int k = 0; k < 4; ++k) expectSwatch(e.Option1[k], design[k]);

    const QColor slid[4] = {QColor(250, 10, 10), QColor(10, 250, 10), QColor(10, 10, 250),
                            QColor(200, 200, 20)};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        choose(e, k);
        slide(e, slid[k].red(), slid[k].green(), slid[k].blue());
        // A swatch keeps its colour after the target moves on, so swatches 0 to k show the slid
        // colours and the rest still show the design colours.
        for (int j = 0; j < 4; ++j) expectSwatch(e.Option1[j], j <= k ? slid[j] : design[j]);
    }
}

TEST_F(AppearanceTest, ChangingTargetShowsItsPartsAndKeepsThePreviousPreview) {
    Cwiat& e = open();
    slide(e, 10, 20, 30);  // the window colour
    choose(e, 2);          // the text colour
    // Choosing a target loads that target's parts into the sliders, which are the design text
    // colour parts 201, 206 and 206.
    EXPECT_EQ(e.Slider1[0]->value(), 201);
    EXPECT_EQ(e.Slider1[1]->value(), 206);
    EXPECT_EQ(e.Slider1[2]->value(), 206);
    EXPECT_EQ(e.Label_ST[0]->text(), QStringLiteral("201"));
    EXPECT_EQ(back(e.picColor), QColor(201, 206, 206));
    // Leaving a target does not reset its preview. Both the editor background and swatch 0 keep
    // the composed colour.
    EXPECT_EQ(back(&e), QColor(10, 20, 30)) << "the previous target's preview stays";
    EXPECT_EQ(back(e.Option1[0]), QColor(10, 20, 30));
    // Row 3 is target 0's colour row, and it already holds the composed number before any save.
    EXPECT_EQ(e.lookValues()[3], core::colourNumber(10, 20, 30));

    choose(e, 0);  // back: the sliders show the composed parts
    EXPECT_EQ(e.Slider1[0]->value(), 10);
    EXPECT_EQ(e.Slider1[2]->value(), 30);
    EXPECT_EQ(e.currentColour(), core::colourNumber(10, 20, 30));
}

TEST_F(AppearanceTest, SaveWritesRows1To18AndCancelNothing) {
    {
        Cwiat& e = open();
        choose(e, 3);
        slide(e, 1, 2, 3);
        // The font list is sorted, so the row is looked up by name rather than taken from the
        // fixture's font order.
        e.List_font[0]->setCurrentRow(listed(e).indexOf(QStringLiteral("Liberation Serif")));
        e.List_font[1]->setCurrentRow(6);  // "14"
        EXPECT_EQ(e.Text_Cv->font().family(), QStringLiteral("Liberation Serif"));
        EXPECT_EQ(e.Text_Cv->font().pointSize(), 14);
        // "Liberation Serif" is at index 2 of the sorted list.
        EXPECT_EQ(e.lookValues()[1], 2);
        e.mnu_zapis_Click();
    }
    // Row 1 now holds the chosen font name and row 2 the size. Rows 15 to 18 hold target 3's
    // colour, where 197121 is 1 + 2·256 + 3·65536.
    QStringList expected = {
        "",   "Liberation Serif", "14",  "65",  "65",  "0",      "0", "1984018", "18", "70",
        "30", "13553353",         "201", "206", "206", "197121", "1", "2",       "3"};
    // The font rows after the look rows are left untouched by the save.
    expected += fonts;
    EXPECT_EQ(rows(), expected);

    // Cancel, and the close box, after changes of every kind: the rows stay.
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way == 0 ? "Отказ" : "close box");
        Cwiat& e = open();
        slide(e, 200, 100, 50);
        choose(e, 1);
        slide(e, 5, 5, 5);
        e.List_font[0]->setCurrentRow(0);
        e.List_font[1]->setCurrentRow(0);
        if (way == 0) {
            e.mnu_Otkaz_Click();
        } else {
            e.show();
            // The close box has to go through a shown window to give the Rejected result.
            e.close();
        }
        EXPECT_EQ(e.result(), QDialog::Rejected);
        EXPECT_EQ(rows(), expected);
    }
}

TEST_F(AppearanceTest, TheSavedSizeIsTheOneTheSampleTook) {
    Cwiat& e = open();
    // Every listed size is checked, comparing the size the sample font actually took with the size
    // stored in row 2.
    for (int i = 0; i < e.List_font[1]->count(); ++i) {
        e.List_font[1]->setCurrentRow(i);
        const QString requested = e.List_font[1]->item(i)->text();
        // The sample may be drawn at a size near the one asked for (10 at 9.75 points); the
        // editor keeps the rounded size, which for the listed sizes is the size asked for.
        EXPECT_NEAR(QFontInfo(e.Text_Cv->font()).pointSizeF(), requested.toDouble(), 0.5);
        EXPECT_EQ(e.lookValues()[2], requested.toInt());
    }
    e.List_font[1]->setCurrentRow(2);  // "10"
    e.mnu_zapis_Click();
    // Row 2 of the store receives the size as text.
    EXPECT_EQ(store.item(2)->text(), QStringLiteral("10"));
}

}  // namespace
