#pragma once
// Runs vantrope-drive as a separate process, as a player's tools would, and reads its answers.
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace test {

struct DriveRun {
    std::vector<nlohmann::json> answers;
    int exitCode = -1;
    std::string errors;  // what it wrote on standard error
};

/// Feeds the commands to a new vantrope-drive with these options and waits for it to end.
inline DriveRun drive(const std::vector<std::string>& commands, const std::string& options = "--seed 1") {
    const auto input = std::filesystem::temp_directory_path() / ("drive-in-" + std::to_string(::getpid()));
    const auto errors = std::filesystem::temp_directory_path() / ("drive-err-" + std::to_string(::getpid()));
    {
        std::FILE* file = std::fopen(input.c_str(), "w");
        for (const auto& command : commands) std::fprintf(file, "%s\n", command.c_str());
        std::fclose(file);
    }
    const std::string line = std::string(DRIVE) + " " + options + " < " + input.string() + " 2> " + errors.string();
    DriveRun run;
    std::FILE* out = ::popen(line.c_str(), "r");
    std::string text;
    char buffer[4096];
    while (std::size_t read = std::fread(buffer, 1, sizeof buffer, out)) text.append(buffer, read);
    const int status = ::pclose(out);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        run.answers.push_back(nlohmann::json::parse(text.substr(start, end - start)));
    if (std::FILE* file = std::fopen(errors.c_str(), "r")) {
        while (std::size_t read = std::fread(buffer, 1, sizeof buffer, file)) run.errors.append(buffer, read);
        std::fclose(file);
    }
    std::filesystem::remove(input);
    std::filesystem::remove(errors);
    return run;
}

}  // namespace test
