#pragma once
#include <filesystem>

// A small file whose walk over every page costs less than keeping its clean-close record (see
// T_SqliteWorkSpace::SetCleanCloseRecord): from now on in this process it is walked at every
// open and its close is never recorded; a record an earlier run left for it is taken out at its
// next open, never believed.
void ALU_KeepOutOfCleanCloseRecord(const std::filesystem::path& file);
