// The plain field read, one ItemReader::ReadText after another until
// AtEnd(), kept as the reference that the fast FieldScanner must match. The
// tests and the fuzz target compare the two; the update run never uses it
// (it holds each whole field, however long, in memory).
#pragma once

#include <string>
#include <vector>

#include "common/field_head.h"
#include "host/text_input.h"

namespace kav {

std::vector<std::string> ReferenceFields(TextInput& input);

// The head of a whole field, as FieldScanner hands it over.
FieldHead HeadOf(const std::string& field);

}  // namespace kav
