# Opens "Array" from the "View" menu on the curved 16-element project, switches to the module view and
# selects the module property "Depth", which shows in magenta on the module picture.
drive() {
  local main array
  main=$(wait_window '^ORQ')
  activate "$main"
  settle 1.5
  click "$main" 55 12
  settle 0.4
  key Up Return
  array=$(wait_window '^Array Window')
  activate "$array"
  settle
  click "$array" 140 35
  settle 0.4
  click "$array" 522 144
  settle
  shot orq-array.png
}
