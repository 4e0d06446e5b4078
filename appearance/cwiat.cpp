// The appearance editor: its design, its opening steps, the colour composer and the save.
#include "cwiat.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QSlider>
#include <QVBoxLayout>

#include "engine/core/numbers.h"

namespace appearance {

namespace {

using core::twipsToPixels;

// The editor's own font; the font list opens on the entry of this name.
const char kEditorFontName[] = "Times New Roman";

// Sets the pixel geometry from design values given in twips, and keeps those design values on the
// widget in a "twips" property.
void place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                   twipsToPixels(height));
    w->setProperty("twips", QRect(left, top, width, height));
}

// Gives the design names of control arrays: indexedName("Label_Cv", 3) is "Label_Cv_3".
QString indexedName(const char* name, int index) {
    return QString::fromLatin1(name) + QLatin1Char('_') + QString::number(index);
}

// Changes one role of a copy of the widget's palette and sets the copy back, so the widget's other
// roles stay as they were.
void setRole(QWidget* w, QPalette::ColorRole role, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(role, colour);
    w->setPalette(p);
}

// The same for a colour as it is stored in the look values, turned into a QColor by
// core::colourFromNumber.
void setRole(QWidget* w, QPalette::ColorRole role, std::int32_t number) {
    setRole(w, role, core::colourFromNumber(number));
}

// Labels are opaque boxes in the system's button-face colour, so that they stay readable on
// whatever window colour the preview gives the editor.
void makeOpaque(QLabel* label) {
    // Without auto-fill a label paints no background, and the Window role set next would not show.
    label->setAutoFillBackground(true);
    setRole(label, QPalette::Window, QApplication::palette().color(QPalette::Button));
}

// A font-list entry: the list keeps itself in alphabetical order, case aside.
class FontEntry : public QListWidgetItem {
  public:
    explicit FontEntry(const QString& name) : QListWidgetItem(name) {}
    // The case-insensitive comparison decides first. Names equal apart from case fall back to
    // QString's code-unit order, so "Arial" comes before "arial" and the two keep a fixed order.
    // The font list has sorting enabled, so this order decides where each entry lands.
    bool operator<(const QListWidgetItem& other) const override {
        const int order = QString::compare(text(), other.text(), Qt::CaseInsensitive);
        return order != 0 ? order < 0 : text() < other.text();
    }
};

// The editor's 16 x 16 icon: three bands in red, green and blue.
QIcon editorIcon() {
    // The pixmap starts transparent. The three bands cover rows 1-4, 6-9 and 11-14, which leaves
    // rows 0, 5, 10 and 15 as transparent gaps.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.fillRect(0, 1, 16, 4, QColor(192, 0, 0));
    painter.fillRect(0, 6, 16, 4, QColor(0, 192, 0));
    painter.fillRect(0, 11, 16, 4, QColor(0, 0, 192));
    return QIcon(pixmap);
}

}  // namespace

// Form_Load comes last because it needs every control, and it runs after connectHandlers. So its
// current-row changes on both lists already call List_font_Click, and those calls write the font
// row and the size row of the working values during the opening.
Cwiat::Cwiat(QListWidget& lookSettings, QWidget* parent)
    : QDialog(parent), lookSettings_(lookSettings) {
    setObjectName(QStringLiteral("Cwiat"));
    setWindowTitle(QStringLiteral("Формиране на цвят/избор на шрифт"));
    // CustomizeWindowHint keeps only the hints listed with it: a title, a close button and a
    // fixed-size frame.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(editorIcon());
    setModal(true);
    QFont designFont(QString::fromLatin1(kEditorFontName));
    designFont.setPointSize(12);
    setFont(designFont);
    // The dialog's Window role is the preview of the window colour, which Update sets; auto-fill
    // makes it paint.
    setRole(this, QPalette::Window, QColor(128, 128, 128));
    setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // With a fixed size constraint the dialog always takes the layout's size hint, which is the
    // menu bar plus the fixed client area, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    buildMenu();
    layout->setMenuBar(menuBar);
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // The client area has the design's size, converted from twips.
    client->setFixedSize(twipsToPixels(kClientWidthTwips), twipsToPixels(kClientHeightTwips));
    layout->addWidget(client);
    buildControls(client);
    connectHandlers();

    Form_Load();
}

Cwiat::~Cwiat() = default;

void Cwiat::buildMenu() {
    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    // The menu bar keeps the system's colours, whatever the preview does to the window.
    QPalette systemPalette = QApplication::palette("QMenuBar");
    // With every role marked as set, the menu bar does not take on the colours that Update later
    // gives the dialog's palette.
    systemPalette.setResolveMask(~QPalette::ResolveMask(0));  // every role its own, none inherited
    menuBar->setPalette(systemPalette);
    menuBar->setAutoFillBackground(true);
    mnu_zapis = menuBar->addAction(QStringLiteral("Запис"));
    mnu_zapis->setObjectName(QStringLiteral("mnu_zapis"));
    mnu_Otkaz = menuBar->addAction(QStringLiteral("Отказ"));
    mnu_Otkaz->setObjectName(QStringLiteral("mnu_Otkaz"));
}

void Cwiat::buildControls(QWidget* client) {
    // picColor is the large swatch of the composed colour.
    picColor = new QFrame(client);
    picColor->setObjectName(QStringLiteral("picColor"));
    picColor->setFrameShape(QFrame::Panel);
    picColor->setFrameShadow(QFrame::Sunken);
    picColor->setAutoFillBackground(true);
    setRole(picColor, QPalette::Window, QColor(192, 192, 192));
    picColor->setToolTip(QStringLiteral("Получен изходен цвят"));
    place(picColor, 240, 120, 5055, 915);

    struct LabelDesign {
        int left, top, width, height;
        const char* caption;
        QColor colour;  // invalid: the window's text colour
        const char* tooltip;
    };
    // Entry 3 ("Цвят") is the label whose text Update replaces with the colour code. Entries 0-2
    // are the row letters beside the sliders, and entries 5-8 name the four targets.
    const LabelDesign kLabels[9] = {
        {120, 1560, 320, 315, "Ч", QColor(192, 0, 0), ""},
        {120, 2040, 320, 315, "З", QColor(0, 192, 0), ""},
        {120, 2520, 320, 315, "С", QColor(0, 0, 192), ""},
        {795, 1095, 4020, 255, "Цвят", QColor(),
         "Показва цифровата стойност на формирания цвят в 16-ична бройна система "},
        {3650, 3600, 1695, 375, "Размер на шрифта", QColor(),
         "Показва размера на буквите във формирания текст "},
        {4200, 1560, 1155, 285, "Цвят форма", QColor(), "За настройване цвета на фона на формата "},
        {4200, 2040, 1155, 285, "Фон текст", QColor(),
         "За настройване цвета на фона в текстовите полета "},
        {4200, 2520, 1155, 285, "Цвят текст", QColor(),
         " За настройване цвета на текста в текстовите полета "},
        {4200, 3000, 1155, 285, "Цвят бутон", QColor(),
         " За настройване цвета на фона на бутоните "},
    };
    QFont labelFont = font();
    // Labels use 9.75 points, while the dialog's design font is 12 points.
    labelFont.setPointSizeF(9.75);
    for (int i = 0; i < 9; ++i) {
        const LabelDesign& d = kLabels[i];
        auto* label = new QLabel(QString::fromUtf8(d.caption), client);
        label->setObjectName(indexedName("Label_Cv", i));
        label->setAlignment(Qt::AlignCenter);
        label->setFont(labelFont);
        makeOpaque(label);
        if (d.colour.isValid()) setRole(label, QPalette::WindowText, d.colour);
        label->setToolTip(QString::fromUtf8(d.tooltip));
        place(label, d.left, d.top, d.width, d.height);
        Label_Cv[i] = label;
    }

    // Row k holds slider k, its value label and option k; the fourth row holds only option 3, the
    // button colour, which has no slider.
    static const int kRowTops[4] = {1560, 2040, 2520, 3000};
    static const char* const kSliderTips[3] = {
        "Промяна на стойн остта на червената съставка ",
        "Промяна на стойн остта на зелената съставка ",
        "Промяна на стойн остта на синята съставка ",
    };
    static const char* const kValueCaptions[3] = {"R", "G", "B"};
    static const char* const kValueTips[3] = {
        "Цифрова стойност на червения цвят в обхвата [0 - 255] ",
        "Цифрова стойност на зеления цвят в обхвата [0 - 255] ",
        "Цифрова стойност на синия цвят в обхвата [0 - 255] ",
    };
    const QColor kPartColours[3] = {QColor(192, 0, 0), QColor(0, 192, 0), QColor(0, 0, 192)};
    for (int k = 0; k < 3; ++k) {
        auto* slider = new QSlider(Qt::Horizontal, client);
        slider->setObjectName(indexedName("Slider1", k));
        // Each slider is one colour part, 0..255; the page step moves it by 16.
        slider->setRange(0, 255);
        slider->setSingleStep(1);
        slider->setPageStep(16);
        slider->setTickPosition(QSlider::NoTicks);
        slider->setToolTip(QString::fromUtf8(kSliderTips[k]));
        place(slider, 440, kRowTops[k], 3000, 315);
        Slider1[k] = slider;

        auto* value = new QLabel(QString::fromLatin1(kValueCaptions[k]), client);
        value->setObjectName(indexedName("Label_ST", k));
        value->setAlignment(Qt::AlignCenter);
        value->setFont(labelFont);
        makeOpaque(value);
        setRole(value, QPalette::WindowText, kPartColours[k]);
        value->setToolTip(QString::fromUtf8(kValueTips[k]));
        // These labels show "R", "G", "B" only until the first Update, which replaces each with
        // its slider's value.
        place(value, 3440, kRowTops[k], 315, 315);
        Label_ST[k] = value;
    }

    static const char* const kTargetTips[4] = {
        " За настройване цвета на фона на формата ",
        " За настройване цвета на фона в текстовите полета ",
        " За настройване цвета на текста в текстовите полета ",
        " За настройване цвета на фона на бутоните ",
    };
    Option1Group = new QButtonGroup(this);
    Option1Group->setObjectName(QStringLiteral("Option1"));
    // The button ids 0..3 are the target numbers that Update's switch and lookPartRow take, so
    // idClicked passes the target directly.
    Option1Group->setExclusive(true);
    for (int k = 0; k < 4; ++k) {
        auto* option = new QRadioButton(client);
        option->setObjectName(indexedName("Option1", k));
        // Its background is the target's swatch, set in the window role; an option button
        // would fill from the button role.
        option->setAutoFillBackground(true);
        option->setBackgroundRole(QPalette::Window);
        option->setToolTip(QString::fromUtf8(kTargetTips[k]));
        place(option, 3860, kRowTops[k], 345, 285);
        Option1Group->addButton(option, k);
        Option1[k] = option;
    }
    // Target 0, the window colour, is checked from the start, which is the target Form_Load loads
    // into the sliders.
    Option1[0]->setChecked(true);

    Text_Cv = new QLineEdit(QStringLiteral("Шрифт"), client);
    Text_Cv->setObjectName(QStringLiteral("Text_Cv_0"));
    Text_Cv->setAlignment(Qt::AlignCenter);
    Text_Cv->setReadOnly(true);
    Text_Cv->setToolTip(
        QStringLiteral("Полето илюстрира шрифт, размер на букви, цвят и фон на букви "));
    place(Text_Cv, 960, 3000, 1575, 405);

    List_font[0] = new QListWidget(client);
    List_font[0]->setObjectName(QStringLiteral("List_font_0"));
    // Because of sorting, a row number in this list is a position in alphabetical order, not in
    // the look settings.
    List_font[0]->setSortingEnabled(true);
    List_font[0]->setSelectionMode(QAbstractItemView::SingleSelection);
    List_font[0]->setToolTip(QStringLiteral(" Определя избрания шрифт "));
    place(List_font[0], 240, 3480, 3135, 1485);

    List_font[1] = new QListWidget(client);
    List_font[1]->setObjectName(QStringLiteral("List_font_1"));
    List_font[1]->setSelectionMode(QAbstractItemView::SingleSelection);
    // Seven sizes, 8 to 14 points.
    for (int size = 8; size <= 14; ++size) List_font[1]->addItem(QString::number(size));
    List_font[1]->setToolTip(QStringLiteral(" Определя размера на буквите "));
    place(List_font[1], 4080, 4200, 735, 630);
}

void Cwiat::connectHandlers() {
    // A slider's value change calls the handler only while settingSliders_ is false, so
    // setSlidersByProgram causes no composing.
    for (int k = 0; k < 3; ++k) {
        // Only a movement by the user composes the colour; the program's own settings of the
        // sliders are followed by an explicit Update.
        connect(Slider1[k], &QSlider::valueChanged, this, [this, k] {
            if (!settingSliders_) Slider1_Scroll(k);
        });
    }
    connect(Option1Group, &QButtonGroup::idClicked, this, [this](int k) { Option1_Click(k); });
    for (int i = 0; i < 2; ++i) {
        // clear() in FillFontList reports row -1, which has no entry and is skipped here.
        connect(List_font[i], &QListWidget::currentRowChanged, this, [this, i](int row) {
            if (row >= 0) List_font_Click(i);
        });
    }
    connect(mnu_zapis, &QAction::triggered, this, [this] { mnu_zapis_Click(); });
    connect(mnu_Otkaz, &QAction::triggered, this, [this] { mnu_Otkaz_Click(); });
}

void Cwiat::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The frame's size is known only once the dialog is shown, so it is centred on the available
    // area of its screen here.
    if (QScreen* s = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(s->availableGeometry().center());
        move(frame.topLeft());
    }
}

// checkedId is -1 when no option is checked, and that case counts as target 0.
int Cwiat::target() const {
    const int id = Option1Group->checkedId();
    return id < 0 ? 0 : id;
}

// Form_Load reads up to kLookRowCount rows; a shorter list gives fewer rows to
// core::lookValuesFromRows.
void Cwiat::Form_Load() {
    // 1. The working copy of rows 2 to 18.
    QStringList rows;
    for (int i = 0; i < core::kLookRowCount && i < lookSettings_.count(); ++i) {
        rows.append(lookSettings_.item(i)->text());
    }
    lookValues_ = core::lookValuesFromRows(rows);
    // 2. The font list, on the editor's own font when it is listed.
    FillFontList();
    // 3. The sample's size.
    if (lookValues_[core::kLookFontSizeRow] > 0) {
        QFont f = Text_Cv->font();
        f.setPointSize(lookValues_[core::kLookFontSizeRow]);
        Text_Cv->setFont(f);
    }
    // 4. The size list on that size.
    for (int i = 0; i < List_font[1]->count(); ++i) {
        if (List_font[1]->item(i)->text().toInt() == lookValues_[core::kLookFontSizeRow]) {
            List_font[1]->setCurrentRow(i);
        }
    }
    // 5. The swatches and the sample.
    using core::lookColourRow;
    // Each option gets its target's stored colour as its swatch; picColor then shows the composed
    // colour once Update runs.
    setRole(picColor, QPalette::Window, lookValues_[lookColourRow(core::WindowColour)]);
    setRole(Option1[0], QPalette::Window, lookValues_[lookColourRow(core::WindowColour)]);
    setRole(Text_Cv, QPalette::Base, lookValues_[lookColourRow(core::TextBackColour)]);
    setRole(Option1[1], QPalette::Window, lookValues_[lookColourRow(core::TextBackColour)]);
    setRole(Text_Cv, QPalette::Text, lookValues_[lookColourRow(core::TextColour)]);
    setRole(Option1[2], QPalette::Window, lookValues_[lookColourRow(core::TextColour)]);
    setRole(Option1[3], QPalette::Window, lookValues_[lookColourRow(core::ButtonColour)]);
    // 6. The sliders on the parts of WindowColour, then 7. the composer.
    using core::lookPartRow;
    // Setting all three sliders under the guard keeps Update from composing with a mix of old and
    // new parts; Update then runs once.
    setSlidersByProgram(lookValues_[lookPartRow(core::WindowColour, 0)],
                        lookValues_[lookPartRow(core::WindowColour, 1)],
                        lookValues_[lookPartRow(core::WindowColour, 2)]);
    Update();
}

// Font names are read from row kLookFontRowsFirst to the end of the list. The current row lands on
// the dialog's own family only when that family is listed; making it current calls
// List_font_Click(0).
void Cwiat::FillFontList() {
    QListWidget* fonts = List_font[0];
    fonts->clear();
    for (int i = core::kLookFontRowsFirst; i < lookSettings_.count(); ++i) {
        fonts->addItem(new FontEntry(lookSettings_.item(i)->text()));
    }
    const QString own = font().family();
    for (int i = 0; i < fonts->count(); ++i) {
        if (fonts->item(i)->text() == own) fonts->setCurrentRow(i);
    }
}

void Cwiat::setSlidersByProgram(int red, int green, int blue) {
    // The guard stays set across all three setValue calls and is cleared right after.
    settingSliders_ = true;
    Slider1[0]->setValue(red);
    Slider1[1]->setValue(green);
    Slider1[2]->setValue(blue);
    settingSliders_ = false;
}

// Update shows each slider's number and composes the colour of the checked target through
// core::composeLookColour. It previews the colour on the dialog or the sample according to the
// target, then on that target's swatch and on picColor, and writes its code in Label_Cv[3].
void Cwiat::Update() {
    for (int k = 0; k < 3; ++k) Label_ST[k]->setText(QString::number(Slider1[k]->value()));
    const int k = target();
    currentColour_ = core::composeLookColour(lookValues_, k, Slider1[0]->value(),
                                             Slider1[1]->value(), Slider1[2]->value());
    switch (k) {
        case core::WindowColour:
            setRole(this, QPalette::Window, currentColour_);
            break;
        case core::TextBackColour:
            setRole(Text_Cv, QPalette::Base, currentColour_);
            break;
        case core::TextColour:
            setRole(Text_Cv, QPalette::Text, currentColour_);
            break;
        default:
            break;  // the button colour has no sample
    }
    setRole(Option1[k], QPalette::Window, currentColour_);
    setRole(picColor, QPalette::Window, currentColour_);
    Label_Cv[3]->setText(core::colourCodeText(currentColour_));
}

// The index is not used, because the colour is always composed from all three sliders.
void Cwiat::Slider1_Scroll(int /*index*/) {
    Update();
}

// Loads the three stored parts of the chosen target into the sliders, then composes and previews
// them.
void Cwiat::Option1_Click(int index) {
    using core::lookPartRow;
    setSlidersByProgram(lookValues_[lookPartRow(index, 0)], lookValues_[lookPartRow(index, 1)],
                        lookValues_[lookPartRow(index, 2)]);
    Update();
}

// List 0 sets the sample's family and stores the current row, which is a position in the sorted
// list. List 1 sets the sample's size and stores the size the sample took.
void Cwiat::List_font_Click(int index) {
    QListWidgetItem* entry = List_font[index]->currentItem();
    if (entry == nullptr) return;
    QFont f = Text_Cv->font();
    if (index == 0) {
        f.setFamily(entry->text());
        Text_Cv->setFont(f);
        lookValues_[core::kLookFontNameRow] = List_font[0]->currentRow();
    } else {
        // Text that is not a number gives 0 and leaves the size unchanged.
        const double size = core::toSingle(entry->text().toDouble());
        if (size > 0) f.setPointSizeF(size);
        Text_Cv->setFont(f);
        // The size the sample really took: the platform may have adjusted it.
        lookValues_[core::kLookFontSizeRow] =
            static_cast<std::int32_t>(core::roundHalfEven(QFontInfo(Text_Cv->font()).pointSizeF()));
    }
}

// The rows are copied, core::saveLookValues writes the working values and the selected font name
// into the copy, and then rows kLookFontNameRow onward are written back.
void Cwiat::mnu_zapis_Click() {
    QStringList rows;
    for (int i = 0; i < core::kLookRowCount && i < lookSettings_.count(); ++i) {
        rows.append(lookSettings_.item(i)->text());
    }
    const QList<QListWidgetItem*> selected = List_font[0]->selectedItems();
    core::saveLookValues(rows, lookValues_, selected.isEmpty() ? QString() : selected[0]->text());
    while (lookSettings_.count() < core::kLookRowCount) lookSettings_.addItem(QString());
    for (int i = core::kLookFontNameRow; i < core::kLookRowCount; ++i) {
        lookSettings_.item(i)->setText(rows[i]);
    }
    // Otkaz only rejects, so the look settings list keeps its rows, because every edit was made to
    // the working copy.
    accept();
}

void Cwiat::mnu_Otkaz_Click() {
    reject();
}

}  // namespace appearance
