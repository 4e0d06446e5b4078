// The look of the main window: the look settings rows in the hidden list List_font(1), filled at
// start-up with the screen fonts and the design colours, the dressing of the window from them,
// the appearance editor that changes them, and the flat faces that show those colours exactly.
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QListWidget>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QTextEdit>
#include <algorithm>
#include <qdrawutil.h>

#include "appearance/cwiat.h"
#include "engine/core/look_settings.h"
#include "engine/window/picture_viewer.h"
#include "test_nach.h"

namespace window {

namespace {

QString lookRow(const QListWidget* list, int row) {
    const QListWidgetItem* item = list->item(row);
    return item != nullptr ? item->text() : QString();
}

void setRole(QWidget* w, QPalette::ColorRole role, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(role, colour);
    w->setPalette(p);
}

// The application's style, except that a button face (the six buttons, the lists' drop-down
// buttons) is one flat area in exactly the palette's button colour inside a plain raised or sunken
// border: many styles shade the face into a gradient around that colour, which would show neither
// the design colour nor a colour chosen in the appearance editor. Captions, pictures, arrows and
// focus marks are the application style's own.
class FlatFaceStyle : public QProxyStyle {
  public:
    explicit FlatFaceStyle(const QString& baseStyle) : QProxyStyle(baseStyle) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_PanelButtonCommand || element == PE_PanelButtonBevel) {
            const bool sunken = (option->state & (State_Sunken | State_On)) != 0;
            const QBrush face = option->palette.brush(QPalette::Button);
            qDrawWinButton(painter, option->rect, option->palette, sunken, &face);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        // Some styles draw a button's bevel without asking for the panel above.
        if (element == CE_PushButtonBevel) {
            drawPrimitive(PE_PanelButtonCommand, option, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

}  // namespace

void Test_Nach::useFlatFaces() {
    // Made from the style the application has now, whatever the machine gave it; owned by the
    // window, whose controls are deleted before it.
    auto* style = new FlatFaceStyle(QApplication::style()->name());
    style->setParent(this);
    for (QPushButton* button : cmdTest) button->setStyle(style);
    for (QComboBox* list : klas) list->setStyle(style);
    // An option button fills its background from the button role unless told otherwise; its
    // design background is set in the window role.
    for (int i = 1; i <= 6; ++i) Otgowor[i]->setBackgroundRole(QPalette::Window);
}

void Test_Nach::LoadScreenFonts() {
    const QStringList families =
        services_.fonts != nullptr ? services_.fonts->families() : QStringList();
    for (const QString& name : core::listedScreenFonts(families)) List_font->addItem(name);
}

void Test_Nach::StoreDesignColours() {
    const QColor sources[core::kLookColourCount] = {
        palette().color(QPalette::Window),              // the window's background
        Text_otg[0]->palette().color(QPalette::Base),   // the question box's background
        Text_otg[0]->palette().color(QPalette::Text),   // and its text colour
        cmdTest[0]->palette().color(QPalette::Button),  // the first button's background
    };
    QStringList rows;
    for (int i = 0; i < core::kLookRowCount; ++i) rows.append(lookRow(List_font, i));
    for (int k = 0; k < core::kLookColourCount; ++k) {
        core::storeLookColour(rows, k, core::colourNumber(sources[k]));
    }
    while (List_font->count() < core::kLookRowCount) List_font->insertItem(List_font->count(), {});
    for (int row = core::lookColourRow(0); row < core::kLookRowCount; ++row) {
        List_font->item(row)->setText(rows[row]);
    }
    ApplyLook();
}

void Test_Nach::ApplyLook() {
    using core::lookColourRow;
    using core::readLookNumber;
    const QColor windowColour = core::colourFromNumber(
        readLookNumber(lookRow(List_font, lookColourRow(core::WindowColour))));
    setRole(this, QPalette::Window, windowColour);
    setRole(Frame1, QPalette::Window, windowColour);
    Picture_T->setBackgroundColour(windowColour);

    const QColor textBack = core::colourFromNumber(
        readLookNumber(lookRow(List_font, lookColourRow(core::TextBackColour))));
    const QColor text =
        core::colourFromNumber(readLookNumber(lookRow(List_font, lookColourRow(core::TextColour))));
    const double size = core::readLookSize(lookRow(List_font, core::kLookFontSizeRow));
    const QString fontName = lookRow(List_font, core::kLookFontNameRow);
    for (int i = 0; i <= std::min<int>(layoutArrayLast_[1], 7); ++i) {
        QTextEdit* box = Text_otg[i];
        QPalette p = box->palette();
        p.setColor(QPalette::Base, textBack);
        p.setColor(QPalette::Text, text);
        box->setPalette(p);
        // Only the size and (when one is set) the name change: bold, italic and the marks stay.
        QFont f = box->font();
        if (size > 0) f.setPointSizeF(size);
        if (!fontName.isEmpty()) f.setFamily(fontName);
        box->setFont(f);
    }

    const QColor buttonColour = core::colourFromNumber(
        readLookNumber(lookRow(List_font, lookColourRow(core::ButtonColour))));
    for (int i = 0; i <= std::min<int>(layoutArrayLast_[2], 5); ++i)
        setRole(cmdTest[i], QPalette::Button, buttonColour);
}

void Test_Nach::mnu_cwiat_fint_Click() {
    {
        // Modal: the main window takes no input meanwhile, but its timers keep ticking.
        appearance::Cwiat editor(*List_font, this);
        editor.exec();
    }
    ApplyLook();
}

}  // namespace window
