# A close, or a menu command that writes the project, that comes while a box still holds typed text
# the box has not taken: the box commits first, as leaving it would, and only then comes the
# question or the writing, which writes what the boxes hold after that commit. The case is named by
# ORQ_TYPED_CASE:
#   term    "Elements" := 30 (limits 1 to 25), then SIGTERM: the range message comes first, alone;
#           after OK the question, and Yes writes the 16 elements
#   altf4   the same through Alt+F4 on the main window
#   inside  "Elements" := 12, then SIGTERM: no range message; Yes writes the 12 in its normal form
#   hinge   a hinge box made a text box by "Text Box", 99 typed (the model's limit is 10 dg), then
#           Alt+F4: Yes writes the hinge held to 10 dg
#   save    "Elements" := 30, then "File" > "Save" by the menu (which takes no focus): the range
#           message first, then the save writes the 16 elements
# Every case starts with a change of the project ("Ya" of plane 1 from 5 m to 6 m), so that the
# question comes whatever the commit does. Places are pixels of the maximised main window on the
# harness's 1280 x 1024 screen.
question='^Array became updated!$'
project() { echo "$work/Hall8.LLA"; }
count_windows() { { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; } | wc -l; }
# The line of the project file whose label is $1.
line_of() { tr -d '\r' <"$(project)" | grep -a "^$1 *|" || true; }

setup() {
  cp "$(project)" "$work/project.before"
}

# Types TEXT over the whole text of the box at X Y, and leaves the keyboard in it.
type_into() {
  click "$1" "$2" "$3"
  key ctrl+a
  type_text "$4"
  settle 0.3
}

close_by() {
  case $1 in
  term) kill -TERM "$orqpid" ;;
  altf4)
    activate "$2"
    key alt+F4
    ;;
  esac
}

# The range message, alone: no question over it or beside it. OK brings the question.
answer_range_message() {
  local msg
  msg=$(wait_window '^ORQ$' 30)
  for ((i = 0; i < 10; i++)); do
    (($(count_windows "$question") == 0)) || fail "the question came beside the range message"
    sleep 0.1
  done
  shot orq-close-range.png
  activate "$msg"
  key Return
}

answer_yes() {
  local box
  box=$(wait_window "$question" 30)
  (($(count_windows '^ORQ$') == 0)) || fail "a message stands beside the question"
  activate "$box"
  key y
  wait_ended 20 || fail "ORQ ran on after Yes"
  cmp -s "$(project)" "$work/project.before" && fail "Yes did not save the change of plane 1"
  return 0
}

expect_line() {
  local got
  got=$(line_of "$1")
  [[ "$got" =~ $2 ]] || fail "the file holds \"$got\", expected /$2/"
  echo "drive: the file holds \"$got\""
}

drive() {
  local main
  main=$(wait_window '^ORQ')
  activate "$main"
  settle 1.5
  change_plane1 "$main"
  case ${ORQ_TYPED_CASE:?names the case} in
  term | altf4)
    click "$main" 274 961 # "Parameters"
    settle 0.5
    type_into "$main" 266 907 30 # "Elements"
    close_by "$ORQ_TYPED_CASE" "$main"
    answer_range_message
    answer_yes
    expect_line Elements '^Elements *\| 16$'
    ;;
  inside)
    click "$main" 274 961
    settle 0.5
    type_into "$main" 266 907 12
    close_by term "$main"
    answer_yes
    expect_line Elements '^Elements *\| 12$'
    ;;
  hinge)
    click "$main" 583 961 # "Splay angles"
    settle 0.5
    click "$main" 1165 880 # "Text Box"
    settle 0.5
    type_into "$main" 251 829 99 # "Hinge 1"
    close_by altf4 "$main"
    answer_yes
    expect_line 'Hinge  1' '^Hinge  1 *\| 10 dg$'
    ;;
  save)
    click "$main" 274 961
    settle 0.5
    type_into "$main" 266 907 30
    click "$main" 20 12 # "File"
    wait_menu
    key Down Down Down Down Return # "Save"
    answer_range_message
    for ((i = 0; i < 100; i++)); do
      cmp -s "$(project)" "$work/project.before" || break
      sleep 0.1
    done
    cmp -s "$(project)" "$work/project.before" && fail "Save wrote nothing"
    expect_line Elements '^Elements *\| 16$'
    ;;
  esac
}
