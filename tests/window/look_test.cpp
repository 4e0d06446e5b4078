// The main window's look: the look settings rows after start-up, the window dressed from them,
// and the appearance editor opened from the menu, whose save the window takes when it closes.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QTextEdit>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "appearance/cwiat.h"
#include "engine/window/picture_viewer.h"
#include "window_fixture.h"

namespace {

using appearance::Cwiat;
using wtest::WindowFixture;

const QColor kWindow(65, 0, 0);
const QColor kTextBack(18, 70, 30);
const QColor kText(201, 206, 206);
const QColor kButton(65, 128, 0);

// The application's style for the length of one test: the faces must hold under any style the
// machine gives.
class ScopedStyle {
  public:
    explicit ScopedStyle(const QString& name) : previous_(QApplication::style()->name()) {
        if (!name.isEmpty()) QApplication::setStyle(name);
    }
    ~ScopedStyle() { QApplication::setStyle(previous_); }
    ScopedStyle(const ScopedStyle&) = delete;
    ScopedStyle& operator=(const ScopedStyle&) = delete;

  private:
    QString previous_;
};

// The styles to try: the one the machine gives, and every built-in one Qt has here.
QStringList stylesToTry() {
    QStringList styles{QString()};
    for (const QString& name : {QStringLiteral("Fusion"), QStringLiteral("Windows")}) {
        if (QStyleFactory::keys().contains(name, Qt::CaseInsensitive)) styles.append(name);
    }
    return styles;
}

std::string rgb(const QColor& c) {
    return "RGB(" + std::to_string(c.red()) + ", " + std::to_string(c.green()) + ", " +
           std::to_string(c.blue()) + ")";
}

// The pixels of a control as it is drawn (hidden ones included).
QImage drawn(QWidget* w) {
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Points of a control's face that lie away from its border (`inset` pixels) and its caption:
// the four corners of the inner face and the middle of its left and right edges.
std::vector<QPoint> facePoints(const QSize& size, int inset) {
    const int r = size.width() - 1 - inset;
    const int b = size.height() - 1 - inset;
    return {{inset, inset}, {r, inset}, {inset, b}, {r, b}, {inset, b / 2}, {r, b / 2}};
}

// Every face point of `w` in exactly `colour`.
void expectFace(QWidget* w, const QColor& colour, int inset) {
    const QImage image = drawn(w);
    for (const QPoint& at : facePoints(image.size(), inset)) {
        EXPECT_EQ(rgb(image.pixelColor(at)), rgb(colour))
            << w->objectName().toStdString() << " at " << at.x() << "," << at.y();
    }
}

class LookTest : public WindowFixture {
  protected:
    bool start() {
        writeValidConfig(QStringLiteral("AllowAppearanceEditor = 1\n"));
        return load();
    }

    QStringList rows() {
        QStringList out;
        for (int i = 0; i < win().List_font->count(); ++i)
            out.append(win().List_font->item(i)->text());
        return out;
    }

    // Chooses the menu "Цвят/шрифт"; `act` works on the editor while it is open (and closes it,
    // or it is cancelled). True when an editor was opened.
    bool useEditor(const std::function<void(Cwiat&)>& act) {
        bool opened = false;
        QTimer::singleShot(0, [&] {
            auto* editor = qobject_cast<Cwiat*>(QApplication::activeModalWidget());
            if (editor == nullptr) {
                // Never leave a modal editor open: the test would wait for it for ever.
                for (QWidget* top : QApplication::topLevelWidgets()) {
                    if (auto* other = qobject_cast<Cwiat*>(top); other && other->isVisible()) {
                        ADD_FAILURE() << "an editor opened but is not the active modal window";
                        other->reject();
                    }
                }
                return;
            }
            opened = true;
            act(*editor);
            if (editor->isVisible()) editor->reject();
        });
        win().mnu_cwiat_fint->trigger();
        return opened;
    }

    // Every look control of the window against the expected look.
    void expectLook(const QColor& window, const QColor& textBack, const QColor& text,
                    const QColor& button, double size) {
        window::Test_Nach& w = win();
        EXPECT_EQ(w.palette().color(QPalette::Window), window);
        EXPECT_EQ(w.Frame1->palette().color(QPalette::Window), window);
        EXPECT_EQ(w.Picture_T->backgroundColour(), window);
        for (int i = 0; i <= 7; ++i) {
            SCOPED_TRACE(w.Text_otg[i]->objectName().toStdString());
            EXPECT_EQ(w.Text_otg[i]->palette().color(QPalette::Base), textBack);
            EXPECT_EQ(w.Text_otg[i]->palette().color(QPalette::Text), text);
            EXPECT_EQ(w.Text_otg[i]->font().pointSizeF(), size);
        }
        for (int i = 0; i <= 5; ++i) {
            EXPECT_EQ(w.cmdTest[i]->palette().color(QPalette::Button), button) << "cmdTest " << i;
        }
    }
};

TEST_F(LookTest, RowsAfterStartUp) {
    fakes.fonts.list = QStringList{"Zeta", "Alpha", "Times New Roman"};
    ASSERT_TRUE(start());
    const QStringList expected = {"",      "",
                                  "12",    "65",
                                  "65",    "0",
                                  "0",     "1984018",
                                  "18",    "70",
                                  "30",    "13553353",
                                  "201",   "206",
                                  "206",   "32833",
                                  "65",    "128",
                                  "0",     "Zeta",
                                  "Alpha", "Times New Roman"};
    EXPECT_EQ(rows(), expected);
}

TEST_F(LookTest, StartUpDressesEveryLookControlFromTheDesignLook) {
    ASSERT_TRUE(start());
    window::Test_Nach& w = win();
    ASSERT_TRUE(w.Text_otg[5]->isHidden()) << "the built-in test has four options";
    // The option boxes and the information box take the question box's colours, hidden or not.
    expectLook(kWindow, kTextBack, kText, kButton, 12);
    // No font name is set: the boxes keep their design fonts, bold and italic included.
    for (int i = 0; i <= 7; ++i) {
        EXPECT_EQ(w.Text_otg[i]->font().family(), QStringLiteral("Times New Roman")) << i;
    }
    EXPECT_TRUE(w.Text_otg[0]->font().bold());
    EXPECT_TRUE(w.Text_otg[7]->font().italic());
    // Nothing else takes the look.
    EXPECT_EQ(w.Text_Dru[1]->palette().color(QPalette::Base), QColor(92, 69, 89));
    EXPECT_EQ(w.Otgowor[1]->palette().color(QPalette::Window), QColor(224, 224, 224));
    EXPECT_DOUBLE_EQ(w.Text_Dru[0]->font().pointSizeF(), 11.25);
}

TEST_F(LookTest, SavedLookIsAppliedWhenTheEditorCloses) {
    fakes.fonts.list = QStringList{"Liberation Sans", "Times New Roman", "Liberation Serif"};
    ASSERT_TRUE(start());
    window::Test_Nach& w = win();
    const bool opened = useEditor([&](Cwiat& e) {
        e.Slider1[0]->setValue(10);  // the window colour
        e.Slider1[1]->setValue(20);
        e.Slider1[2]->setValue(30);
        e.Option1[1]->click();  // the text background
        e.Slider1[0]->setValue(100);
        e.Option1[2]->click();  // the text colour
        e.Slider1[2]->setValue(0);
        e.Option1[3]->click();  // the buttons
        e.Slider1[1]->setValue(255);
        // The main window changes only after the save.
        EXPECT_EQ(w.cmdTest[0]->palette().color(QPalette::Button), kButton);
        EXPECT_EQ(w.palette().color(QPalette::Window), kWindow);
        for (int i = 0; i < e.List_font[0]->count(); ++i) {
            if (e.List_font[0]->item(i)->text() == QStringLiteral("Liberation Sans"))
                e.List_font[0]->setCurrentRow(i);
        }
        e.List_font[1]->setCurrentRow(6);  // 14
        e.mnu_zapis_Click();
    });
    ASSERT_TRUE(opened);
    expectLook(QColor(10, 20, 30), QColor(100, 70, 30), QColor(201, 206, 0), QColor(65, 255, 0),
               14);
    for (int i = 0; i <= 7; ++i) {
        EXPECT_EQ(w.Text_otg[i]->font().family(), QStringLiteral("Liberation Sans")) << i;
    }
    EXPECT_TRUE(w.Text_otg[0]->font().bold()) << "only the name changes";
    EXPECT_TRUE(w.Text_otg[7]->font().italic());
    EXPECT_FALSE(w.Text_otg[1]->font().bold());
    EXPECT_EQ(rows().mid(1, 2), (QStringList{"Liberation Sans", "14"}));

    // The next opening starts again on target 0 and the window colour, with the font list on
    // "Times New Roman"; a cancel after changes leaves the window as it was.
    const QStringList saved = rows();
    ASSERT_TRUE(useEditor([&](Cwiat& e) {
        EXPECT_EQ(e.target(), 0);
        EXPECT_EQ(e.Slider1[0]->value(), 10);
        EXPECT_EQ(e.List_font[0]->currentItem()->text(), QStringLiteral("Times New Roman"));
        EXPECT_EQ(e.Text_Cv->font().pointSize(), 14);
        e.Option1[3]->click();
        e.Slider1[0]->setValue(255);
        e.mnu_Otkaz_Click();
    }));
    EXPECT_EQ(rows(), saved);
    expectLook(QColor(10, 20, 30), QColor(100, 70, 30), QColor(201, 206, 0), QColor(65, 255, 0),
               14);
    EXPECT_EQ(w.Text_otg[3]->font().family(), QStringLiteral("Liberation Sans"));

    // A colour change saved without choosing a font again goes back to "Times New Roman".
    ASSERT_TRUE(useEditor([&](Cwiat& e) {
        e.Slider1[0]->setValue(0);
        e.mnu_zapis_Click();
    }));
    EXPECT_EQ(rows()[1], QStringLiteral("Times New Roman"));
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(0, 20, 30));
    EXPECT_EQ(w.Text_otg[3]->font().family(), QStringLiteral("Times New Roman"));
}

TEST_F(LookTest, ASecondStartShowsTheDesignLookAgain) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(useEditor([](Cwiat& e) {
        e.Slider1[0]->setValue(200);
        e.List_font[1]->setCurrentRow(0);
        e.mnu_zapis_Click();
    }));
    ASSERT_EQ(win().palette().color(QPalette::Window), QColor(200, 0, 0));
    destroyWindow();
    ASSERT_TRUE(load());
    expectLook(kWindow, kTextBack, kText, kButton, 12);
}

// The buttons are drawn in exactly the button colour and the lists in exactly their design
// colour, flat, whatever style the machine gives (a style that shades the face would give a
// gradient around the colour); a button colour saved in the editor is drawn as exactly.
TEST_F(LookTest, ControlFacesAreFlatInTheirExactColoursUnderEveryStyle) {
    for (const QString& style : stylesToTry()) {
        SCOPED_TRACE(style.isEmpty() ? std::string("the machine's style")
                                     : style.toStdString());
        destroyWindow();
        ScopedStyle scoped(style);
        ASSERT_TRUE(start());
        window::Test_Nach& w = win();
        w.show();
        // (The arrows' pictures cover the whole face of cmdTest(3) and cmdTest(4).)
        for (int i : {0, 1, 2, 5}) expectFace(w.cmdTest[i], kButton, 3);
        // The caption stays readable: drawn in the button text colour on the face.
        const QImage caption = drawn(w.cmdTest[1]);
        const QColor captionColour = w.cmdTest[1]->palette().color(QPalette::ButtonText);
        int captionPixels = 0;
        for (int y = 0; y < caption.height(); ++y)
            for (int x = 0; x < caption.width(); ++x)
                captionPixels += caption.pixelColor(x, y) == captionColour ? 1 : 0;
        EXPECT_GT(captionPixels, 10) << "the caption \"Оцени\" in its text colour";
        // The lists' drop-down buttons: their faces in the lists' design colour.
        for (QComboBox* list : w.klas) {
            QStyleOptionComboBox option;
            option.initFrom(list);
            option.editable = true;
            option.subControls = QStyle::SC_All;
            const QRect arrow = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                              QStyle::SC_ComboBoxArrow, list);
            const QImage image = drawn(list);
            for (const QPoint& at : {arrow.topLeft() + QPoint(3, 3),
                                     arrow.bottomLeft() + QPoint(3, -3)}) {
                EXPECT_EQ(rgb(image.pixelColor(at)), rgb(QColor(92, 69, 89)))
                    << list->objectName().toStdString() << " at " << at.x() << "," << at.y();
            }
        }
        // The option buttons on their design background.
        for (int i = 1; i <= 4; ++i) {
            const QImage image = drawn(w.Otgowor[i]);
            const std::string background = rgb(QColor(224, 224, 224));
            EXPECT_EQ(rgb(image.pixelColor(image.width() - 1, 0)), background) << i;
            EXPECT_EQ(rgb(image.pixelColor(0, image.height() - 1)), background) << i;
        }

        const QColor saved(200, 40, 90);
        ASSERT_TRUE(useEditor([&](Cwiat& e) {
            e.Option1[3]->click();
            e.Slider1[0]->setValue(saved.red());
            e.Slider1[1]->setValue(saved.green());
            e.Slider1[2]->setValue(saved.blue());
            e.mnu_zapis_Click();
        }));
        for (int i : {0, 1, 2, 5}) expectFace(w.cmdTest[i], saved, 3);
        w.hide();
    }
}

TEST_F(LookTest, TheEditorMenuIsDisabledBelowOne) {
    const struct {
        const char* setting;
        bool enabled;
    } cases[] = {{"", false},
                 {"AllowAppearanceEditor = 0\n", false},
                 {"AllowAppearanceEditor = -1\n", false},
                 {"AllowAppearanceEditor = 1\n", true},
                 {"AllowAppearanceEditor = 2\n", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        destroyWindow();
        writeValidConfig(QString::fromLatin1(c.setting));
        ASSERT_TRUE(load());
        EXPECT_EQ(win().mnu_cwiat_fint->isEnabled(), c.enabled);
        EXPECT_EQ(useEditor([](Cwiat& e) { e.mnu_Otkaz_Click(); }), c.enabled);
    }
}

}  // namespace
