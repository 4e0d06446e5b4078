#!/usr/bin/env bash
# End-to-end tests of the pupil's input paths on the real binary under Xvfb, each in a private
# drive folder (a temporary folder bind-mounted onto itself in a private mount namespace, so it
# is the root of its own mount and the program's \TEST is <folder>/TEST).
#   input_paths_e2e.sh SCENARIO VELARIS WRITE-CONFIG
# SCENARIO:
#   entries        typed number and class reach the start line exactly as typed
#   selection      with copying forbidden, no text of the test stays in the primary selection
#   accessibility  an option chosen through AT-SPI is recorded as a click
#   accessibility_reader  a pupil who works only through AT-SPI registers, answers and ends the
#                  test; the frozen name and the read-only boxes take no text from AT-SPI
#   accessibility_hint    the hint button hidden by the settings cannot be pressed through AT-SPI
#   accessibility_modal   behind an open message box AT-SPI chooses no option and presses nothing
# Exits 77 (skipped) when a facility the scenario needs is missing.
set -uo pipefail
scenario=$1
velaris=$(realpath "$2")
writeconfig=$(realpath "$3")
here=$(cd "$(dirname "$0")" && pwd)

# shellcheck source=e2e_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
need_tools e2e Xvfb xdotool unshare iconv
case $scenario in
    selection) need_tools e2e xclip ;;
    accessibility*) need_atspi e2e "$0" "$@" ;;
    entries) ;;
    *) echo "e2e: unknown scenario $scenario"; exit 2 ;;
esac
need_private_mount e2e

# The drive folders lie below the current folder (the build tree), not in /tmp, which may be a
# RAM disk where the program rightly writes nothing.
work=$(mktemp -d "$(pwd)/e2e-input.XXXXXX")
xvfb_pid=
started_pid=
cleanup() {
    [ -n "$started_pid" ] && kill -9 "$started_pid" 2>/dev/null
    [ -n "${outside_pid:-}" ] && kill "$outside_pid" 2>/dev/null
    [ -n "${atspi_pid:-}" ] && kill "$atspi_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

start_xvfb "$work"

stop_program() {
    [ -n "$started_pid" ] || return 0
    kill -9 "$started_pid" 2>/dev/null
    wait "$started_pid" 2>/dev/null
    started_pid=
}

subtitle="Планиметрия за 9. – 12. клас"
wait_caption() {  # the caption turns to the subtitle at registration
    local caption
    for _ in $(seq 150); do
        caption=$(xdotool getwindowname "$win" 2>/dev/null)
        [ "$caption" = "$subtitle" ] && return 0
        sleep 0.1
    done
    return 1
}

# Writes the configuration (settings lines $2) into a new drive folder $1, starts the program
# there and waits for its start page; sets drive and win.
start_test() {
    drive=$work/$1
    mkdir -p "$drive/TEST"
    { printf '%s\n' "$2"; printf 'text 54 = TAMRESKA\ntext 58 = 1.27\ngrade 71 = "50    Среден (3.00)"\n'; } \
        >"$work/$1.txt"
    "$writeconfig" "$drive/TEST/TAMRESKA.CFG" "$work/$1.txt" || { fail "write-config $1"; return 1; }
    start_in_drive "$drive"
    if ! win=$(wait_window 'Версия 1\.27$'); then
        fail "$1: no start page"; cat "$drive/out.log"; stop_program; return 1
    fi
    xdotool search --sync --onlyvisible --name 'Версия 1\.27$' >/dev/null
    sleep 2  # let the window settle before typing into it
}

# The lines of the result file, in UTF-8 without the CRs.
result_lines() {
    local file=$drive/TEST/TAMRESKA03.CSV
    [ -f "$file" ] && iconv -f WINDOWS-1251 -t UTF-8 "$file" | tr -d '\r'
}

# The design places (twips) of the controls the scenarios use.
NAME_BOX="3650 7050 4300 400"
NUMBER_BOX="8000 7050 700 405"  # the entry part of klas(0), without its arrow
CLASS_BOX="8950 7050 700 405"
REGISTER="10000 7050 1100 400"
NEXT="4450 6600 690 400"
QUESTION="1500 20 9800 750"

base_settings() {
    printf 'RequireRegistration = 1\nShowHelpMaterial = 1\nMandatoryQuestions = 5\n'
    printf 'ResultFileNumber = 3\nResultFileKind = 1\n'
}

# --- entries: what the pupil types in the number and class boxes is what is registered -------
scenario_entries() {
    # "2" then a click into the next box, "12" then a click on "Въведи": no item of the lists
    # (" 2" … "20", "12а") may take the place of the typed text.
    # "1" then Enter, "10Б" then Tab: neither Enter nor leaving the box matches an item whose
    # case differs ("10б") or completes the text.
    local run number klass keys
    for run in "2|12|click" "1|10Б|keys"; do
        IFS='|' read -r number klass keys <<<"$run"
        start_test "entries-$number" "$(base_settings)" || continue
        click_at $NAME_BOX; type_text "Иван Иванов"
        click_at $NUMBER_BOX; type_text "$number"
        [ "$keys" = keys ] && { xdotool key Return; sleep 0.3; }
        click_at $CLASS_BOX; type_text "$klass"
        [ "$keys" = keys ] && { xdotool key Tab; sleep 0.3; }
        click_at $REGISTER
        if ! wait_caption; then
            fail "entries $number/$klass: no registration ($(xdotool getwindowname "$win"))"
            stop_program; continue
        fi
        local start
        start=$(result_lines | head -n1)
        if [[ "$start" == "TAMRESKA,$klass,$number,Иван Иванов, Дата ,"* ]]; then
            pass "typed number '$number' and class '$klass' ($keys) registered as typed"
        else
            fail "typed number '$number' and class '$klass' ($keys): start line '$start'"
        fi
        stop_program
    done
}

# --- selection: with copying forbidden no text of the test stays in the primary selection -----
point_at() {  # left top (twips) -> "x y" on the screen
    local geo wx wy ww wh
    geo=$(xdotool getwindowgeometry --shell "$win")
    wx=$(echo "$geo" | sed -n 's/^X=//p'); wy=$(echo "$geo" | sed -n 's/^Y=//p')
    ww=$(echo "$geo" | sed -n 's/^WIDTH=//p'); wh=$(echo "$geo" | sed -n 's/^HEIGHT=//p')
    echo "$((wx + ($1 * ww) / 11880)) $((wy + menu_height + ($2 * (wh - menu_height)) / 8310))"
}
primary() { timeout 5 xclip -o -selection primary 2>/dev/null; }
# A drag with the left button across the first line of the question.
drag_question() {
    # shellcheck disable=SC2046
    xdotool mousemove $(point_at 1560 120) mousedown 1
    sleep 0.2
    for left in 3000 5000 7000 9000 10900; do
        # shellcheck disable=SC2046
        xdotool mousemove $(point_at "$left" 140); sleep 0.05
    done
    xdotool mouseup 1
    sleep 0.4
}
register_pupil() {
    click_at $NAME_BOX; type_text "Иван Иванов"
    click_at $NUMBER_BOX; type_text "5"
    click_at $CLASS_BOX; type_text "10а"
    click_at $REGISTER
    wait_caption || { fail "$1: no registration"; return 1; }
    sleep 0.5
}
# Puts a text of another program into the primary selection (xclip serves it in the
# background until another owner takes the selection).
outside_pid=
outside_selection() {
    printf 'чужд текст' | xclip -i -selection primary -loops 100 2>/dev/null &
    outside_pid=$!
    sleep 0.3
}

# What the primary selection holds after $1 (a description): with the guard on nothing; with it
# off the text of the test ($2 = text: more than ten characters) or exactly the text $2.
check_primary() {
    local out
    out=$(primary)
    if [ -n "$guarded" ]; then
        [ -z "$out" ] && pass "guard on: $1: the primary selection is empty" \
            || fail "guard on: $1: the primary selection holds '$out'"
    elif [ "$2" = text ]; then
        [ "${#out}" -gt 10 ] && pass "guard off: $1: the primary selection holds the text" \
            || fail "guard off: $1: the primary selection holds '$out'"
    else
        [ "$out" = "$2" ] && pass "guard off: $1: the primary selection is left alone" \
            || fail "guard off: $1: the primary selection holds '$out'"
    fi
}

scenario_selection() {
    local allow guarded
    for allow in 0 1; do
        start_test "selection-$allow" "$(base_settings)
AllowCopyText = $allow" || continue
        register_pupil "selection $allow" || { stop_program; continue; }
        guarded=yes
        [ "$allow" -gt 0 ] && guarded=

        drag_question
        check_primary "a drag over the question" text

        xdotool key ctrl+a; sleep 0.4  # the question box has the focus from the drag
        check_primary "Ctrl+A in the question" text

        # shellcheck disable=SC2046
        xdotool mousemove $(point_at 1560 120) click 1; sleep 0.3
        xdotool key shift+End; sleep 0.2
        xdotool key shift+Down shift+Left shift+Left; sleep 0.4
        check_primary "Shift with the arrow keys in the question" text

        # Ctrl empties the primary selection with the clipboard, whoever filled it.
        outside_selection
        xdotool key ctrl; sleep 0.4
        check_primary "Ctrl over another program's selection" "чужд текст"
        kill "$outside_pid" 2>/dev/null; wait "$outside_pid" 2>/dev/null; outside_pid=
        stop_program
    done
}

# --- accessibility: an option chosen through AT-SPI is recorded as a click --------------------
scenario_accessibility() {
    start_atspi_bus
    start_test accessibility "$(base_settings)
AllowGoBack = 1" || { kill "$atspi_pid"; return; }
    register_pupil accessibility || { stop_program; kill "$atspi_pid"; return; }
    # Question 1 (slot 1, options in their own order): option 1 through the toggle action.
    if ! "$python" "$here/atspi_option.py" "$started_pid" 1; then
        fail "accessibility: the toggle action on option 1 could not be done"
    fi
    sleep 0.5
    # Question 2: option 2 by a real mouse click, which must count once as before.
    click_at $NEXT
    click_at 1200 1650 200 250  # Otgowor(2) inside Frame1 (1000, 800), top 850
    # The exit menu, confirmed with Yes; the result file then holds a line per question shown.
    local geo
    geo=$(xdotool getwindowgeometry --shell "$win")
    xdotool mousemove "$(( $(echo "$geo" | sed -n 's/^X=//p') + 20 ))" \
        "$(( $(echo "$geo" | sed -n 's/^Y=//p') + 10 ))" click 1
    sleep 0.5
    local box
    if box=$(wait_window '^Веларис$'); then
        xdotool windowfocus --sync "$box" 2>/dev/null
        xdotool key shift+Tab  # from the default "Не" to "Да"
        sleep 0.2
        xdotool key space
        wait_exit "$started_pid" || fail "accessibility: the program did not end"
        started_pid=
    else
        fail "accessibility: no exit question"
    fi
    kill "$atspi_pid" 2>/dev/null
    # code, class, number, name, slot, answer, validity_key, weight, seconds, attempts, aids
    local line1 line2
    line1=$(result_lines | grep '^TAMRESKA,10а,5,Иван Иванов, 1,')
    line2=$(result_lines | grep '^TAMRESKA,10а,5,Иван Иванов, 2,')
    if [ "$(echo "$line1" | cut -d, -f6)" = " 1" ] && [ "$(echo "$line1" | cut -d, -f10)" = " 1" ]; then
        pass "an option toggled through AT-SPI is recorded with one attempt: $line1"
    else
        fail "the option toggled through AT-SPI: question line '$line1'"
    fi
    if [ "$(echo "$line2" | cut -d, -f6)" = " 2" ] && [ "$(echo "$line2" | cut -d, -f10)" = " 1" ]; then
        pass "an option clicked with the mouse is recorded with one attempt: $line2"
    else
        fail "the option clicked with the mouse: question line '$line2'"
    fi
}

# --- what a screen reader may and may not do through AT-SPI ----------------------------------
# The helper on the running program: atspi COMMAND LOCATOR [ARGUMENT] (see atspi_control.py).
atspi() { "$python" "$here/atspi_control.py" "$started_pid" "$@"; }
NAME_DESC="desc:Необходимо е да въведете името"
NEXT_DESC="desc:Позволява преминаване"

# Waits until no message box is open: behind one, the window takes nothing through AT-SPI.
wait_boxes_closed() {
    for _ in $(seq 20); do
        [ "$(atspi boxes)" = 0 ] && return 0
    done
    fail "a message box stays open"
}

# The exit menu item and "Да" of its question, both through AT-SPI; the program then ends.
end_through_atspi() {
    wait_boxes_closed
    atspi act menu:Изход Press >/dev/null
    if atspi box | grep -q 'Желаете ли изход от теста?'; then
        atspi boxpress Да >/dev/null
        wait_exit "$started_pid" || fail "$1: the program did not end"
        started_pid=
    else
        fail "$1: no exit question through AT-SPI"
        cat "$drive/out.log"
        stop_program
    fi
}

# The question line of slot $1 (code, class, number, name, slot, answer, validity_key, weight,
# seconds, attempts, aids).
question_line() { result_lines | grep "^TAMRESKA,[^,]*,[^,]*,[^,]*, $1,"; }

scenario_accessibility_reader() {
    start_atspi_bus
    start_test reader "$(base_settings)
TrainingMode = 1" || return
    # Registration as a screen reader does it: the texts set into the three boxes, "Въведи"
    # pressed.
    atspi settext "$NAME_DESC" "Иван Иванов" >/dev/null
    atspi settext combo:1 "5" >/dev/null
    atspi settext combo:2 "10а" >/dev/null
    atspi act button:Въведи Press >/dev/null
    wait_caption || { fail "reader: no registration through AT-SPI"; stop_program; return; }
    sleep 0.5
    [[ "$(result_lines | head -n1)" == "TAMRESKA,10а,5,Иван Иванов, Дата ,"* ]] \
        && pass "registered through AT-SPI: $(result_lines | head -n1 | cut -d, -f1-4)" \
        || fail "registration through AT-SPI: start line '$(result_lines | head -n1)'"

    # The frozen name: a text with CR LF would forge records of the result file.
    local after
    after=$(atspi settext "$NAME_DESC" $'Хакер\r\nTAMRESKA,10а,5,Хакер, 9, 1')
    [ "$after" = "Иван Иванов" ] && pass "the frozen name takes no text through AT-SPI" \
        || fail "the frozen name reads '$after' after a text set through AT-SPI"
    # The read-only boxes: the question, an option text, the information box, the counter, the
    # percentage and the grade.
    local box before
    for box in text:0 text:1 text:7 "desc:Текущ номер" "desc:Процент" "desc:Текуща оценка"; do
        before=$(atspi text "$box")
        after=$(atspi settext "$box" "чужд текст")
        [ "$after" = "$before" ] && pass "read-only $box keeps its text '$before'" \
            || fail "read-only $box: '$before' became '$after' through AT-SPI"
    done

    # An option chosen and the next arrow pressed: the explanation was not opened, so the
    # training mode asks first (message 26); "Да" goes on.
    atspi act option:1 Toggle >/dev/null
    atspi act "$NEXT_DESC" Press >/dev/null
    if atspi box | grep -q 'обучителен режим'; then
        pass "the next arrow through AT-SPI asks about the explanation (message 26)"
        atspi boxpress Да >/dev/null
    else
        fail "no message 26 after the next arrow through AT-SPI"
    fi
    sleep 0.5
    end_through_atspi reader
    local line1
    line1=$(question_line 1)
    if [[ "$line1" == "TAMRESKA,10а,5,Иван Иванов, 1, 1,"* ]] \
        && [ "$(echo "$line1" | cut -d, -f10)" = " 1" ]; then
        pass "the option chosen through AT-SPI is recorded once: $line1"
    else
        fail "the option chosen through AT-SPI: question line '$line1'"
    fi
    result_lines | grep -q 'Хакер' && fail "a text set through AT-SPI reached the result file"
    [ "$(result_lines | grep -c '^TAMRESKA,')" -ge 3 ] \
        || fail "the result file holds too few lines: $(result_lines)"
}

scenario_accessibility_hint() {
    start_atspi_bus
    local allow line1 flags
    for allow in 0 1; do
        start_test "hint-$allow" "$(base_settings)
AllowGoBack = 1
AllowHint = $allow" || continue
        register_pupil "hint $allow" || { stop_program; continue; }
        # "?" pressed through AT-SPI on the first question: hidden with AllowHint 0, shown and
        # enabled with 1; the hint is taken when its question (message 22) is asked.
        atspi act "button:?" Press >/dev/null
        if atspi box | grep -q 'Желаете ли подобна помощ?'; then
            [ "$allow" = 1 ] && pass "the hint shown: its question through AT-SPI" \
                || fail "the hidden hint button asked its question through AT-SPI"
            atspi boxpress Да >/dev/null
        else
            [ "$allow" = 0 ] && pass "the hidden hint button does nothing through AT-SPI" \
                || fail "the hint shown: no question through AT-SPI"
        fi
        wait_boxes_closed
        atspi act option:1 Toggle >/dev/null
        end_through_atspi "hint $allow"
        line1=$(question_line 1)
        flags=$(echo "$line1" | cut -d, -f11)
        if { [ "$allow" = 0 ] && [ "$flags" = "_00000" ]; } \
            || { [ "$allow" = 1 ] && [ "${flags:1:1}" = 2 ]; }; then
            pass "AllowHint $allow: the hint's aid flag recorded right: $line1"
        else
            fail "AllowHint $allow: question line '$line1'"
        fi
    done
}

scenario_accessibility_modal() {
    start_atspi_bus
    start_test modal "$(base_settings)
AllowSkip = 1
ShowCorrectAnswer = 1" || return
    register_pupil modal || { stop_program; return; }
    # The next arrow on the unanswered first question: message 18 stays open meanwhile.
    atspi act "$NEXT_DESC" Press >/dev/null
    if ! atspi box | grep -q 'оставите този въпрос без отговор'; then
        fail "modal: no message 18"; stop_program; return
    fi
    # "Обясни" on the unanswered question would ask for an answer first (a second box).
    atspi act button:Обясни Press >/dev/null
    atspi act option:1 Toggle >/dev/null
    local boxes
    boxes=$(atspi boxes)
    [ "$boxes" = 1 ] && pass "behind message 18 \"Обясни\" opens no second box" \
        || fail "behind message 18 $boxes message boxes are open"
    if [ "$boxes" != 1 ]; then stop_program; return; fi
    atspi boxpress Не >/dev/null  # stays on the question
    sleep 0.5
    end_through_atspi modal
    local line1
    line1=$(question_line 1)
    if [ "$(echo "$line1" | cut -d, -f6)" = " 0" ] && [ "$(echo "$line1" | cut -d, -f10)" = " 0" ]; then
        pass "behind message 18 no option was chosen: $line1"
    else
        fail "behind message 18 an option was chosen: '$line1'"
    fi
}

"scenario_$scenario"
echo "e2e $scenario: $failures failure(s)"
[ "$failures" -eq 0 ]
