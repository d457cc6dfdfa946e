// Whole-file steps of the board builder, each reporting failure as
// kav::Failure naming the path, so a board is never said to be written
// when it is not. Writes go through kav::OutputFile's buffer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kav::mkboard {

// Writes `lines`, each followed by CR LF, as the whole content of `path`.
void WriteLines(const std::string& path, const std::vector<std::string>& lines);

// Writes `bytes` as the whole content of `path`.
void WriteWholeFile(const std::string& path, std::string_view bytes);

// Creates `path` holding `size` zero bytes, without writing them (sparse).
void WriteSizedFile(const std::string& path, int64_t size);

}  // namespace kav::mkboard
