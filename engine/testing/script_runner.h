#pragma once
// Runs a scenario script on the harness, one command a line ("#" starts a comment):
//
//   load SCENE | wait SECONDS | frames N | tap PATH | tap-text "TEXT" | find-text "TEXT" |
//   press PATH | release | move X Y | back | close-advert | text PATH | expect-text PATH "TEXT" |
//   expect-scene NAME | expect-setting KEY VALUE | set-setting KEY VALUE | setting KEY | scene |
//   dump [PATH] | sounds | log | shot FILE.png
//
// It prints what it reads, one line per command, to `out`; texts are printed escaped (\r, \n, \t,
// \\ and \"; escaped_text.h), and a quoted word reads those escapes back. The first unknown
// command, malformed line, missing object or failed expectation stops the run with "line N: ..."
// on `err` and a non-zero result. expect-setting takes "absent" for a key that is not stored; set-setting stores
// an integer when the value reads as one, else a string (a quoted value is always a string).
// tap-text taps the first pressable object reading TEXT that a person could tap (harness.h).
// sounds prints the plays among the recording backend's last calls (recording_audio_backend.h).
// close-advert taps the close button of the stand-in interstitial on screen (it fails when none
// shows).
#include <functional>
#include <iosfwd>
#include <string>

#include "engine/testing/harness.h"

namespace engine {

struct ScriptHooks {
  // Writes the current frame to a PNG; false with a reason when it cannot.
  std::function<bool(const std::string& file, std::string& error)> shot;
  // Asked before each line: true ends the run there, with 0, as the end of the script would (the
  // caller gives the status that says why it ended early).
  std::function<bool()> stop;
};

int RunScript(Harness& harness, std::istream& in, std::ostream& out, std::ostream& err, const ScriptHooks& hooks = {});

}  // namespace engine
