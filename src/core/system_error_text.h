#pragma once
// The reason of a failed system call in the language of the program's messages, for the errors
// a user meets with files (missing, no permission, disk full, …); the system's own text for the
// rest.

#include <string>
#include <system_error>

namespace kanata {

std::string systemErrorText(int error);
// For an error_code of the system or generic category; any other category's own message.
std::string systemErrorText(const std::error_code& error);

}  // namespace kanata
