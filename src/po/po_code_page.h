// The number by which a PO file's header names the game font its text went through: the code
// page the font is laid out as (1252 for the regular font, 1253 Greek, 866 Russian, 862
// Hebrew). Reading it back takes what the command line's --code-page takes.
#pragma once

#include "text/code_pages.h"

namespace pemo {

int CodePageNumber(CodePage page);

}  // namespace pemo
