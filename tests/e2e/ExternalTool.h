// Runs a command-line tool (Xvfb's companions: xdotool, ImageMagick's
// import) as a child process with a time limit and captures what it prints.
#pragma once

#include <string>
#include <vector>

struct ToolResult {
    bool finished = false;  // false: killed when the time ran out
    int status = -1;        // exit status; -1 when it did not exit normally
    std::string output;     // standard output
};

// `arguments[0]` is looked up in PATH. The child gets this process's
// environment plus `extraEnvironment` ("NAME=value"); its standard error
// goes to this process's.
ToolResult runTool(const std::vector<std::string>& arguments, const std::vector<std::string>& extraEnvironment,
                   int timeoutMs);

// True when `name` is an executable file in one of PATH's folders.
bool toolInstalled(const std::string& name);
