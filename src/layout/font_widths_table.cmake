# Turns game_font_widths.tsv (the advance of every byte 0x20-0xFF in each of the game's fonts,
# measured from the fonts) into the C++ table the layout reads. Run by the build:
#   cmake -DTSV=game_font_widths.tsv -DOUT=font_widths_table.cpp -P font_widths_table.cmake
# The table's columns are taken by name, in the order of CodePage: the regular font, Greek,
# Russian and the default Hebrew font ("hebrew1"). The optional improved Hebrew font ("hebrew0")
# is nowhere wider than the default one, so the default's widths keep both inside the limits.
cmake_minimum_required(VERSION 3.25)

set(columns regular greek russian hebrew1)

file(STRINGS "${TSV}" rows)
list(POP_FRONT rows header)
string(REPLACE "\t" ";" header "${header}")
set(indexes)
foreach(column ${columns})
  list(FIND header ${column} index)
  if(index LESS 1)
    message(FATAL_ERROR "${TSV}: no column \"${column}\"")
  endif()
  list(APPEND indexes ${index})
endforeach()

set(body "")
set(expected 32)
foreach(row ${rows})
  string(REPLACE "\t" ";" cells "${row}")
  list(GET cells 0 byte)
  math(EXPR value "${byte}")
  if(NOT value EQUAL expected)
    message(FATAL_ERROR "${TSV}: the row of byte ${byte} is out of order")
  endif()
  set(line "    {")
  foreach(index ${indexes})
    list(GET cells ${index} width)
    if(NOT width MATCHES "^[2-9]$")
      message(FATAL_ERROR "${TSV}: byte ${byte} has the width \"${width}\"")
    endif()
    string(APPEND line "${width}, ")
  endforeach()
  string(APPEND body "${line}},  // ${byte}\n")
  math(EXPR expected "${expected} + 1")
endforeach()
if(NOT expected EQUAL 256)
  message(FATAL_ERROR "${TSV}: the bytes end before 0xFF")
endif()

file(WRITE "${OUT}"
"// Made by the build from game_font_widths.tsv: do not edit.
#include \"layout/font_widths_table.h\"

namespace pemo {

const FontWidthsTable kFontWidths = {{
${body}}};

}  // namespace pemo
")
