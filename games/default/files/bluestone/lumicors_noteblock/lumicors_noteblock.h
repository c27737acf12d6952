// The note block sounds at every signal: the note that punches choose, or a drum that the node below does.
#pragma once

#include "games/default/files/bluestone/lumicors/lumicors.h"

namespace loam {

class NoteBlock : Services {
 public:
  NoteBlock(Builtin& builtin, Lumicor& lumicor);

  void noteblock_play(NodePos pos, int note);

 private:
  void retune(NodePos pos, Node node);
};

}  // namespace loam
