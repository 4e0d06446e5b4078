// The appearance editor Cwiat: composes the main window's four look colours from red, green and
// blue sliders, chooses the text boxes' font and size, previews them on itself and on a sample
// box, and on "Запис" writes them back into the look settings (the rows of the main window's
// hidden list). It knows the look settings only through that list.
#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>

#include "engine/core/look_settings.h"

class QAction;
class QButtonGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QRadioButton;
class QSlider;

namespace appearance {

class Cwiat : public QDialog {
    Q_OBJECT

  public:
    // `lookSettings` is the list that holds the look settings rows (0..18, then the font names);
    // it must outlive the editor. The opening steps run here.
    explicit Cwiat(QListWidget& lookSettings, QWidget* parent = nullptr);
    ~Cwiat() override;

    // --- procedures and handlers (tests call them directly) ---
    void Form_Load();
    void FillFontList();
    void Update();
    void Slider1_Scroll(int index);
    void Option1_Click(int index);
    void List_font_Click(int index);
    void mnu_zapis_Click();  // "Запис"
    void mnu_Otkaz_Click();  // "Отказ"

    // --- read access ---
    const core::LookValues& lookValues() const { return lookValues_; }
    std::int32_t currentColour() const { return currentColour_; }
    // The selected target, 0..3.
    int target() const;

    // The design client area, in twips.
    static constexpr int kClientWidthTwips = 5550;
    static constexpr int kClientHeightTwips = 5115;

    // --- controls (objectName = design name, e.g. "Slider1_2") ---
    QFrame* picColor = nullptr;
    std::array<QLabel*, 9> Label_Cv{};
    std::array<QSlider*, 3> Slider1{};
    std::array<QLabel*, 3> Label_ST{};
    std::array<QRadioButton*, 4> Option1{};
    QButtonGroup* Option1Group = nullptr;
    QLineEdit* Text_Cv = nullptr;             // Text_Cv(0), the sample
    std::array<QListWidget*, 2> List_font{};  // 0 the fonts, 1 the sizes
    QMenuBar* menuBar = nullptr;
    QAction* mnu_zapis = nullptr;
    QAction* mnu_Otkaz = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void buildControls(QWidget* client);
    void buildMenu();
    void connectHandlers();
    void setSlidersByProgram(int red, int green, int blue);

    QListWidget& lookSettings_;
    core::LookValues lookValues_{};
    std::int32_t currentColour_ = 0;
    bool settingSliders_ = false;
};

}  // namespace appearance
