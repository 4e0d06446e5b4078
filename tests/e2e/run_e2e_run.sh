# Sourced by run_e2e.sh: a pupil registers, answers three questions, goes back once and leaves
# through the exit menu; the result file must hold the start line, the summary line and one line
# per question shown.

drive=$work/road
mkdir -p "$drive/TEST"
"$writeconfig" "$drive/TEST/TAMRESKA.CFG" "$here/road.txt" || fail "write-config road"
start_in_drive "$drive"; pid=$started_pid
if win=$(wait_window 'Версия 1\.27$'); then
    fill_registration "Мария Петрова Иванова" 12 "10б"
    click_at 10000 7050 1100 400                                         # Въведи
    for _ in $(seq 150); do                  # the caption turns to the subtitle at registration
        caption=$(xdotool getwindowname "$win")
        [ "$caption" = "Планиметрия за 9. – 12. клас" ] && break
        sleep 0.1
    done
    [ "$caption" = "Планиметрия за 9. – 12. клас" ] && pass "the run's caption" \
        || fail "caption after registration: $caption"
    shot first-question
    for option in 1 2 3; do
        # Otgowor(i) inside Frame1 (1000, 800): tops 150, 850, 1450
        case $option in 1) top=950 ;; 2) top=1650 ;; 3) top=2250 ;; esac
        click_at 1200 "$top" 200 250
        click_at 4450 6600 690 400                                       # next
    done
    click_at 3650 6600 690 400                                           # previous
    shot after-going-back
    result=$drive/TEST/TAMRESKA03.CSV
    start_line=$( [ -f "$result" ] && iconv -f WINDOWS-1251 -t UTF-8 "$result" | head -n1 | tr -d '\r')
    if echo "$start_line" | grep -q '^TAMRESKA,10б,12,Мария Петрова Иванова, Дата ,[0-9][0-9]-[0-9][0-9]-[0-9]\{4\}, Час ,[0-9:]\{8\}, Вид пермутация ,[1-4]\{4\}, Допълнителни $'; then
        pass "start line written at registration: $start_line"
    else
        fail "start line: '$start_line' $(ls -l "$drive/TEST")"
    fi
    # The exit menu, confirmed with Yes.
    xdotool mousemove "$(( $(xdotool getwindowgeometry --shell "$win" | sed -n 's/^X=//p') + 20 ))" \
        "$(( $(xdotool getwindowgeometry --shell "$win" | sed -n 's/^Y=//p') + 10 ))" click 1
    sleep 0.5
    if box=$(wait_window '^Веларис$'); then
        shot exit-question
        xdotool windowfocus --sync "$box" 2>/dev/null
        xdotool key shift+Tab    # from the default "Не" to "Да"
        sleep 0.2
        xdotool key space
        wait_exit "$pid"; status=$?
        [ "$status" -eq 0 ] && pass "confirmed exit ends with status 0" || fail "exit status $status"
        lines=$(iconv -f WINDOWS-1251 -t UTF-8 "$result" | tr -d '\r')
        echo "$lines" | grep -q '^% успеваемост: ,' && pass "summary line" || fail "no summary line"
        qlines=$(echo "$lines" | grep -c '^TAMRESKA,10б,12,Мария Петрова Иванова, [0-9]*,')
        [ "$qlines" -eq 4 ] && pass "four question lines" || fail "question lines: $qlines"
        [ ! -e "$drive/TEST/TAMRESKA.0AS" ] && pass "marker removed by the exit" \
            || fail "marker left after the exit"
        [ "$(head -c 100000 "$result" | grep -c $'\r$')" -eq "$(wc -l < "$result")" ] \
            && pass "CR LF line ends" || fail "line ends"
    else
        fail "no exit question"; kill -9 "$pid" 2>/dev/null
    fi
else
    fail "road: no start page"; cat "$drive/out.log"; kill -9 "$pid" 2>/dev/null
fi
