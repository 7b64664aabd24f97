# Starts ORQ with "/EASE" on an exchange folder holding two data sets and their data files: the
# EASE window lists both sets with the active one's lamp green, and "Details" shows the rows of
# the shown set. Closing the window ends ORQ.
setup() {
  "$ORQ_EASE_FIXTURE" "$work/ease-hxq" "$work/projects" "$ORQ_EASE_PROJECT"
  export EASE_HXQ_DIR="$work/ease-hxq"
}

drive() {
  local ease
  ease=$(wait_window '^ZARN-EASE interface')
  activate "$ease"
  settle 1.5
  shot orq-ease.png
  click "$ease" 228 310
  settle 1
  shot orq-ease-details.png
  activate "$ease"
  key alt+F4
  wait_ended 30 || fail "ORQ did not end when the EASE window closed"
}
