// The main window's construction: its design (controls, places, colours, fonts, texts,
// tooltips), its menus, its timers, and the wiring of events to handlers.
#include "test_nach.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>

#include "engine/core/numbers.h"
#include "engine/window/accessible_guard.h"
#include "engine/window/option_button.h"
#include "engine/window/picture_viewer.h"
#include "engine/window/resources.h"
#include "engine/window/shape_strip.h"

namespace window {

namespace {

using core::twipsToPixels;

// Places a control by its design place in twips and keeps that place as the property "twips"
// (the exact design values, which whole pixels cannot always hold).
void place(QWidget* w, int left, int top, int width, int height) {
    // Each of the four values is converted on its own. The exact twips are kept in the property
    // for code that recomputes sizes: SizeOptionFrame, for example, reads them and writes them
    // back.
    w->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                   twipsToPixels(height));
    w->setProperty("twips", QRect(left, top, width, height));
}

void setColours(QWidget* w, QPalette::ColorRole backRole, const QColor& back,
                QPalette::ColorRole textRole, const QColor& text) {
    // Starts from the widget's current palette, so only the two given roles change and every other
    // role keeps its value.
    QPalette p = w->palette();
    p.setColor(backRole, back);
    p.setColor(textRole, text);
    w->setPalette(p);
}

// The system colours the design names.
QColor systemMenuColour() {
    // This is the palette Qt gives to QMenu widgets, which can differ from the application
    // palette. Its Window role is the menu background.
    return QApplication::palette("QMenu").color(QPalette::Window);
}
QColor systemButtonFaceColour() {
    return QApplication::palette().color(QPalette::Button);
}

// For example, indexedName("cmdTest", 3) gives "cmdTest_3", so each object name carries the
// control's array index.
QString indexedName(const char* name, int index) {
    return QString::fromLatin1(name) + QLatin1Char('_') + QString::number(index);
}

}  // namespace

// Order matters here. The guard and the message-box count come first. The central widget must
// exist before buildControls reads centralWidget(), and connectHandlers needs the controls and
// menus to be built already.
Test_Nach::Test_Nach(const platform::Services& services, const content::Bank& bank, QWidget* parent)
    : QMainWindow(parent), services_(services), bank_(bank) {
    // Before any control exists: the accessibility interface reaches every control through the
    // guard.
    installAccessibleGuard();
    countMessageBoxes();  // messages.cpp
    setObjectName(QStringLiteral("Test_Nach"));
    // Only the title-bar hint is kept, so the frame shows no close, minimise or maximise buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowIcon(window::windowIcon());  // the drawn icon, not QWidget::windowIcon()
    // Times New Roman 12 pt is the font every control inherits unless it sets its own. Text_Dru(0)
    // and Label1(1..3) change the size, and Text_otg(0), Text_otg(7) and cmdTest(5) change the
    // style or weight.
    QFont designFont(QStringLiteral("Times New Roman"));
    designFont.setPointSize(12);
    setFont(designFont);
    setColours(this, QPalette::Window, QColor(65, 0, 0), QPalette::WindowText,
               QColor(224, 224, 224));
    // Without auto-fill, the Window colour set above would not be painted behind the controls.
    setAutoFillBackground(true);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);

    buildControls();
    useFlatFaces();  // look.cpp
    buildMenus();
    connectHandlers();
    installCopyGuard();  // copy_guard.cpp

    // The design client area below the menu bar.
    const QSize clientSize(twipsToPixels(kClientWidthTwips), twipsToPixels(kClientHeightTwips));
    // The window height adds the menu bar's size hint, so the client area keeps its design size
    // below the bar.
    resize(clientSize.width(), clientSize.height() + menuBar()->sizeHint().height());
    client->resize(clientSize);
}

Test_Nach::~Test_Nach() = default;

void Test_Nach::buildControls() {
    QWidget* client = centralWidget();
    // Read once here. The system menu colour becomes the text colour of the option boxes, the
    // information box, the fields and the lists.
    const QColor menuColour = systemMenuColour();

    // --- Text_otg(0..7): read-only, wrapping, vertical scroll bar ---
    static const char* const kOptionTexts[6] = {
        "Тук се изписва текстът на 1-вия възможен отговор",
        "Тук се изписва текстът на 2-рия възможен отговор",
        "Тук се изписва текстът на 3-тия възможен отговор",
        "Тук се изписва текстът на 4-тия възможен отговор",
        "Тук се изписва текстът на 5-тия възможен отговор",
        "Тук се изписва текстът на 6-тия възможен отговор",
    };
    // Index 0 is the question, 1 to 6 are the options and 7 is the information box. All eight get
    // these settings before each is given its own place and colours.
    for (int i = 0; i <= 7; ++i) {
        auto* box = new QTextEdit(client);
        box->setObjectName(indexedName("Text_otg", i));
        box->setReadOnly(true);
        // The boxes are read-only but can be selected by mouse and keyboard, so text can be marked
        // but not edited.
        box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        box->setLineWrapMode(QTextEdit::WidgetWidth);
        // A vertical scroll bar is always shown and a horizontal one never, so long texts wrap and
        // scroll downwards.
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setAcceptRichText(false);
        Text_otg[i] = box;
    }
    {
        QTextEdit* question = Text_otg[0];
        // The question box spans the same left edge and 9800-twip width as the option boxes below
        // it.
        place(question, 1500, 20, 9800, 750);
        QFont f = question->font();
        f.setBold(true);
        question->setFont(f);
        setColours(question, QPalette::Base, QColor(18, 70, 30), QPalette::Text,
                   QColor(201, 206, 206));
        question->setPlainText(QStringLiteral("Тук се изписва текстът на задавания въпрос\r\n"));
    }
    // Option boxes are 600 twips high and start 650 twips apart, which leaves a 50-twip gap. The
    // first starts at 800, just below the question box, which ends at 20 + 750 = 770.
    static const int kOptionTops[6] = {800, 1450, 2100, 2750, 3400, 4050};
    for (int i = 1; i <= 6; ++i) {
        place(Text_otg[i], 1500, kOptionTops[i - 1], 9800, 600);
        setColours(Text_otg[i], QPalette::Base, QColor(18, 92, 30), QPalette::Text, menuColour);
        Text_otg[i]->setPlainText(QString::fromUtf8(kOptionTexts[i - 1]) + QStringLiteral("\r\n"));
    }
    {
        QTextEdit* info = Text_otg[7];  // the InformationBox
        place(info, 3700, 4800, 7600, 1700);
        QFont f = info->font();
        f.setItalic(true);
        info->setFont(f);
        setColours(info, QPalette::Base, QColor(18, 92, 30), QPalette::Text, menuColour);
    }

    // --- Frame1 and the option buttons Otgowor(1..6) ---
    Frame1 = new QFrame(client);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::NoFrame);
    Frame1->setAutoFillBackground(true);
    setColours(Frame1, QPalette::Window, QColor(65, 0, 0), QPalette::WindowText,
               QColor(224, 224, 224));
    // The 3800-twip design height is replaced at start-up by SizeOptionFrame, which uses the
    // option count. The buttons inside keep their tops.
    place(Frame1, 1000, 800, 480, 3800);
    // The group is exclusive, so checking one option unchecks the others. Its ids 1 to 6 equal the
    // array index, so a group id maps straight to an entry of Otgowor.
    OtgoworGroup = new QButtonGroup(this);
    OtgoworGroup->setObjectName(QStringLiteral("Otgowor"));
    OtgoworGroup->setExclusive(true);
    static const int kButtonTops[6] = {150, 850, 1450, 2050, 2700, 3350};
    for (int i = 1; i <= 6; ++i) {
        auto* option = new OptionButton(Frame1);
        option->setObjectName(indexedName("Otgowor", i));
        // Places are relative to Frame1, not to the client area.
        place(option, 200, kButtonTops[i - 1], 200, 250);
        option->setAutoFillBackground(true);
        setColours(option, QPalette::Window, QColor(224, 224, 224), QPalette::WindowText,
                   Qt::black);
        option->setToolTip(QStringLiteral("За въвеждане номера на правилния отговор "));
        // The options stay disabled until RegisterPupilAndStart enables the first OptionCount of
        // them.
        option->setEnabled(false);
        OtgoworGroup->addButton(option, i);
        Otgowor[i] = option;
    }

    // --- the six buttons cmdTest(0..5), drawn in the button colour ---
    struct ButtonDesign {
        int left, top, width, height;
        const char* caption;
        bool enabled;
        bool visible;
        const char* tooltip;
    };
    // Index 0 is the registration button and is enabled from the start. Indexes 3 and 4 are the
    // previous and next buttons, which carry arrow icons instead of captions. Index 5 is the hint
    // button, hidden until RegisterPupilAndStart shows it when AllowHint is set.
    static const ButtonDesign kButtons[6] = {
        {10000, 7050, 1100, 400, "Въведи", true, true,
         "Едва след въвеждане на данни за име, № в клас и клас ще стартира задаването на "
         "въпроси!"},
        {10000, 6600, 1100, 400, "Оцени", false, true, "Извежда текущата оценка"},
        {8850, 6600, 1000, 400, "Обясни", false, true, "Извежда обяснения към зададения въпрос"},
        {3650, 6600, 690, 400, "", false, true,
         "Позволява връщане към предходен въпрос за корекция/преглед"},
        {4450, 6600, 690, 400, "", false, true, "Позволява преминаване към следващ въпрос"},
        {11400, 6580, 375, 540, "?", true, false, "Маха грешен отговор, но намалява оценката"},
    };
    for (int i = 0; i <= 5; ++i) {
        const ButtonDesign& d = kButtons[i];
        auto* button = new QPushButton(QString::fromUtf8(d.caption), client);
        button->setObjectName(indexedName("cmdTest", i));
        place(button, d.left, d.top, d.width, d.height);
        QPalette p = button->palette();
        // Only the Button role changes, and the text colour stays as the button's palette already
        // has it.
        p.setColor(QPalette::Button, QColor(65, 128, 0));
        button->setPalette(p);
        button->setToolTip(QString::fromUtf8(d.tooltip));
        button->setEnabled(d.enabled);
        button->setVisible(d.visible);
        button->setAutoDefault(false);
        cmdTest[i] = button;
    }
    cmdTest[3]->setIcon(QIcon(leftArrowPicture()));
    // The icon size is set to the pixmap's own 42 x 23 pixels, so the arrow is shown at the size
    // it was drawn. Each call draws a new pixmap.
    cmdTest[3]->setIconSize(leftArrowPicture().size());
    cmdTest[4]->setIcon(QIcon(rightArrowPicture()));
    cmdTest[4]->setIconSize(rightArrowPicture().size());
    {
        QFont f = cmdTest[5]->font();
        f.setBold(true);
        f.setPointSize(24);
        cmdTest[5]->setFont(f);
    }

    // --- the text boxes Text_Dru(0..4) ---
    struct FieldDesign {
        int left, top, width, height;
        const char* text;
        const char* tooltip;
    };
    static const FieldDesign kFields[5] = {
        {3650, 7050, 4300, 400, "",
         "Необходимо е да въведете името си във формат: Име Презиме Фамилия"},
        {5200, 6600, 1200, 400, "№ въпрос",
         "Текущ номер въпрос/ достигнат максимален номер въпрос/ общ брой въпроси в теста"},
        {6480, 6600, 600, 400, "%",
         "Процент успеваемост - съотношение между броя правилни отговора/ броя зададени или "
         "задължителни въпроса"},
        {7150, 6600, 1600, 400, "Оценка",
         "Текуща оценка - формирането й е в съответствие с получения процент правилни "
         "отговора/брой преминати въпроса"},
        {3650, 7500, 6300, 400, "/Трябва да се въведат Име, презиме, фамилия;    №;    клас/", ""},
    };
    for (int i = 0; i <= 4; ++i) {
        const FieldDesign& d = kFields[i];
        auto* field = new QLineEdit(QString::fromUtf8(d.text), client);
        field->setObjectName(indexedName("Text_Dru", i));
        place(field, d.left, d.top, d.width, d.height);
        setColours(field, QPalette::Base, QColor(92, 69, 89), QPalette::Text, menuColour);
        field->setToolTip(QString::fromUtf8(d.tooltip));
        // Only Text_Dru(0), the name, can be edited, and it is held to 40 characters. The other
        // four are read-only, centred displays.
        if (i == 0) {
            field->setMaxLength(40);
            QFont f = field->font();
            f.setPointSizeF(11.25);
            field->setFont(f);
        } else {
            field->setReadOnly(true);
            field->setAlignment(Qt::AlignCenter);
        }
        // The cursor is put at 0, so a long design text shows from its start.
        field->setCursorPosition(0);
        Text_Dru[i] = field;
    }

    // --- the registration lists klas(0..1) ---
    struct ListDesign {
        int left;
        const char* tooltip;
    };
    static const ListDesign kLists[2] = {
        {8000,
         "Необходимо е да въведете и/или изберете (с плъзгача) и посочите (с курсора) номера "
         "си в клас"},
        {8950, "Необходимо е да въведете и/или изберете (с плъзгача) и посочите (с курсора) клас"},
    };
    for (int i = 0; i <= 1; ++i) {
        auto* list = new QComboBox(client);
        list->setObjectName(indexedName("klas", i));
        list->setEditable(true);
        // The box takes what the pupil types or the item picked: no completer (an editable box
        // gets one that completes "2" to "20" and matches items regardless of case).
        list->setCompleter(nullptr);
        // NoInsert keeps typed texts out of the list. freezeKlas later writes the chosen text into
        // item 0 instead.
        list->setInsertPolicy(QComboBox::NoInsert);
        // Box 0 lists the number-in-class choices and box 1 the class choices.
        list->addItems(i == 0 ? content::classNumberChoices() : content::classChoices());
        // This matches the 254-character cut that freezeKlas applies when the registration freezes
        // the texts.
        list->lineEdit()->setMaxLength(254);
        // Index -1 and an empty edit text start the box empty, so FindEmptyEntryField reports it
        // until the pupil types or picks a value.
        list->setCurrentIndex(-1);
        list->setEditText(QString());
        place(list, kLists[i].left, 7050, 900, 405);
        QPalette p = list->palette();
        p.setColor(QPalette::Base, QColor(92, 69, 89));
        p.setColor(QPalette::Button, QColor(92, 69, 89));
        p.setColor(QPalette::Text, menuColour);
        p.setColor(QPalette::ButtonText, menuColour);
        list->setPalette(p);
        // The line edit gets the palette as well, because it draws the editable text area itself.
        list->lineEdit()->setPalette(p);
        list->setToolTip(QString::fromUtf8(kLists[i].tooltip));
        klas[i] = list;
    }

    // --- the labels Label1(0..3) ---
    const QString timeTooltip =
        QStringLiteral("Показва съотношение между изтекло и общо време отделени за въпроса/теста");
    for (int i = 0; i <= 3; ++i) {
        auto* label = new QLabel(client);
        label->setObjectName(indexedName("Label1", i));
        label->setAlignment(Qt::AlignCenter);
        // All four labels start hidden. RegisterPupilAndStart later shows Label1(3), and shows
        // Label1(0) only when ShowTimeText is set.
        label->hide();
        if (i > 0) {
            QFont f = label->font();
            f.setPointSizeF(9.75);
            label->setFont(f);
        }
        Label1[i] = label;
    }
    place(Label1[0], 10100, 7600, 1700, 400);
    Label1[0]->setText(QStringLiteral("  "));
    // Only Label1(0) fills its background. Label1(2) and Label1(3) stay transparent so that the
    // strips beneath them show through.
    Label1[0]->setAutoFillBackground(true);
    setColours(Label1[0], QPalette::Window, QColor(92, 69, 89), QPalette::WindowText,
               systemButtonFaceColour());
    Label1[0]->setToolTip(timeTooltip);
    place(Label1[1], 11295, 7180, 495, 300);
    Label1[1]->setText(QStringLiteral("Избор на шрифт"));
    Label1[1]->setEnabled(false);
    Label1[1]->setToolTip(timeTooltip);
    place(Label1[2], 11400, 240, 700, 6300);  // transparent, over the AnswerBar
    Label1[2]->setToolTip(
        QStringLiteral("Показва съотношение междувъпроси/отговори: бяло - оставащи въпроси, "
                       "зелено - верни отговори, червено - неверни"));
    place(Label1[3], 240, 840, 495, 3780);  // transparent, over the TimeBar
    Label1[3]->setToolTip(timeTooltip);

    // --- the filled shapes Shape_Lenta(0..6) ---
    struct ShapeDesign {
        int left, top, width, height;
        ShapeStrip::Kind kind;
        ShapeStrip::Border border;
        QColor fill;
    };
    using K = ShapeStrip::Kind;
    using B = ShapeStrip::Border;
    // Each row gives the place in twips, the shape kind, the border style and the fill. Rows 2 and
    // 3 share one place, as do rows 5 and 6, and these start as thin strips.
    const ShapeDesign kShapes[7] = {
        {300, 500, 200, 4100, K::Circle, B::Solid, QColor(192, 192, 0)},
        {300, 4580, 200, 20, K::Oval, B::Solid, QColor(224, 224, 224)},
        {11500, 6400, 250, 20, K::Rectangle, B::None, QColor(192, 0, 0)},
        {11500, 6400, 250, 20, K::Rectangle, B::None, QColor(0, 192, 0)},
        {11500, 400, 250, 6000, K::Rectangle, B::None, QColor(255, 255, 255)},
        {3720, 7950, 6600, 195, K::Oval, B::Stippled, QColor(192, 0, 0)},
        {3720, 7950, 20, 200, K::Oval, B::Solid, QColor(0, 192, 0)},
    };
    for (int i = 0; i <= 6; ++i) {
        const ShapeDesign& d = kShapes[i];
        // Each ShapeStrip setter calls update(), but the strip is hidden right after, so nothing
        // is painted yet.
        auto* shape = new ShapeStrip(client);
        shape->setObjectName(indexedName("Shape_Lenta", i));
        place(shape, d.left, d.top, d.width, d.height);
        shape->setKind(d.kind);
        shape->setBorder(d.border);
        shape->setFillColour(d.fill);
        shape->hide();
        Shape_Lenta[i] = shape;
    }
    // The transparent labels lie over the strips and carry their tooltips.
    Label1[2]->raise();
    Label1[3]->raise();

    // --- the picture viewer Picture_T with HScroll_T and VScroll_T ---
    Picture_T = new PictureViewer(client);
    // The viewer takes its twip place itself. The property is still set so that it carries the
    // same "twips" record as every control placed with place().
    Picture_T->setGeometryTwips(QRect(150, 4680, 3400, 3350));
    Picture_T->setProperty("twips", QRect(150, 4680, 3400, 3350));
    Picture_T->setBackgroundColour(QColor(65, 0, 0));

    // The registration fields in the order they are filled in, then "Въведи".
    setTabOrder(Text_Dru[0], klas[0]);
    setTabOrder(klas[0], klas[1]);
    setTabOrder(klas[1], cmdTest[0]);

    // --- the timers ---
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // A one-second clock. It is started by RegisterPupilAndStart and again by RevealTile when a
    // reveal ends.
    Timer1->setInterval(1000);
    // The reveal timer is enabled in the design with interval 0, which means it does not tick;
    // it is kept stopped until a reveal gives it an interval.
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(0);
    // Its waits of 2 to 102 ms make the reveal's length; a coarse timer fires up to 5 % early.
    Timer2->setTimerType(Qt::PreciseTimer);

    // --- List_font(1): the hidden list of the look settings ---
    List_font = new QListWidget(client);
    List_font->setObjectName(QStringLiteral("List_font_1"));
    place(List_font, 480, 120, 800, 630);
    // There are 19 rows, all empty except row 2, which holds "12", the same point size as the
    // window's design font.
    for (int row = 0; row < 19; ++row) {
        List_font->addItem(row == 2 ? QStringLiteral("12") : QString());
    }
    List_font->hide();
}

void Test_Nach::buildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    // The menu bar keeps the system's colours, not the window's dark design colours.
    QPalette systemPalette = QApplication::palette("QMenuBar");
    // Without the full mask, roles the system palette does not mark as set would be resolved from
    // the main window's dark palette.
    systemPalette.setResolveMask(~QPalette::ResolveMask(0));  // every role its own, none inherited
    bar->setPalette(systemPalette);
    bar->setAutoFillBackground(true);

    // Exit and colour/font are plain actions on the bar itself, not menus, so a click triggers
    // them directly.
    mnuKrajtest = bar->addAction(QStringLiteral("Изход"));
    mnuKrajtest->setObjectName(QStringLiteral("mnuKrajtest"));
    mnu_cwiat_fint = bar->addAction(QStringLiteral("Цвят/шрифт"));
    mnu_cwiat_fint->setObjectName(QStringLiteral("mnu_cwiat_fint"));

    mnu_help = bar->addMenu(QStringLiteral("Помощ"));
    mnu_help->setObjectName(QStringLiteral("mnu_help"));
    // Adds an item, sets its object name and visibility, and returns it so the caller can keep it
    // in a member pointer.
    auto addItem = [](QMenu* menu, const char* name, const QString& caption, bool visible) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setVisible(visible);
        return action;
    };
    mnu_help_Za_Test = addItem(mnu_help, "mnu_help_Za_Test", QStringLiteral("За теста"), true);
    mnu_Test_Dis_Otgowori0 =
        addItem(mnu_help, "mnu_Test_Dis_Otgowori0", QStringLiteral("Одобрени учебници"), true);
    mnu_help_Ochakw_rez =
        addItem(mnu_help, "mnu_help_Ochakw_rez", QStringLiteral("Очаквани резултати"), true);
    mnu_help_dopuln_pomosh = addItem(mnu_help, "mnu_help_dopuln_pomosh",
                                     QStringLiteral("Информация за материала на теста"), true);
    // This item and the two after it start hidden. The first four help items are visible from the
    // start.
    mnu_help_dopuln_wypros = addItem(mnu_help, "mnu_help_dopuln_wypros",
                                     QStringLiteral("Помощен  материал за въпроса"), false);
    mnu_Test_Dis_OtgoworiN = addItem(mnu_help, "mnu_Test_Dis_OtgoworiN",
                                     QStringLiteral("Помощен  материал за отговорите"), false);
    mnu_help_dopuln_pomoshN =
        addItem(mnu_help, "mnu_help_dopuln_pomoshN", QStringLiteral("Помощен  материал"), false);

    mnu_awtori = bar->addMenu(QStringLiteral("Автори"));
    mnu_awtori->setObjectName(QStringLiteral("mnu_awtori"));
    // ParseHeader replaces this caption with the text of header row 2.
    awtor_T = addItem(mnu_awtori, "awtor_T", QStringLiteral("Автор на теста: "), true);
    awtor_P = addItem(mnu_awtori, "awtor_P",
                      QStringLiteral("Програма за тестове „Веларис“, версия 1.27"), true);
}

void Test_Nach::connectHandlers() {
    for (int i = 0; i <= 5; ++i) {
        // Each lambda captures its own index, so all six buttons share one handler that branches
        // on i.
        connect(cmdTest[i], &QPushButton::clicked, this, [this, i] { cmdTest_Click(i); });
    }
    connectOptionButtons();  // navigation.cpp
    connectPictureHandlers();
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    // Ticks reach Timer2_Timer, which returns at once unless revealTimerEnabled_ is set.
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });

    connect(mnuKrajtest, &QAction::triggered, this, [this] { mnuKrajtest_Click(); });
    connect(mnu_cwiat_fint, &QAction::triggered, this, [this] { mnu_cwiat_fint_Click(); });
    connect(mnu_help_Za_Test, &QAction::triggered, this, [this] { mnu_help_Za_Test_Click(); });
    connect(mnu_Test_Dis_Otgowori0, &QAction::triggered, this,
            [this] { mnu_Test_Dis_Otgowori0_Click(); });
    connect(mnu_help_Ochakw_rez, &QAction::triggered, this,
            [this] { mnu_help_Ochakw_rez_Click(); });
    connect(mnu_help_dopuln_pomosh, &QAction::triggered, this,
            [this] { mnu_help_dopuln_pomosh_Click(); });
    connect(mnu_help_dopuln_wypros, &QAction::triggered, this,
            [this] { mnu_help_dopuln_wypros_Click(); });
    connect(mnu_Test_Dis_OtgoworiN, &QAction::triggered, this,
            [this] { mnu_Test_Dis_OtgoworiN_Click(); });
    connect(mnu_help_dopuln_pomoshN, &QAction::triggered, this,
            [this] { mnu_help_dopuln_pomoshN_Click(); });
}

void Test_Nach::closeEvent(QCloseEvent* event) {
    // The window has no close box; a close request from the system never closes it by itself.
    event->ignore();
    // Ignoring the event keeps the window open, and onCloseRequested handles the request from
    // there.
    onCloseRequested();
}

}  // namespace window
