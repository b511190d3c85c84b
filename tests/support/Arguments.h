#pragma once

#include <functional>
#include <string>
#include <vector>

// The command lines of the tools. Whatever cannot be understood throws, saying why.

struct NumberRange {
    int first = 0;
    int last = 0;
};

int numberFrom(const std::string& text, int least);
/// "A-B", or a single number.
NumberRange rangeFrom(const std::string& text, int least);

/// Answers "--help", and gives the exit status: 0 when `work` gives true, 1 when false, and 2 when it throws.
int runTool(const char* name, const char* usage, const std::vector<std::string>& arguments,
            const std::function<bool(const std::vector<std::string>&)>& work);
