#pragma once

#include <string>

/// Whether the store's version, such as "1.10.2", is later than the installed one. A lone number says too little to
/// be compared.
bool isNewerVersion(const std::string& published, const std::string& installed);
