// Compiled against one layer's library with a header of a layer above it: this must not build
// (see the layer checks in CMakeLists.txt).
#include TESS_UPWARD_HEADER
