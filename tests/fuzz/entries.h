#pragma once
/// The doors by which outside bytes enter the game, each fed one input whole: by a fuzzer, or by a kept case.
///
/// An entry answers whether the game took the input or refused it with its own clear error. Any other end is a
/// fault: an exception that is not the reader's error (it escapes, as `EntryFault` or as itself), a crash, a hang
/// or a sanitizer report.
#include <stdexcept>
#include <string_view>

namespace fuzz {

enum class Outcome { taken, refused };

/// A rule that held for every input did not hold for this one.
class EntryFault : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// A level file, as downloaded or packed: read, checked and loaded as the level to play.
Outcome feedLevel(std::string_view bytes);
/// A table file: parsed, then every cell read by every typed getter. A first byte of '=' reads the rest as the
/// configuration file instead.
Outcome feedTable(std::string_view bytes);
/// A tutorial script: every step read, for the board of the first byte (width and height from its two halves).
Outcome feedGuide(std::string_view bytes);
/// The house-ad list and, after a NUL byte, an icon's bytes.
Outcome feedPromotionList(std::string_view bytes);
/// Native messages to the running game, one a line: the first byte picks the method, the rest is its text.
Outcome feedNativeMessages(std::string_view bytes);
/// Saved values: lines of "key<TAB>type<TAB>value" (type i, f or s) written, saved, opened again and read by the
/// game's start-up; a first byte of 'D' makes the rest the save file itself.
Outcome feedSave(std::string_view bytes);

}  // namespace fuzz
