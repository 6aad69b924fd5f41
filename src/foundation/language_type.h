#pragma once
/// The languages that pick a font set. Arabic has a column of texts (a language name) but no entry here.
namespace foundation {

enum class LanguageType {
    Simplified_Chinese = 0,
    English = 1,
    Traditional_Chinese = 2,
    Korean = 3,
    French = 4,
    Japanese = 5,
    German = 6,
};

}  // namespace foundation
