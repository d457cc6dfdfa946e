// A built program running live, for tests that must answer a prompt only
// once it has appeared: on pipes (standard input, output and error each a
// pipe) or on a pseudo-terminal (all three the terminal's slave side, as a
// sysop's console). The program is executed directly, never through a
// shell, in a directory, with a clean environment; one the build did not
// make fails the test.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <string>
#include <vector>

namespace kav::test {

class LiveProgram {
 public:
  // kBackground: on a terminal as kTerminal, but in a process group of its
  // own that is not the terminal's foreground one, as a shell's `cmd &`.
  // Its exit status is the program's; a program the terminal stops (it set
  // a mode or read a key) is killed and gives 128 + the stopping signal.
  enum class Kind { kPipes, kTerminal, kBackground };
  struct TerminalSize {
    int rows = 25;
    int columns = 80;
  };

  // Starts `program`. On pipes, `typed_ahead` is in standard input before
  // the program starts, so it is there whenever the program first looks.
  // On a terminal, the terminal starts in its cooked mode (line editing and
  // echo on), 80 x 25; `typed_ahead` must be empty.
  LiveProgram(Kind kind, const std::string& program, const std::vector<std::string>& args, const std::string& cwd,
              const std::string& typed_ahead = "");
  // Starts `program` on a terminal of that size, in its cooked mode.
  LiveProgram(TerminalSize size, const std::string& program, const std::vector<std::string>& args,
              const std::string& cwd);
  ~LiveProgram();  // kills the program if it still runs
  LiveProgram(const LiveProgram&) = delete;
  LiveProgram& operator=(const LiveProgram&) = delete;

  // Reads output until `text` has appeared in it; false when the program's
  // output ended, or `limit_ms` passed, before that (a guard against a hung
  // test, not a measure of speed).
  bool WaitForOutput(const std::string& text, int limit_ms = 20000);

  // Sends keys to the program's standard input.
  void Type(const std::string& keys);

  // Sends the program a signal (while it has not been waited for).
  void Signal(int number);

  // Ends standard input (pipes only): no key can come after it.
  void CloseInput();

  // Reads the rest of the output and waits for the end; returns the exit
  // status, or 128 + the signal. Kills the program after `limit_ms`.
  int Wait(int limit_ms = 60000);

  // Standard output as read so far; on a terminal, everything the terminal
  // showed (output, error and any echo).
  const std::string& output() const { return out_; }
  const std::string& errors() const { return err_; }

  // The terminal's settings, read from the master side (terminal only).
  struct termios TerminalSettings() const;
  // The settings the terminal had before the program started.
  const struct termios& InitialSettings() const { return initial_; }
  // Waits until the terminal is out of its cooked mode, as it is while a
  // key is awaited; false when that does not happen within 20 seconds.
  bool AwaitRawMode() const;

 private:
  void StartOnTerminal(const std::string& program, const std::vector<std::string>& args, const std::string& cwd,
                       TerminalSize size);
  // Reads what is there within `wait_ms`; false when no output can come.
  bool ReadSome(int wait_ms);

  Kind kind_;
  pid_t pid_ = -1;
  int input_ = -1;  // pipe to standard input, or the terminal's master
  int output_ = -1; // standard output, or the terminal's master
  int error_ = -1;  // standard error (pipes only)
  int master_ = -1; // the terminal's master, open to the end
  struct termios initial_{};
  std::string out_, err_;
  int status_ = -1;
};

}  // namespace kav::test
