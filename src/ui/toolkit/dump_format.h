// The text forms of property values in dumps (`Name.Property=value` lines), shared by the
// controls and by whatever reads a dump back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/toolkit/font.h"
#include "ui/toolkit/property.h"

namespace pemo {

std::string DumpBool(bool value);      // "True" or "False"
std::string DumpNumber(double value);  // shortest form that reads back exactly: "12", "8.25"

// Makes a value fit on one line: backslash, CR, LF, tab and every byte outside printable ASCII
// are written as \\, \r, \n, \t and \xHH.
std::string EscapeDumpValue(std::string_view bytes);

// The inverse of EscapeDumpValue; nullopt for a malformed escape.
std::optional<std::string> UnescapeDumpValue(std::string_view text);

// FontName, FontSize, FontWeight, FontBold, FontItalic, FontUnderline, FontStrikeout, FontScript.
void AppendFontProperties(PropertyList& properties, const Font& font);

}  // namespace pemo
