#include "storage/profile.h"

// Placeholder bodies: the store itself is being written on the storage branch.
bool Profile::open(const std::string& path) {
    path_ = path;
    open_ = false;
    return false;
}
void Profile::close() { open_ = false; }
bool Profile::isOpen() const { return open_; }
bool Profile::queryData(std::string_view, std::string_view, void*, std::size_t&) const {
    return false;
}
std::optional<std::size_t> Profile::querySize(std::string_view, std::string_view) const {
    return std::nullopt;
}
bool Profile::writeData(std::string_view, std::string_view, const void*, std::size_t) {
    return false;
}
