// The main window: the home of the whole test. Its behaviour is split by concern over the
// files of this folder (startup.cpp, messages.cpp, drive_marker.cpp, configuration.cpp,
// registration.cpp, orders.cpp, display.cpp, pictures.cpp, navigation.cpp, scoring.cpp,
// results.cpp, exit.cpp, hint_explain.cpp, reveal.cpp, clock.cpp, bars.cpp, help.cpp,
// copy_guard.cpp, layout.cpp, look.cpp); this header is the one list of its controls and state.
#pragma once

#include <QImage>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>

#include "content/bank.h"
#include "engine/core/bar_geometry.h"
#include "engine/core/layout.h"
#include "engine/core/run_state.h"
#include "engine/core/settings.h"
#include "platform/marker_file.h"
#include "platform/services.h"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTextEdit;
class QTimer;
class QListWidget;
class QButtonGroup;

namespace window {

class PictureViewer;
class ShapeStrip;

class Test_Nach : public QMainWindow {
    Q_OBJECT

  public:
    Test_Nach(const platform::Services& services, const content::Bank& bank,
              QWidget* parent = nullptr);
    ~Test_Nach() override;

    // The load step: runs the start-up sequence. Ends the program (through the services' end)
    // on a failed start-up check.
    void Form_Load();

    // --- public procedures -------------------------------------------------------------
    QString Greska_Otgowor1(std::uint8_t& Ot_kyde);
    [[noreturn]] void ShowMessageAndEnd(std::uint8_t code);
    std::uint8_t ReportFileStatus(const QString& filespec);
    void Poema_Nastrojki();
    QString Fn_Decrypt(const QByteArray& Tekst_za_dekodirane);

    // --- event handlers (tests call them directly) ------------------------------------
    void cmdTest_Click(int index);
    void Otgowor_Click(int index);
    void Picture_T_Click();
    void HScroll_T_Change();
    void VScroll_T_Change();
    void HScroll_T_Scroll();  // the thumb being dragged
    void VScroll_T_Scroll();
    void Timer1_Timer();
    void Timer2_Timer();
    void mnuKrajtest_Click();
    void mnu_cwiat_fint_Click();
    void mnu_help_Za_Test_Click();
    void mnu_Test_Dis_Otgowori0_Click();
    void mnu_help_Ochakw_rez_Click();
    void mnu_help_dopuln_pomosh_Click();
    void mnu_help_dopuln_wypros_Click();
    void mnu_Test_Dis_OtgoworiN_Click();
    void mnu_help_dopuln_pomoshN_Click();
    // The copy guard (copy_guard.cpp). Key codes and buttons as the window reports them: key 17
    // is Ctrl; buttons 1 left, 2 right, 4 middle; shift state 1 Shift, 2 Ctrl, 4 Alt; x, y in
    // twips. A press on the window's own surface (no control under it) is Form_MouseDown.
    void Form_KeyDown(std::int16_t keyCode, std::int16_t shift);
    void Form_MouseDown(int button, int shift, int x, int y);
    void Text_otg_MouseDown(int index, int button, int shift, int x, int y);
    // The window's resize (layout.cpp): every laid-out control placed from its layout ratios at
    // the current client size; nothing before the capture.
    void Form_Resize();

    // --- read access for tests and helpers --------------------------------------------
    const core::TestSettings& settings() const { return settings_; }
    const core::RunCounters& counters() const { return counters_; }
    const core::SlotRunState& slotState() const { return slots_; }
    const core::RunOrder& order() const { return order_; }
    const core::GradingScale& gradingScale() const { return grading_; }
    std::uint8_t questionCount() const { return questionCount_; }
    std::uint8_t optionCount() const { return optionCount_; }
    std::uint8_t mandatoryCount() const { return mandatoryCount_; }
    std::int16_t timeLimitSeconds() const { return timeLimitSeconds_; }
    std::uint8_t currentDriveType() const { return currentDriveType_; }
    std::uint8_t revealEffectCount() const { return revealEffectCount_; }
    std::uint8_t pictureMode() const { return pictureMode_; }
    const QString& testCode() const { return testCode_; }
    const QString& configFilePath() const { return configFilePath_; }
    const QString& runMarkerPath() const { return runMarkerPath_; }
    const QString& resultFilePath() const { return resultFilePath_; }
    const QStringList& configStrings() const { return configStrings_; }
    // The real path of a path in the program's own form ("\TEST\X.CFG").
    QString realPath(const QString& programPath) const;
    // Key preview: switched on at the end of start-up; the window then sees every key first.
    bool keyPreview() const { return keyPreview_; }
    const std::array<std::uint8_t, 8>& layoutArrayLast() const { return layoutArrayLast_; }
    const QString& driveRoot() const { return driveRoot_; }
    std::uint8_t answerBarStepped() const { return answerBarStepped_; }
    std::int32_t clockSeconds() const { return clockSeconds_; }
    // The window's message boxes open now, nested ones counted (messages.cpp).
    int openMessageBoxes() const { return openMessageBoxes_; }
    // The test clock (clock.cpp): TotalSeconds since registration, never reset.
    std::int32_t totalSeconds() const { return totalSeconds_; }
    // The progress strips' geometry (bars.cpp; initial values stored by the layout capture).
    const core::BarGeometry& barGeometry() const { return barGeometry_; }
    // The picture reveal (hint_explain.cpp, reveal.cpp): RevealEffect, RevealStep, the reveal
    // timer's interval in ms (Timer2's own value, kept between reveals) and whether Timer2 is
    // enabled. Timer2 ticks only while it is enabled with an interval above 0.
    std::int16_t revealEffect() const { return revealEffect_; }
    std::int32_t revealStep() const { return revealStep_; }
    std::int32_t revealInterval() const { return revealInterval_; }
    bool revealTimerEnabled() const { return revealTimerEnabled_; }
    // The proportional layout (layout.cpp): LayoutRatio and FirstStripRow, filled once by
    // CaptureLayout. The time bar reads its strips' rows FirstStripRow and FirstStripRow + 1.
    const core::LayoutRatio& layoutRatio() const { return layoutRatio_; }
    std::uint8_t firstStripRow() const { return firstStripRow_; }

    // The design client area, in twips.
    static constexpr int kClientWidthTwips = 11880;
    static constexpr int kClientHeightTwips = 8310;

  protected:
    void closeEvent(QCloseEvent* event) override;
    // Form_Resize: places every laid-out control from its layout ratios (layout.cpp).
    void resizeEvent(QResizeEvent* event) override;
    // Once shown maximised, a window the window system restores, minimises or moves is put back
    // maximised in its place (layout.cpp).
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

  private:
    // --- construction (test_nach.cpp) ---
    void buildControls();
    void buildMenus();
    void connectHandlers();
    // A close request from the system (the window has no close box); filled by the exit code.
    void onCloseRequested();

    // --- start-up (startup.cpp) ---
    void ParseHeader();
    void ComputeTimeLimit();
    void HideSurplusOptions();
    void ShowStartInstructions();
    void SetLayoutArrayLast();
    void FormFilePaths();
    void SizeOptionFrame();
    void ReadRevealEffectCount();

    // --- drive check and run marker (drive_marker.cpp) ---
    void CheckDriveType();
    void CheckRunMarker();
    void CreateRunMarker();
    [[noreturn]] void endProgram(int status);

    // --- configuration (configuration.cpp) ---
    void CheckConfigFile(const QString& path);
    void ReadConfiguration(const QString& path);

    // --- registration (registration.cpp) ---
    void RegisterPupilAndStart();
    std::uint8_t FindEmptyEntryField();

    // --- orders (orders.cpp) ---
    void BuildQuestionOrder();
    void ShuffleOptionOrder();
    void ResolveQuestionSlot();
    void DisplayCurrentQuestion();

    // --- question display (display.cpp) ---
    void ShowQuestion();
    void RestoreChosenOption();
    void MarkAnswerFonts(std::uint8_t mode);

    // --- navigation and answering (navigation.cpp) ---
    void GoToNextQuestion();
    void GoToPreviousQuestion();
    void ApplyAnswerLock();
    void LockAnswerOptions();
    void UnlockAnswerOptions();
    void ClearFeedback();
    // Otgowor_Click for every choice of an option, however it is made.
    void connectOptionButtons();

    // --- picture viewer (picture_viewer.cpp drives PictureViewer) ---
    void ShowQuestionPicture();
    void PreparePictureView();
    void DrawPictureView();

    // --- scoring and results (scoring.cpp, results.cpp) ---
    void ComputeScore(std::uint8_t mode);
    // Shows the grade of ScorePercent in Text_Dru(3) and returns it.
    QString ShowVerbalGrade();
    void SetDefaultGrade();
    void BuildResultFileName();
    void WriteResultStartLine();
    void WriteResultDetails();
    [[noreturn]] void FinishTest();

    // --- run interval and exit (exit.cpp) ---
    void CheckRunInterval();
    void ConfirmExit();

    // --- helpers of the main road (pictures.cpp, results.cpp) ---
    // Connects the viewer's click and its scroll bars to their handlers (once).
    void connectPictureHandlers();
    // Tells the user that the result file could not be written (or an old one not deleted).
    void ReportResultFileFailure(const QString& programPath, bool deleting);

    // --- look, layout, aids, hint and explanation, bars (look.cpp, layout.cpp, help.cpp,
    //     hint_explain.cpp, bars.cpp) ---
    void LoadScreenFonts();
    // Button faces flat in exactly their colours under any style (look.cpp); called once, at
    // construction.
    void useFlatFaces();
    void StoreDesignColours();
    void ApplyLook();
    void CaptureLayout();
    void UpdateAidFlagsAndHelpMenus();
    void StepAnswerBar();
    void ResetTimeBar();
    void StepWriteProgressBar();
    void ShowExplanation();
    void UseEliminationHint();

    // --- test clock (clock.cpp) and progress bars (bars.cpp) ---
    void ShowElapsedTime();
    void HoldPenaltyDelay();
    void StepTimeBar();
    // The hold's burst of points on the window's own drawing surface, cleared at its end.
    void DrawPenaltyBurst();
    // The time bar strips' layout ratios (rows FirstStripRow and FirstStripRow + 1).
    core::TimeStripRatios timeStripRatios() const;
    // The client size at which the capture took the bars' values (bars.cpp).
    void NoteBarClientSize();
    // A bar's values taken again at the current client size when they were taken at another.
    void TakeBarAtCurrentSize(core::Bar bar);
    // The client size (twips) each bar's values were taken at, by core::Bar: heights for the
    // answer and time bars, the width for the write-progress bar.
    std::array<float, 3> barClientSize_{};

    // --- help menu (help.cpp) and copy guard (copy_guard.cpp) ---
    // One help display per list (Distrak, Text_wyp.Text_wyp, Text_Opis): code 0 shows slot 0
    // of the list whole, any other code row 0 of the list at CurrentSlot.
    void ShowAnswersHelp(std::uint8_t code);
    void ShowQuestionHelp(std::uint8_t code);
    void ShowMaterialHelp(std::uint8_t code);
    // Routes keys (once key preview is on) and mouse presses of the window to the guard, and
    // keeps the window's selections out of the primary selection while the guard is on.
    void installCopyGuard();
    // Empties the clipboard and, while the guard is on, the primary selection.
    void clearClipboardGuarded();

    // --- services and content ---
    // Puts the count of open message boxes in front of the message service (messages.cpp), so
    // that every box the window shows is counted in one place.
    void countMessageBoxes();
    platform::Services services_;
    std::unique_ptr<platform::MessageBoxes> countedMessages_;
    int openMessageBoxes_ = 0;
    const content::Bank& bank_;
    QString driveRoot_;  // real folder standing for the drive's root

  public:
    // --- controls (objectName = design name, e.g. "cmdTest_4") ---
    std::array<QTextEdit*, 8> Text_otg{};
    QFrame* Frame1 = nullptr;
    std::array<QRadioButton*, 7> Otgowor{};  // 1..6; [0] unused
    QButtonGroup* OtgoworGroup = nullptr;    // Otgowor(1..6) as one exclusive group (ids 1..6)
    std::array<QPushButton*, 6> cmdTest{};
    std::array<QLineEdit*, 5> Text_Dru{};
    std::array<QComboBox*, 2> klas{};
    std::array<QLabel*, 4> Label1{};
    std::array<ShapeStrip*, 7> Shape_Lenta{};
    PictureViewer* Picture_T = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
    QListWidget* List_font = nullptr;
    // menus
    QAction* mnuKrajtest = nullptr;
    QAction* mnu_cwiat_fint = nullptr;
    QMenu* mnu_help = nullptr;
    QAction* mnu_help_Za_Test = nullptr;
    QAction* mnu_Test_Dis_Otgowori0 = nullptr;
    QAction* mnu_help_Ochakw_rez = nullptr;
    QAction* mnu_help_dopuln_pomosh = nullptr;
    QAction* mnu_help_dopuln_wypros = nullptr;
    QAction* mnu_Test_Dis_OtgoworiN = nullptr;
    QAction* mnu_help_dopuln_pomoshN = nullptr;
    QMenu* mnu_awtori = nullptr;
    QAction* awtor_T = nullptr;
    QAction* awtor_P = nullptr;

  private:
    // --- state set by start-up ---
    std::uint8_t currentDriveType_ = 0;
    std::uint8_t questionCount_ = 0;
    std::uint8_t optionCount_ = 0;
    QString testCode_;
    QString configFilePath_;
    QString runMarkerPath_;
    std::int16_t timeLimitSeconds_ = 1;
    std::array<std::uint8_t, 8> layoutArrayLast_{};  // elements 1..7
    std::uint8_t revealEffectCount_ = 0;
    bool keyPreview_ = false;

    // --- configuration ---
    core::TestSettings settings_;
    QStringList configStrings_;  // indexes 0..20
    std::uint8_t configMismatchCode_ = 0;
    core::GradingScale grading_;

    // --- run ---
    platform::MarkerFile marker_;  // file number 5
    core::SlotRunState slots_;
    core::RunCounters counters_;
    std::uint8_t mandatoryCount_ = 0;
    core::RunOrder order_;
    core::RegistrationTexts registration_;
    QString optionDigitsLeft_;
    QString resultFilePath_;
    std::uint8_t pictureMode_ = 0;
    std::uint8_t answerBarStepped_ = 0;
    std::int32_t clockSeconds_ = 0;  // ClockSeconds: the question clock
    std::int32_t totalSeconds_ = 0;  // TotalSeconds: since registration, never reset
    bool inTick_ = false;            // a tick runs (a nested one is not started)
    core::BarGeometry barGeometry_{};
    QWidget* drawingSurface_ = nullptr;  // the window's own drawing surface, under the controls
    bool pictureHandlersConnected_ = false;
    // --- hint, explanation and picture reveal (hint_explain.cpp, reveal.cpp) ---
    void StartReveal();
    void RevealTile(std::uint8_t step);
    void setRevealTimer(bool enabled, std::int32_t interval);
    std::int16_t revealEffect_ = 0;    // RevealEffect
    std::int32_t revealStep_ = 0;      // RevealStep
    std::int32_t revealInterval_ = 0;  // Timer2's interval, ms
    bool revealTimerEnabled_ = false;  // Timer2 enabled
    int revealCanvasSlot_ = 0;         // the slot whose explanation picture the viewer's canvas
                                       // holds tiles of
    // --- proportional layout (layout.cpp) ---
    void placeLaidOutControls(float clientWidth, float clientHeight);
    QWidget* laidOutControl(const core::LayoutEntry& entry) const;
    core::LayoutRatio layoutRatio_;
    std::uint8_t firstStripRow_ = 0;
    bool layoutCaptured_ = false;
    // --- the window's place (layout.cpp) ---
    bool displaced() const;  // not maximised, or not in the available area's corner
    void putBackWhenDisplaced();
    static constexpr int kPutBackDelayMs = 50;
    bool keptMaximised_ = false;  // shown maximised once: it stays so
    bool putBackQueued_ = false;
    bool ending_ = false;
};

}  // namespace window
