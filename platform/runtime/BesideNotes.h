#pragma once
#include <filesystem>
#include <vector>

// Where a T_FileReplacement notes its file beside the target (one small note each, its path)
// until the file takes its place or goes: a run that is killed leaves the note, and the next start
// finds there what it left. Empty (the default): nothing is noted.
void ALU_SetBesideNotes(const std::filesystem::path& folder);
// Removes the files noted by runs whose process is gone, and their notes: only a file of
// ALU_CreateFileBeside's naming ("<target>.<pid>-<n>-<n>.tmp") made by the process of the note,
// never one of another name or a link. The paths removed, for the caller to tell.
std::vector<std::filesystem::path> ALU_RemoveFilesOfEndedRuns();
