// The hooks that the start-up sequence, the moves and the menus call at their places and that
// later work fills in. Each does nothing yet.
#include "test_nach.h"

namespace window {

// Appends the screen font names to the look settings (rows 19 and later of List_font(1)).
void Test_Nach::LoadScreenFonts() {}

// Stores the window's design colours in the look settings, then applies the look.
void Test_Nach::StoreDesignColours() {}

// Dresses the window (background, text boxes, buttons) from the look settings.
void Test_Nach::ApplyLook() {}

// Captures every laid-out control's proportional layout for the resizes that follow.
void Test_Nach::CaptureLayout() {}

// Marks the aids offered for the question shown and shows or hides the per-question help items.
void Test_Nach::UpdateAidFlagsAndHelpMenus() {}

// Steps the answer bar (questions left, right and wrong answers).
void Test_Nach::StepAnswerBar() {}

// Resets the time bar to its full length.
void Test_Nach::ResetTimeBar() {}

// Steps the progress strip shown while the result details are written.
void Test_Nach::StepWriteProgressBar() {}

// Shows the explanation text and picture of the question shown ("Обясни").
void Test_Nach::ShowExplanation() {}

// Takes away one wrong option at the cost of part of the question's weight ("?").
void Test_Nach::UseEliminationHint() {}

// The test clock's tick: time text, time limits, penalty hold, time bar.
void Test_Nach::Timer1_Timer() {}

// The reveal timer's tick: one more tile of the explanation picture.
void Test_Nach::Timer2_Timer() {}

// Opens the appearance editor and applies the look when it closes.
void Test_Nach::mnu_cwiat_fint_Click() {}

// "Одобрени учебници": the approved textbooks in the information box.
void Test_Nach::mnu_Test_Dis_Otgowori0_Click() {}

// "Очаквани резултати": the expected results in the information box.
void Test_Nach::mnu_help_Ochakw_rez_Click() {}

// "Информация за материала на теста": the material information in the information box.
void Test_Nach::mnu_help_dopuln_pomosh_Click() {}

// "Помощен  материал за въпроса": the question's help material.
void Test_Nach::mnu_help_dopuln_wypros_Click() {}

// "Помощен  материал за отговорите": the answers' help material.
void Test_Nach::mnu_Test_Dis_OtgoworiN_Click() {}

// "Помощен  материал": the question's general help material.
void Test_Nach::mnu_help_dopuln_pomoshN_Click() {}

}  // namespace window
