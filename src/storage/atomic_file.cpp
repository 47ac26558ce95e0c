#include "storage/atomic_file.h"

// Placeholder bodies: the real writer is being written on the storage branch.
bool writeFileAtomically(const std::string&, std::string_view) { return false; }
void removeStaleTemporaries(const std::string&) {}
