#pragma once
// ScriptArguments: the words after a script command's name, with checked typed reads.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace app {

/// What one argument of a command must look like.
enum class ArgKind {
    Word,     // any word
    Number,   // a finite number that fits a float: screen pixels
    Count,    // a whole number from 0 to INT_MAX: frames
    Seconds,  // a finite number of 0 or more
    Switch,   // "on" or "off"
};

/// One named argument of a command, as its usage and its error lines name it ("X", "N").
struct Param {
    std::string name;
    ArgKind kind;
};

/// Splits a script line into words at ASCII white space.
std::vector<std::string> SplitWords(std::string_view line);

/// A finite number that fits a float, the whole word read ("1.5", "-3", "2e2"); none otherwise.
std::optional<double> ParseNumber(std::string_view word);
/// A whole number from 0 to INT_MAX, the whole word read; none otherwise.
std::optional<int> ParseCount(std::string_view word);

/// The arguments of one command line. Typed reads assume the command's checker accepted the words.
class Arguments {
public:
    Arguments() = default;
    explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {}

    size_t Size() const { return words_.size(); }
    const std::string& Word(size_t index) const { return words_.at(index); }
    double Number(size_t index) const { return ParseNumber(Word(index)).value_or(0); }
    int Count(size_t index) const { return ParseCount(Word(index)).value_or(0); }
    bool Switch(size_t index) const { return Word(index) == "on"; }

private:
    std::vector<std::string> words_;
};

/// The problem with `args` for a command taking `params`, or none when they fit: the count first, then
/// each word against its kind.
std::optional<std::string> CheckArguments(const std::vector<Param>& params, const Arguments& args);

/// The usage text of `params`: their names separated by spaces ("X1 Y1 X2 Y2").
std::string Usage(const std::vector<Param>& params);

}  // namespace app
