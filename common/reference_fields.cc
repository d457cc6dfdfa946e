/*
 * Reads an input's items into whole strings, and gives a string's head for comparison.
 */
#include "common/reference_fields.h"

#include "common/item_reader.h"

namespace kav {

std::vector<std::string> ReferenceFields(TextInput& input) {
  ItemReader items(input);
  std::vector<std::string> fields;
  while (!items.AtEnd()) fields.push_back(items.ReadText());
  return fields;
}

// The length is capped at kFieldHeadWidth; a shorter field keeps its own.
FieldHead HeadOf(const std::string& field) {
  return {reinterpret_cast<const unsigned char*>(field.data()),
          field.size() < kFieldHeadWidth ? field.size() : kFieldHeadWidth};
}

}  // namespace kav
