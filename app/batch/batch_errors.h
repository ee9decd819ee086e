// The command line's texts for the readers' and writers' failures.
#pragma once

#include <string>

#include "tmf/tmf_reader.h"

namespace pemo {

// Why a translation file was not merged: "This file is for X." or what is wrong with it.
std::string TranslationFileProblem(const TmfLoadResult& merged);

}  // namespace pemo
